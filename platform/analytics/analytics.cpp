/*
 * Keeps one process-wide client that remembers the current screen and writes screens and events to
 * the running engine's trace. Without an engine nothing is traced.
 */
#include "analytics/analytics.h"

#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace analytics {

namespace {
// Like the SDK's, the client lives as long as the process once the app has started it.
std::unique_ptr<Client>& started() {
    static std::unique_ptr<Client> client;
    return client;
}
}  // namespace

Client* Client::start() {
    std::unique_ptr<Client>& client = started();
    // The constructor is private, so std::make_unique could not reach it. A later start() keeps
    // the existing client and its screen.
    if (!client) client.reset(new Client());
    return client.get();
}

Client* Client::instance() { return started().get(); }

void Client::setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    // The screen is remembered even when no engine is running to trace it.
    screen_ = screenName;
    screenClass_ = screenClass;
    if (auto* e = engine::Engine::currentOrNull()) {
        e->trace().emit("analytics", {{"kind", "screen"}, {"name", screenName}});
    }
}

void Client::logEvent(const std::string& name) {
    if (name.empty()) {
        engine::log("analytics: an event without a name is not logged");
        return;
    }
    if (auto* e = engine::Engine::currentOrNull()) e->trace().emit("analytics", {{"kind", "event"}, {"name", name}});
}

}  // namespace analytics
