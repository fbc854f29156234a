/*
 * Checks in which frame and in which order the engine's timers, actions, updates and main-thread
 * tasks run. The tests register callbacks on nodes from the fixture, step simulated time with
 * h.wait or h.frames, and compare what the callbacks recorded. The expected numbers rest on 60
 * frames to the second, so 0.05 s is frame 3 and 1 s is frame 60.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/scheduler.h"
#include "engine_fixture.h"

namespace {

using namespace engine;

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, OneShotTimerFiresOnTheFirstFrameThatReachesItsDueTime) {
    std::vector<long> at;
    layer->scheduleOnce([&](float) { at.push_back(framesAt(h.engine().now())); }, 1.0f, "once");
    layer->scheduleOnce([&](float) { at.push_back(framesAt(h.engine().now())); }, 0.05f, "short");
    h.wait(2);
    // Results come in firing order, not scheduling order: the timer added second is due first.
    EXPECT_EQ(at, (std::vector<long>{3, 60}));
    EXPECT_FALSE(layer->isScheduled("once"));
}

TEST_F(SchedulerTest, RepeatingTimerCarriesTheExcessOver) {
    std::vector<long> at;
    layer->schedule([&](float) { at.push_back(framesAt(h.engine().now())); }, 0.05f, "tick");
    h.wait(0.51);
    // 0.05 s is 3 frames; carrying the excess keeps the tenth run at 0.5 s (frame 30), not drifting later.
    ASSERT_GE(at.size(), 10u);
    EXPECT_EQ(at[0], 3);
    EXPECT_EQ(at[9], 30);
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainKeepsThePendingDueTime) {
    int fired = 0;
    long at = 0;
    layer->scheduleOnce(
        [&](float) {
            ++fired;
            at = framesAt(h.engine().now());
        },
        1.0f, "k");
    h.wait(0.5);
    // The key is still pending, so this call changes neither the callback nor the due time: fired
    // gains 1 rather than 100, and at frame 60, not at frame 90 (0.5 s + 1 s).
    layer->scheduleOnce([&](float) { fired += 100; }, 1.0f, "k");
    h.wait(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(at, 60);
    // Cancelling first gives a fresh delay.
    layer->scheduleOnce([&](float) { ++fired; }, 1.0f, "k2");
    h.wait(0.5);
    layer->unschedule("k2");
    layer->scheduleOnce(
        [&](float) {
            fired += 10;
            at = framesAt(h.engine().now());
        },
        1.0f, "k2");
    h.wait(2);
    // The 1 from k plus 10 from the second k2; the cancelled k2 would have made it 12.
    EXPECT_EQ(fired, 11);
}

TEST_F(SchedulerTest, DueTimersRunInTheOrderTheyWereScheduled) {
    std::vector<std::string> order;
    auto* other = addSprite();
    other->schedule([&](float) { order.push_back("b"); }, 0.5f, "b");
    layer->scheduleOnce([&](float) { order.push_back("a"); }, 1.0f, "a");
    h.wait(1);
    // b is due at 0.5 s and 1 s, a at 1 s. In the shared frame 60 b goes first because it was
    // scheduled first, though the two sit on different nodes.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "b", "a"}));
}

// A node's timers, actions, update and listeners are kept with the node: destroying nodes (even from
// inside a timer of their own, or while others are due in the same frame) leaves everyone else's alone.
TEST_F(SchedulerTest, DestroyingNodesInTheMiddleOfAFrameLeavesTheOthersRunning) {
    std::vector<std::string> fired;
    RefPtr<Sprite> doomed(addSprite());
    auto* survivor = addSprite();
    doomed->runAction(RepeatForever::create(MoveBy::create(1, {10, 0})));
    doomed->scheduleUpdate();
    doomed->schedule([&](float) { fired.push_back("doomed tick"); }, 0.1f, "tick");
    doomed->scheduleOnce(
        [&](float) {
            fired.push_back("doomed");
            doomed->removeFromParent();  // from inside its own timer
            doomed = nullptr;
        },
        0.5f, "end");
    survivor->scheduleOnce([&](float) { fired.push_back("survivor"); }, 0.5f, "end");
    survivor->runAction(MoveBy::create(1, {100, 0}));
    h.wait(0.5);
    EXPECT_EQ(fired.back(), "survivor");
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "doomed"), 1);
    // The fifth tick falls due in the same frame as the removal, so the count is taken as it
    // stands and only has to stay put.
    const size_t ticks = std::count(fired.begin(), fired.end(), "doomed tick");
    h.wait(0.6);
    EXPECT_EQ(static_cast<size_t>(std::count(fired.begin(), fired.end(), "doomed tick")), ticks);
    EXPECT_FLOAT_EQ(survivor->getPositionX(), 100);
    EXPECT_FALSE(survivor->isScheduled("end"));
    // Keys stay per node: scheduling again on the survivor gets a fresh timer.
    survivor->scheduleOnce([&](float) { fired.push_back("again"); }, 0.1f, "end");
    h.wait(0.2);
    EXPECT_EQ(fired.back(), "again");
}

TEST_F(SchedulerTest, OneFrameRunsActionsThenUpdatesThenTimersThenTasks) {
    struct Probe : Layer {
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back("update"); }
    };
    std::vector<std::string> log;
    auto* probe = autoreleased(new Probe());
    probe->log = &log;
    layer->addChild(probe);
    probe->scheduleUpdate();
    // A delay of 0 is due on the very next frame. The four kinds are registered in another order
    // than they run.
    probe->scheduleOnce([&](float) { log.push_back("timer"); }, 0, "t");
    probe->runAction(CallFunc::create([&] { log.push_back("action"); }));
    h.engine().scheduler().performInMainThread([&] { log.push_back("task"); });
    h.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer", "task"}));
}

TEST_F(SchedulerTest, PausedNodeStandsStillAndResumesWhereItStood) {
    auto* s = addSprite();
    int fired = 0;
    s->runAction(MoveBy::create(1, {60, 0}));
    s->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
    // A quarter of the way: 15 of 60 points moved and 0.25 s left on the timer. The 2 s spent
    // paused must count for neither.
    h.wait(0.25);
    s->pause();
    const float x = s->getPositionX();
    h.wait(2);
    EXPECT_EQ(s->getPositionX(), x);
    EXPECT_EQ(fired, 0);
    s->resume();
    h.wait(0.25);
    EXPECT_EQ(fired, 1);
    h.wait(0.5);
    EXPECT_FLOAT_EQ(s->getPositionX(), 60);
}

TEST_F(SchedulerTest, TasksHandedOverFromAnotherThreadRunOnTheMainThreadNextFrame) {
    int ran = 0;
    std::thread worker([&] { h.engine().scheduler().performInMainThread([&] { ++ran; }); });
    // Joining first means the hand-over is complete, so a 0 here shows the task did not run on the
    // worker.
    worker.join();
    EXPECT_EQ(ran, 0);
    h.frames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
