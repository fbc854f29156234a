#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// The record of what the game did that a player or the Java side could observe: scenes, sounds,
// settings, Java calls, analytics, log lines. Every event carries the simulated time `t` and its
// kind `ev`; the rest of its fields follow in the order they were given.
class Trace {
public:
    using Sink = std::function<void(const Json&)>;

    // `fields` is an object whose members follow "t" and "ev".
    void emit(std::string_view ev, const Json& fields = Json::object());

    const std::vector<Json>& events() const { return events_; }
    void clear() { events_.clear(); }

    // Called for every event as it is emitted (the headless runner prints them). The events
    // emitted before the sink was set (while the engine started) are passed to it at once.
    void setSink(Sink sink);
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    double now() const { return now_ ? now_() : 0.0; }

    // The events of one kind, in order.
    std::vector<Json> ofKind(std::string_view ev) const;

private:
    std::vector<Json> events_;
    Sink sink_;
    std::function<double()> now_;
};

// A float as a trace shows it: the value it was written as (0.3, not 0.30000001192092896).
double traceNumber(float value);

// One line of JSON, keys in order.
std::string toLine(const Json& event);

}  // namespace engine
