#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's log: printf-style, one line per call, from any thread. A line logged on the main
// thread of the running engine also shows in the trace as a "log" event, so a test can see what
// the game logged. A line that cannot reach a trace (no engine runs, or another thread logged it)
// always reaches the echo, or standard error while the echo is off.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& text);

// Where log lines go besides the trace (standard error by default; null turns it off for the
// lines the trace holds).
void setLogEcho(std::function<void(const std::string&)> echo);

}  // namespace engine
