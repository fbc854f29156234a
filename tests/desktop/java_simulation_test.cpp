/*
 * Tests the desktop player's simulated Java side through the same static-call functions the game
 * uses. The fixture installs an in-process Java side, each test builds the simulation on it with
 * its own options, and runTo() drives both the engine clock and the simulation. Results are read
 * from the answers, the count of rewards earned and the log lines kept in the trace.
 */
#include "desktop/java_simulation.h"
#include "desktop/player.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/trace.h"
#include "java/bridge.h"
#include "java/in_process_java_side.h"

namespace {

constexpr const char* kAdSdk = "com/sdk/promohub/PromoHubGameHost";
constexpr const char* kActivity = "org/gamehost/cpp/AppActivity";
constexpr const char* kString = "()Ljava/lang/String;";

// An engine whose clock the test moves, and the simulation on an installed in-process Java side.
class JavaSimulationTest : public ::testing::Test {
protected:
    JavaSimulationTest() {
        engine::setLogEcho([](const std::string&) {});
        auto owned = std::make_unique<java::InProcessJavaSide>();
        // Ownership moves to the bridge on the next line, so this plain pointer is kept for the
        // tests to register methods with.
        side = owned.get();
        java::setJavaSide(std::move(owned));
    }
    ~JavaSimulationTest() override {
        // The simulation was built on a reference to the side, so it goes before the side is
        // uninstalled.
        simulation.reset();
        java::setJavaSide(nullptr);
        engine::setLogEcho(nullptr);
    }

    void simulate(desktop::JavaSimulationOptions options) {
        simulation = std::make_unique<desktop::JavaSimulation>(*side, std::move(options), [this] { ++earned; });
    }
    // Moves the clock to `t` a frame at a time, as the player does.
    void runTo(double t) {
        // The tolerance absorbs rounding from adding up frame times; without it a clock a hair
        // below `t` would run one frame more. The clock may still end up to a frame past `t`.
        while (engine.now() + 1e-9 < t) {
            engine.advanceClock(desktop::Player::kFrameTime);
            simulation->update(engine.now());
        }
    }
    std::string ask(const char* method) {
        // The marker keeps a missing method apart from one that answers empty text.
        return java::callStaticString(kAdSdk, method, kString).value_or("<missing>");
    }
    bool logged(const std::string& text) {
        for (const engine::Json& e : engine.trace().ofKind("log"))
            if (e["text"] == text) return true;
        return false;
    }

    // Members are built before the constructor's body and destroyed after the destructor's, so the
    // engine is there while the side is installed and removed.
    engine::Engine engine{[] {
        engine::EngineConfig config;
        config.keepTrace = true;  // the test reads the log lines back
        return config;
    }()};
    java::InProcessJavaSide* side = nullptr;
    std::unique_ptr<desktop::JavaSimulation> simulation;
    int earned = 0;
};

TEST_F(JavaSimulationTest, AdsBecomeReadyAfterTheDelayAndTheBannerHasTheGivenHeight) {
    desktop::JavaSimulationOptions o;
    o.bannerHeight = 90;
    o.readyAfter = 3;
    simulate(o);
    EXPECT_EQ(ask("bannerHeight"), "90");
    // Just short of the 3 s delay, so an ad that is ready too early fails here.
    runTo(2.9);
    EXPECT_EQ(ask("isLoadinterstitialAd"), "NO");
    EXPECT_EQ(ask("isIconLoaded"), "NO");
    runTo(3.0);
    EXPECT_EQ(ask("isLoadinterstitialAd"), "YES");
    EXPECT_EQ(ask("isIconLoaded"), "YES");
}

TEST_F(JavaSimulationTest, RemoteConfigurationAnswersByKey) {
    desktop::JavaSimulationOptions o;
    o.remoteConfig = {{0, "3,1,2,4,5,6,7,8,9"}, {2, "true,true,false"}};
    simulate(o);
    auto config = [](int key) {
        return java::callStaticString(kActivity, "Show_Level_call", "(I)Ljava/lang/String;", {key})
            .value_or("<missing>");
    };
    EXPECT_EQ(config(0), "3,1,2,4,5,6,7,8,9");
    EXPECT_EQ(config(2), "true,true,false");
    // A key with no configured value reads as empty text; the method itself still exists.
    EXPECT_EQ(config(3), "");
}

TEST_F(JavaSimulationTest, RewardedAdIsEarnedOnceAMomentAfterItIsAskedFor) {
    simulate({});
    // A void call succeeds only for a method the side knows, so the name is registered first.
    side->addMethod("RewardVideoAD");
    runTo(5);
    EXPECT_TRUE(java::callStaticVoid(kAdSdk, "RewardVideoAD", "()V"));
    // Asking again while the ad shows does not earn twice.
    EXPECT_TRUE(java::callStaticVoid(kAdSdk, "RewardVideoAD", "()V"));
    // The ask came at about 5, so 5.95 and 6.02 bracket a reward one second later, with room for
    // frame steps.
    runTo(5.95);
    EXPECT_EQ(earned, 0);
    runTo(6.02);
    EXPECT_EQ(earned, 1);
    // Long enough for a second reward from the repeated ask to show up, if there were one.
    runTo(9);
    EXPECT_EQ(earned, 1);
    // A new ask earns again.
    EXPECT_TRUE(java::callStaticVoid(kAdSdk, "RewardVideoAD", "()V"));
    runTo(10.1);
    EXPECT_EQ(earned, 2);
}

TEST_F(JavaSimulationTest, OtherCallsAreLoggedAndVibrationNamesItsLength) {
    simulate({});
    side->addMethod("vibrate");
    side->addMethod("showIconAd");
    EXPECT_TRUE(java::callStaticVoid(kActivity, "vibrate", "(I)V", {25}));
    // Four different values, so the log line checked below also proves their order.
    EXPECT_TRUE(java::callStaticVoid(kAdSdk, "showIconAd", "(IIII)V", {1, 2, 3, 4}));
    EXPECT_TRUE(logged("simulated activity: vibrate for 25 ms"));
    EXPECT_TRUE(logged("simulated Java side: showIconAd(1, 2, 3, 4)"));
    // A method the phone does not have stays missing.
    EXPECT_FALSE(java::callStaticVoid(kAdSdk, "noSuchMethod", "()V"));
}

}  // namespace
