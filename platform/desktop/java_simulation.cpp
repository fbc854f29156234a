/*
 * Plays the Java side for the desktop player. Fixed answers are registered up front, and an
 * observer sees the game's calls. A request for a rewarded ad only sets a due time; update() pays
 * it out later and also switches the ad polls to ready.
 */
#include "desktop/java_simulation.h"

#include <string_view>
#include <variant>

#include "engine/engine.h"
#include "engine/log.h"
#include "java/in_process_java_side.h"

namespace desktop {

namespace {

// Renders a call for the log, with strings quoted, in the form name(3, "text").
std::string describe(const java::Call& call) {
    std::string text(call.method);
    text += '(';
    bool first = true;
    for (const java::Arg& a : call.args) {
        if (!first) text += ", ";
        first = false;
        if (const int* i = std::get_if<int>(&a)) {
            text += std::to_string(*i);
        } else {
            text += '"' + std::get<std::string>(a) + '"';
        }
    }
    return text + ')';
}

}  // namespace

JavaSimulation::JavaSimulation(java::InProcessJavaSide& side, JavaSimulationOptions options,
                               std::function<void()> earnReward)
    : side_(side), options_(std::move(options)), earnReward_(std::move(earnReward)) {
    side_.answer("bannerHeight", std::to_string(options_.bannerHeight));
    // Both polls answer "NO" until update() reaches readyAfter.
    side_.answer("isLoadinterstitialAd", "NO");
    side_.answer("isIconLoaded", "NO");
    for (const auto& [key, value] : options_.remoteConfig) side_.answer("Show_Level_call", key, value);
    side_.setObserver([this](const java::Call& call) { observe(call); });
}

// The observer holds a pointer to this object, so it must be removed before the object goes away.
JavaSimulation::~JavaSimulation() { side_.setObserver(nullptr); }

void JavaSimulation::update(double now) {
    now_ = now;
    // The flag makes this happen once, on the first frame at or after readyAfter.
    if (!ready_ && now >= options_.readyAfter) {
        ready_ = true;
        side_.answer("isLoadinterstitialAd", "YES");
        side_.answer("isIconLoaded", "YES");
        engine::log("simulated ad SDK: interstitial and icon ads are ready");
    }
    if (rewardDue_ && now >= *rewardDue_) {
        // Cleared before the callback, so that a new ad requested from inside it is accepted.
        rewardDue_.reset();
        engine::log("simulated ad SDK: the rewarded ad was watched; reward earned");
        if (earnReward_) earnReward_();
    }
}

void JavaSimulation::observe(const java::Call& call) {
    // Takes the engine's current time when there is one; otherwise the time of the last update()
    // stands.
    if (engine::Engine* engine = engine::Engine::currentOrNull()) now_ = engine->now();
    const std::string_view method = call.method;
    // The polls come every frame or so; logging each would drown everything else.
    if (method == "isLoadinterstitialAd" || method == "isIconLoaded" || method == "bannerHeight") return;
    if (method == "RewardVideoAD") {
        // A second request neither queues another reward nor postpones the pending one.
        if (rewardDue_) {
            engine::log("simulated ad SDK: a rewarded ad is already showing");
            return;
        }
        // With the default of 1 s, a request at 12.5 falls due at 13.5 and is paid by the first
        // update() from then on.
        rewardDue_ = now_ + options_.rewardAfter;
        engine::log("simulated ad SDK: showing a rewarded ad");
        return;
    }
    // A vibrate call without a leading int falls through to the general log line below.
    if (method == "vibrate" && !call.args.empty() && std::holds_alternative<int>(call.args.front())) {
        engine::log("simulated activity: vibrate for %d ms", std::get<int>(call.args.front()));
        return;
    }
    engine::log("simulated Java side: %s", describe(call).c_str());
}

}  // namespace desktop
