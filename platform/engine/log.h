#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's log: printf-style, one line per call. Every line also shows in the trace as a
// "log" event, so a test can see what the game logged.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& text);

// Where log lines go besides the trace (standard error by default; tests may silence it).
void setLogEcho(std::function<void(const std::string&)> echo);

}  // namespace engine
