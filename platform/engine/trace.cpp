#include "engine/trace.h"

#include <cmath>

namespace engine {

Trace::Trace() = default;
Trace::~Trace() = default;

void Trace::emit(std::string_view ev) {
    static const Json kNoFields = Json::object();
    emit(ev, kNoFields);
}

void Trace::emit(std::string_view ev, const Json& fields) {
    if (!active()) return;
    // Time is kept to a tenth of a millisecond so traces read cleanly and stay byte-identical.
    const double t = std::round(now() * 10000.0) / 10000.0;
    if (!writer_) writer_ = std::make_unique<TraceLineWriter>();
    if (!keep_ && !sink_ && !(fields.is_object() && (fields.contains("t") || fields.contains("ev")))) {
        lineSink_(writer_->line(t, ev, fields));
        return;
    }
    Json event = Json::object();
    event["t"] = t;
    event["ev"] = ev;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) event[key] = value;
    }
    if (sink_) sink_(event);
    if (lineSink_) lineSink_(writer_->line(event));
    if (keep_) events_.push_back(std::move(event));
}

void Trace::setSink(Sink sink) {
    sink_ = std::move(sink);
    if (!sink_) return;
    for (const Json& event : events_) sink_(event);
}

void Trace::setLineSink(LineSink sink) {
    lineSink_ = std::move(sink);
    if (!lineSink_) return;
    if (!writer_) writer_ = std::make_unique<TraceLineWriter>();
    for (const Json& event : events_) lineSink_(writer_->line(event));
}

std::vector<Json> Trace::ofKind(std::string_view ev) const {
    std::vector<Json> out;
    for (const Json& e : events_) {
        if (e["ev"] == ev) out.push_back(e);
    }
    return out;
}

double traceNumber(float value) {
    // Six decimals hold every value the game writes (0.001 volumes, 0.3 s fades) exactly.
    return std::round(static_cast<double>(value) * 1e6) / 1e6;
}

std::string toLine(const Json& event) { return event.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace); }

TraceLineWriter::TraceLineWriter()
    : writer_(std::make_unique<nlohmann::detail::serializer<Json>>(nlohmann::detail::output_adapter<char>(buffer_), ' ',
                                                                   nlohmann::detail::error_handler_t::replace)) {}

TraceLineWriter::~TraceLineWriter() = default;

const std::string& TraceLineWriter::line(const Json& event) {
    buffer_.clear();
    writer_->dump(event, false, false, 0);
    return buffer_;
}

namespace {

// A name the serializer writes as it stands between quotes: no quote, backslash, control or non-ASCII
// byte to escape.
bool Plain_Name(std::string_view name) {
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

void TraceLineWriter::appendName(std::string_view name) {
    if (Plain_Name(name)) {
        buffer_.push_back('"');
        buffer_.append(name);
        buffer_.push_back('"');
    } else {
        writer_->dump(Json(name), false, false, 0);
    }
}

const std::string& TraceLineWriter::line(double t, std::string_view ev, const Json& fields) {
    // Written the way the serializer writes the object {"t": t, "ev": ev, fields...}, without building it.
    buffer_.assign("{\"t\":");
    writer_->dump(Json(t), false, false, 0);
    buffer_.append(",\"ev\":");
    appendName(ev);
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            buffer_.push_back(',');
            appendName(key);
            buffer_.push_back(':');
            writer_->dump(value, false, false, 0);
        }
    }
    buffer_.push_back('}');
    return buffer_;
}

}  // namespace engine
