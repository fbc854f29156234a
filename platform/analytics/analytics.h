#pragma once

#include <string>

namespace analytics {

// Stand-in for the analytics SDK's client. The app starts it once, bound to its Java activity,
// and it then lasts as long as the process. Screens and events are recorded in the running
// engine's trace as "analytics" events and never sent anywhere.
class Client {
public:
    // Starts the client, or returns the one already started (a relaunch in the same process).
    static Client* start();
    // The started client, or null before start().
    static Client* instance();

    // The screen the user now sees; the trace records its name.
    void setCurrentScreen(const std::string& screenName, const std::string& screenClass);
    // One event by name; an empty name is refused with a log line.
    void logEvent(const std::string& name);

    const std::string& currentScreen() const { return screen_; }
    const std::string& currentScreenClass() const { return screenClass_; }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() = default;

private:
    Client() = default;
    std::string screen_;
    std::string screenClass_;
};

}  // namespace analytics
