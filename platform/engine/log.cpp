#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/engine.h"
#include "engine/trace.h"

namespace engine {

namespace {

using Echo = std::function<void(const std::string&)>;

void toStandardError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Lines come from any thread, so the echo is taken under a lock.
std::mutex g_echoMutex;
Echo g_echo = toStandardError;

Echo currentEcho() {
    std::lock_guard lock(g_echoMutex);
    return g_echo;
}

}  // namespace

void setLogEcho(Echo echo) {
    std::lock_guard lock(g_echoMutex);
    g_echo = std::move(echo);
}

void logText(const std::string& text) {
    // Another thread has no current engine, so it never writes into the main thread's trace.
    Engine* engine = Engine::currentOrNull();
    const bool traced = engine != nullptr;
    if (traced) engine->trace().emit("log", {{"text", text}});
    if (Echo echo = currentEcho()) {
        echo(text);
    } else if (!traced) {
        toStandardError(text);
    }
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
