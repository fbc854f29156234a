#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/engine.h"
#include "engine/trace.h"

namespace engine {

namespace {
std::function<void(const std::string&)>& echoSlot() {
    static std::function<void(const std::string&)> echo = [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    };
    return echo;
}
}  // namespace

void setLogEcho(std::function<void(const std::string&)> echo) { echoSlot() = std::move(echo); }

void logText(const std::string& text) {
    if (Engine* e = Engine::currentOrNull()) e->trace().emit("log", {{"text", text}});
    if (echoSlot()) echoSlot()(text);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    logText(text);
}

}  // namespace engine
