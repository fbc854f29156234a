#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// The record of what the game did that a player or the Java side could observe: scenes, sounds,
// settings, Java calls, analytics, log lines. Every event carries the simulated time `t` and its
// kind `ev`; the rest of its fields follow in the order they were given.
class TraceLineWriter;

class Trace {
public:
    using Sink = std::function<void(const Json&)>;
    using LineSink = std::function<void(std::string_view line)>;

    Trace();
    ~Trace();

    // Whether anybody reads the events: with no sink and nothing kept (the desktop player, the phone)
    // emitters skip building them.
    bool active() const { return keep_ || sink_ || lineSink_; }

    // `fields` is an object whose members follow "t" and "ev".
    void emit(std::string_view ev, const Json& fields);
    void emit(std::string_view ev);

    // Keeping every event is for tests that read them back; a long run that only streams them (the
    // headless runner) keeps none.
    void setKeep(bool keep) { keep_ = keep; }
    const std::vector<Json>& events() const { return events_; }
    void clear() { events_.clear(); }

    // Called for every event as it is emitted. The events kept before the sink was set (while the
    // engine started) are passed to it at once.
    void setSink(Sink sink);
    // Called with every event as one line of JSON, without the newline (the headless runner prints
    // them); the events kept before it was set come first. With nothing else reading, each line is
    // written straight from the event's fields.
    void setLineSink(LineSink sink);
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    double now() const { return now_ ? now_() : 0.0; }

    // The events of one kind, in order.
    std::vector<Json> ofKind(std::string_view ev) const;

private:
    bool keep_ = false;
    std::vector<Json> events_;
    Sink sink_;
    LineSink lineSink_;
    std::unique_ptr<TraceLineWriter> writer_;
    std::function<double()> now_;
};

// Writes events as lines of JSON into one buffer it keeps, so that streaming a trace makes no
// allocation of its own once the buffer has grown to the longest line.
class TraceLineWriter {
public:
    TraceLineWriter();
    ~TraceLineWriter();
    TraceLineWriter(const TraceLineWriter&) = delete;
    TraceLineWriter& operator=(const TraceLineWriter&) = delete;

    // The event as one line, as toLine() writes it, without the newline; valid until the next call.
    const std::string& line(const Json& event);
    // The same line for an event given as its time, kind and fields, without building the event.
    const std::string& line(double t, std::string_view ev, const Json& fields);

private:
    void appendName(std::string_view name);

    std::string buffer_;
    std::unique_ptr<nlohmann::detail::serializer<Json>> writer_;
};

// A float as a trace shows it: the value it was written as (0.3, not 0.30000001192092896).
double traceNumber(float value);

// One line of JSON, keys in order.
std::string toLine(const Json& event);

}  // namespace engine
