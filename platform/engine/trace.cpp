#include "engine/trace.h"

#include <cmath>

namespace engine {

void Trace::emit(std::string_view ev, Json fields) {
    if (!active()) return;
    Json event = Json::object();
    // Time is kept to a tenth of a millisecond so traces read cleanly and stay byte-identical.
    event["t"] = std::round(now() * 10000.0) / 10000.0;
    event["ev"] = ev;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) event[key] = std::move(value);
    }
    if (sink_) sink_(event);
    if (keep_) events_.push_back(std::move(event));
}

void Trace::setSink(Sink sink) {
    sink_ = std::move(sink);
    if (!sink_) return;
    for (const Json& event : events_) sink_(event);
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

}  // namespace engine
