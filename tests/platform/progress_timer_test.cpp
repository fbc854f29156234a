/*
 * Checks a progress bar's percentage, the actions that animate it, and the part of the sprite it
 * shows. ProgressTo and ProgressFromTo change the percentage as frames pass, and filledRect
 * derives the visible part from percentage, midpoint and change rate. Most tests start from
 * makeBar and read the percentage back after stepping the harness.
 */
#include "engine/progress_timer.h"

#include <cmath>
#include <limits>

#include "engine/actions.h"
#include "extras_fixture.h"

namespace {

using engine::ProgressFromTo;
using engine::ProgressTimer;
using engine::ProgressTo;

class ProgressTimerTest : public ExtrasTest {
protected:
    // Returns a bar that is already in the layer, so its actions advance with the harness's
    // frames. The pointer is not owning.
    ProgressTimer* makeBar() {
        ProgressTimer* bar = ProgressTimer::create(engine::Sprite::create("Bar.png"));
        bar->setType(ProgressTimer::Type::Bar);
        layer->addChild(bar);
        return bar;
    }
};

TEST_F(ProgressTimerTest, PercentageStaysWithinZeroAndHundred) {
    ProgressTimer* bar = makeBar();
    // The order matters: the last case leaves the bar at 100, and the NaN check below relies on
    // that value.
    const struct {
        float in, out;
    } cases[] = {{50, 50}, {-3, 0}, {100.5f, 100}, {1e9f, 100}, {std::numeric_limits<float>::infinity(), 100}};
    for (const auto& c : cases) {
        bar->setPercentage(c.in);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.out) << c.in;
    }
    bar->setPercentage(std::nanf(""));
    // NaN has no place in the range, so the 100 left by the infinity case has to stand.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_FALSE(h.logLines().empty());
}

TEST_F(ProgressTimerTest, ProgressToStartsFromTheCurrentPercentageWhenItRuns) {
    ProgressTimer* bar = makeBar();
    bar->setPercentage(40);
    auto* action = ProgressTo::create(0.5f, 90);
    bar->setPercentage(50);  // what counts is the value when the action runs, not when it is made
    bar->runAction(action);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);  // nothing moves before the next frame
    EXPECT_EQ(bar->getNumberOfRunningActions(), 1);
    h.wait(0.25);
    // Half of the 0.5 s has passed, so the bar is halfway from 50 to 90. Had the action started
    // from the 40 set at its creation, this would be 65.
    EXPECT_NEAR(bar->getPercentage(), 70, 0.5);
    h.wait(0.25);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 90);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0);
}

TEST_F(ProgressTimerTest, ShortProgressStepsEndOnTheAskedValueAndStopAtHundred) {
    // A 0.01 s step is shorter than a frame: it completes on the next frame.
    ProgressTimer* bar = makeBar();
    // A stroke adds about 1.18 percent, so 85 strokes fill the bar and the 86th asks for more than
    // 100.
    const float share = 100.0f / 85.0f;
    float expected = 0;
    for (int stroke = 0; stroke < 86; ++stroke) {
        // Worked out before the action runs, because the bar's percentage is the starting point of
        // both the expected value and the action's target.
        expected = std::min(100.0f, bar->getPercentage() + share);
        bar->runAction(ProgressTo::create(0.01f, bar->getPercentage() + share));
        h.frames(1);
        EXPECT_EQ(bar->getNumberOfRunningActions(), 0);
        EXPECT_FLOAT_EQ(bar->getPercentage(), expected);
    }
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
}

TEST_F(ProgressTimerTest, ProgressFromToIgnoresTheCurrentValue) {
    ProgressTimer* bar = makeBar();
    bar->setPercentage(80);
    bar->runAction(ProgressFromTo::create(1, 10, 30));
    h.frames(1);
    // One frame of the 1 s run adds 20 / 60, giving about 10.3. A start from the current 80 would
    // be far above 11.
    EXPECT_LT(bar->getPercentage(), 11);
    h.wait(1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 30);
}

TEST_F(ProgressTimerTest, BarFillsFromItsMidpointAlongItsChangeRate) {
    ProgressTimer* bar = makeBar();  // 40 x 300
    // An axis with rate 1 shrinks to the percentage around the midpoint, and one with rate 0 keeps
    // its full length. At 25 percent the width is 10 and the height 75, so the last case has its
    // corner at 20 - 5 = 15 and 150 - 37.5 = 112.5.
    const struct {
        engine::Vec2 midpoint, rate;
        engine::Rect at25;
    } cases[] = {
        {{1, 0}, {1, 0}, {30, 0, 10, 300}},  // grows from the right edge, full height
        {{0, 0}, {0, 1}, {0, 0, 40, 75}},    // grows upward from the bottom edge
        {{0.5f, 0.5f}, {1, 1}, {15, 112.5f, 10, 75}},
    };
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(25);
        EXPECT_EQ(bar->filledRect(), c.at25) << c.midpoint.x << "," << c.midpoint.y;
    }
}

TEST_F(ProgressTimerTest, TakesTheSpritesSizeAndShowsItsPercentInTheDump) {
    ProgressTimer* bar = makeBar();
    bar->setName("Progress_Bar");
    bar->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    bar->setPercentage(33.5f);
    EXPECT_EQ(bar->getContentSize(), engine::Size(40, 300));
    const engine::Json entry = dumpEntry("Progress_Bar");
    EXPECT_EQ(entry["type"], "ProgressTimer");
    EXPECT_EQ(entry["image"], "Bar.png");
    // 33.5 has an exact binary form, so the float percentage can be compared with the dump's
    // number without a tolerance.
    EXPECT_EQ(entry["percent"], 33.5);
    EXPECT_EQ(entry["x"], 20);
}

TEST_F(ProgressTimerTest, ProgressActionOnAnotherNodeDoesNothing) {
    engine::Sprite* sprite = engine::Sprite::create("Bar.png");
    layer->addChild(sprite);
    sprite->runAction(ProgressTo::create(0.1f, 50));
    h.wait(0.2);
    // The action still runs out after its 0.1 s on a node that has no percentage, and leaves a
    // single log line.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(h.logLines().size(), 1u);
}

}  // namespace
