#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace java {
class InProcessJavaSide;
struct Call;
}  // namespace java

namespace desktop {

struct JavaSimulationOptions {
    // What the ad SDK reports as the top banner's height in pixels.
    int bannerHeight = 0;
    // Seconds after start until the interstitial and icon ads answer "YES" when asked if ready.
    double readyAfter = 3;
    // Seconds from asking for a rewarded ad until its reward is earned.
    double rewardAfter = 1;
    // The remote-configuration values by key, as the activity's "Show_Level_call" returns them.
    std::map<int, std::string> remoteConfig;
};

// The activity and the ad SDK of a phone, played in process for the desktop player: ads become
// ready a few seconds after start, a rewarded ad is "watched" and earned a moment after it is
// asked for, the remote configuration comes from the options, and every other call (vibration,
// banners, rating ...) is only logged.
class JavaSimulation {
public:
    // `earnReward` must take the way a Java reward callback would (the game's exported callback).
    JavaSimulation(java::InProcessJavaSide& side, JavaSimulationOptions options, std::function<void()> earnReward);
    ~JavaSimulation();
    JavaSimulation(const JavaSimulation&) = delete;
    JavaSimulation& operator=(const JavaSimulation&) = delete;

    // Called after every frame with the engine's clock: ready answers and rewards fall due.
    void update(double now);

    bool adsReady() const { return ready_; }
    bool rewardPending() const { return rewardDue_.has_value(); }

private:
    void observe(const java::Call& call);

    java::InProcessJavaSide& side_;
    JavaSimulationOptions options_;
    std::function<void()> earnReward_;
    double now_ = 0;
    bool ready_ = false;
    std::optional<double> rewardDue_;
};

}  // namespace desktop
