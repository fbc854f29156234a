#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "java_side_fixture.h"
#include "services/promo_hub_callbacks.h"
#include "services/promo_hub_reward_listener.h"

namespace {

// A scene layer that takes rewarded ads, as the dress-up and colouring scenes do.
class RewardScene : public engine::Layer, public PromoHubRewardListener {
public:
    static RewardScene* create(std::vector<std::string>& heard, bool* destroyed = nullptr) {
        return engine::autoreleased(new RewardScene(heard, destroyed));
    }
    void onRewardAdLoaded() override { hear("loaded"); }
    void onRewardAdFailedToLoad() override { hear("failed"); }
    void onUserEarnedReward() override { hear("earned"); }

    std::thread::id lastThread;

private:
    RewardScene(std::vector<std::string>& heard, bool* destroyed) : heard_(heard), destroyed_(destroyed) {}
    ~RewardScene() override {
        if (destroyed_) *destroyed_ = true;
    }
    void hear(const char* what) {
        heard_.push_back(what);
        lastThread = std::this_thread::get_id();
    }
    std::vector<std::string>& heard_;
    bool* destroyed_;
};

using Heard = std::vector<std::string>;

class RewardCallbackTest : public JavaSideTest {
protected:
    RewardScene* addListener(harness::Harness& h, Heard& heard, bool* destroyed = nullptr) {
        engine::Layer* root = runFixtureScene(h);
        RewardScene* scene = RewardScene::create(heard, destroyed);
        root->addChild(scene);
        return scene;
    }
};

TEST_F(RewardCallbackTest, EachCallbackReachesTheRegisteredListenerOnTheNextFrame) {
    harness::Harness h(options());
    Heard heard;
    RewardScene* scene = addListener(h, heard);
    PromoHub::setPromoHubRewardListener(scene);
    EXPECT_TRUE(Send_Reward_Callback("loaded"));
    EXPECT_TRUE(Send_Reward_Callback("earned"));
    EXPECT_TRUE(Send_Reward_Callback("failed"));
    EXPECT_FALSE(Send_Reward_Callback("paid"));
    EXPECT_TRUE(heard.empty()) << "callbacks must wait for the main thread's task phase";
    h.frames(1);
    EXPECT_EQ(heard, (Heard{"loaded", "earned", "failed"}));
}

TEST_F(RewardCallbackTest, TheListenerOfTheMomentTheTaskRunsHearsIt) {
    harness::Harness h(options());
    Heard first, second;
    RewardScene* a = addListener(h, first);
    RewardScene* b = RewardScene::create(second);
    a->getParent()->addChild(b);

    PromoHub::setPromoHubRewardListener(a);
    Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward(nullptr, nullptr);
    PromoHub::setPromoHubRewardListener(b);  // replaced before the frame: only b hears it
    h.frames(1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, Heard{"earned"});

    Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded(nullptr, nullptr);
    PromoHub::removePromoHubRewardListener();
    h.frames(1);
    EXPECT_EQ(second, Heard{"earned"});

    Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad(nullptr, nullptr);
    h.frames(1);  // nobody registered: nothing happens
    EXPECT_EQ(second, Heard{"earned"});
}

TEST_F(RewardCallbackTest, AListenerSceneLeavesTheSlotWhenDestroyed) {
    harness::Harness h(options());
    Heard heard;
    bool destroyed = false;
    RewardScene* scene = addListener(h, heard, &destroyed);
    engine::Node* root = scene->getParent();
    h.frames(1);  // only the scene graph holds it now
    PromoHub::setPromoHubRewardListener(scene);
    Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward(nullptr, nullptr);
    scene->removeFromParent();
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(promoHubRewardListener, nullptr);
    h.frames(1);
    EXPECT_TRUE(heard.empty());

    // A scene that is not the registered one leaves another's registration alone.
    Heard other;
    RewardScene* kept = RewardScene::create(other);
    bool gone = false;
    RewardScene* passing = RewardScene::create(heard, &gone);
    root->addChild(kept);
    root->addChild(passing);
    h.frames(1);
    PromoHub::setPromoHubRewardListener(kept);
    passing->removeFromParent();
    ASSERT_TRUE(gone);
    EXPECT_EQ(promoHubRewardListener, kept);
}

TEST_F(RewardCallbackTest, CallbacksFromAnotherThreadWhileFramesRunAreHeardOnTheMainThread) {
    harness::Harness h(options());
    Heard heard;
    RewardScene* scene = addListener(h, heard);
    PromoHub::setPromoHubRewardListener(scene);
    constexpr int kCallbacks = 300;
    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int i = 0; i < kCallbacks; ++i) {
            Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded(nullptr, nullptr);
            if (i % 50 == 0) std::this_thread::yield();
        }
        done = true;
    });
    int frames = 0;
    while (!done && frames < 100000) {
        h.frames(1);
        ++frames;
    }
    java.join();
    h.frames(1);
    EXPECT_EQ(heard.size(), static_cast<size_t>(kCallbacks));
    EXPECT_EQ(scene->lastThread, std::this_thread::get_id());
}

// Log lines from any thread, kept for a test to read.
class Log_Capture {
public:
    Log_Capture() {
        engine::setLogEcho([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~Log_Capture() { engine::setLogEcho(nullptr); }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Callbacks the lines say were dropped: one a line as it came, plus the counts of handed-over
    // tasks an engine closed without running.
    int droppedCallbacks() const {
        int dropped = 0;
        for (const std::string& line : lines()) {
            if (line.find("came while no game was running") != std::string::npos) ++dropped;
            if (line.find("were dropped: the engine closed") != std::string::npos) dropped += std::stoi(line);
        }
        return dropped;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

struct Counting_Listener : PromoHubRewardListener {
    void onRewardAdLoaded() override { ++heard; }
    void onRewardAdFailedToLoad() override { ++heard; }
    void onUserEarnedReward() override { ++heard; }
    int heard = 0;
};

TEST(RewardCallbackLifetimeTest, WithNoEngineACallbackIsDroppedWithALogLine) {
    Log_Capture log;
    Counting_Listener listener;
    PromoHub::setPromoHubRewardListener(&listener);
    EXPECT_TRUE(Send_Reward_Callback("earned"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "rewarded ad: 'reward earned' came while no game was running to hear it; dropped"});
    {
        // Handed over, then the engine closes before a frame runs it: the loss is reported too.
        engine::Engine engine(engine::EngineConfig{});
        Send_Reward_Callback("loaded");
    }
    EXPECT_EQ(log.droppedCallbacks(), 2);
    EXPECT_EQ(listener.heard, 0);
    PromoHub::removePromoHubRewardListener();
}

// A Java thread keeps calling while engines are built, run and torn down, one after another: each
// callback reaches the listener or is reported dropped, and none touches an engine that is not whole.
TEST(RewardCallbackLifetimeTest, ACallbackAtAnyMomentOfTheEnginesLifeIsHeardOrDropped) {
    Log_Capture log;
    Counting_Listener listener;
    PromoHub::setPromoHubRewardListener(&listener);
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread java([&] {
        for (int i = 0; !stop; ++i) {
            Send_Reward_Callback(i % 3 == 0 ? "loaded" : i % 3 == 1 ? "failed" : "earned");
            ++sent;
        }
    });
    for (int launch = 0; launch < 100; ++launch) {
        engine::Engine engine(engine::EngineConfig{});
        // Two callbacks completed while this engine stood: the second began after it was whole.
        for (const int before = sent; sent < before + 2;) std::this_thread::yield();
        engine.director().tick(engine::kFrameTime);
        if (launch % 2) Send_Reward_Callback("earned");  // left pending at the close
    }
    stop = true;
    java.join();
    EXPECT_GE(listener.heard, 100);
    EXPECT_EQ(listener.heard + log.droppedCallbacks(), sent + 50);
    PromoHub::removePromoHubRewardListener();
}

}  // namespace
