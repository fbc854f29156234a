/*
 * Scrolls a wide horizontal view by jumps, timed scrolls and simulated finger drags, and checks
 * the content's position together with the exact events reported. The first fixture records every
 * event name and counts touches that get past the view; the second adds a row of buttons to a
 * small clipped view to test who wins a touch. Content moves left as the percentage grows, from x
 * = 0 at 0 percent to the view's width minus the content's width at 100. A drag test must release
 * the finger itself, since the drag helper leaves it down.
 */
#include "engine/ui_scroll_view.h"

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "extras_fixture.h"

namespace {

using engine::ScrollEventType;
using engine::ScrollView;
using Strings = std::vector<std::string>;

// A world 5963 wide behind a full-screen horizontal view, over a layer listener that counts the
// touches that reach it.
class ScrollViewTest : public ExtrasTest {
protected:
    ScrollViewTest() {
        watchLayerTouches();
        world = ScrollView::create();
        world->setDirection(ScrollView::Direction::Horizontal);
        world->setContentSize({640, 1136});
        world->setInnerContainerSize({5963, 1136});
        world->setBounceEnabled(true);
        // Tests that compare the whole list without clearing it first rely on the set-up having
        // reported nothing.
        world->addEventListener([this](engine::Ref* sender, ScrollEventType type) {
            EXPECT_EQ(sender, world);
            got.push_back(engine::scrollEventName(type));
        });
        layer->addChild(world);
    }

    // Counts exact names, so "scrolling" does not include "scrolling-began" or "scrolling-ended".
    int count(const std::string& kind) const { return static_cast<int>(std::count(got.begin(), got.end(), kind)); }
    float percent() const { return world->getScrolledPercentHorizontal(); }
    // Presses at the middle of the screen and moves in equal steps, one a frame, without letting
    // go. dragBy(-200, 10) goes 20 points left each frame and ends at x = 120, so the caller
    // releases there.
    void dragBy(float dx, int frames) {
        h.down(320, 568);
        for (int i = 1; i <= frames; ++i) {
            h.frames(1);
            h.move(320 + dx * static_cast<float>(i) / static_cast<float>(frames), 568);
        }
    }

    ScrollView* world = nullptr;
    Strings got;
};

TEST_F(ScrollViewTest, JumpsAreHeldToTheEndsAndReportOnlyContainerMoves) {
    world->jumpToRight();
    EXPECT_FLOAT_EQ(percent(), 100);
    // The content can travel 5963 - 640 = 5323 points, so one percent is 53.23 points.
    EXPECT_FLOAT_EQ(world->getInnerContainerPosition().x, 640 - 5963);
    EXPECT_EQ(got, (Strings{"container-moved", "scroll-to-right"}));
    // Out-of-range targets are held to the nearest end: 150 gives 100 and -15 gives 0.
    world->jumpToPercentHorizontal(150);
    EXPECT_FLOAT_EQ(percent(), 100);
    world->jumpToPercentHorizontal(-15);
    EXPECT_FLOAT_EQ(percent(), 0);
    world->jumpToPercentHorizontal(50);
    EXPECT_FLOAT_EQ(world->getInnerContainerPosition().x, -5323.0f / 2);
    EXPECT_FALSE(world->isScrolling());
    // The three finger-scroll events stay absent for jumps; the sum is 0 only if each count is.
    EXPECT_EQ(count("scrolling") + count("scrolling-began") + count("scrolling-ended"), 0);
}

TEST_F(ScrollViewTest, ScrollToMovesOverItsTimeAtConstantSpeedOrDecelerating) {
    world->jumpToRight();
    got.clear();
    // The false asks for constant speed, so half of the 3 s brings the content exactly halfway.
    world->scrollToLeft(3, false);
    EXPECT_TRUE(world->isScrolling());
    h.wait(1.5);
    EXPECT_NEAR(percent(), 50, 0.5);
    h.wait(1.5);
    EXPECT_FLOAT_EQ(percent(), 0);
    EXPECT_FALSE(world->isScrolling());
    EXPECT_EQ(count("autoscroll-ended"), 1);
    EXPECT_EQ(count("scroll-to-left"), 1);
    // The content travels in many small steps and does not leap to the end.
    EXPECT_GT(count("container-moved"), 100);
    EXPECT_EQ(count("scrolling") + count("scrolling-began") + count("scrolling-ended"), 0);

    world->scrollToPercentHorizontal(100, 1, true);
    h.wait(0.5);
    // 87.5 percent at half time fits a cubic slow-down: 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_NEAR(percent(), 87.5, 1);  // decelerating: most of the way at half time
    h.wait(0.5);
    EXPECT_FLOAT_EQ(percent(), 100);

    world->scrollToPercentHorizontal(-15, 1, false);  // an end is as far as it goes
    h.wait(1);
    EXPECT_FLOAT_EQ(percent(), 0);
}

TEST_F(ScrollViewTest, StoppingTheAutoScrollLeavesTheContentWhereItIs) {
    world->scrollToRight(2, false);
    h.wait(0.5);
    // Read before the stop, so the check also catches a stop that moves the content.
    const float at = percent();
    world->stopOverallScroll();
    EXPECT_FALSE(world->isScrolling());
    h.wait(1);
    EXPECT_FLOAT_EQ(percent(), at);
    // A scroll that is stopped early does not report having reached its end.
    EXPECT_EQ(count("autoscroll-ended"), 0);
}

TEST_F(ScrollViewTest, FingerDragScrollsAndReportsBeganMovesAndEnded) {
    world->jumpToPercentHorizontal(50);
    got.clear();
    dragBy(-4, 2);  // under the threshold: a tap, not a scroll
    h.up(316, 568);
    EXPECT_TRUE(got.empty());
    dragBy(-200, 10);
    EXPECT_TRUE(world->isScrolling());
    // One percent is 53.23 points, so 200 points add about 3.76. The whole way of the finger
    // counts, including the part before the drag was recognised as a scroll.
    EXPECT_NEAR(percent(), 50 + 200 / 53.23f, 0.01);
    h.up(120, 568);
    EXPECT_FALSE(world->isScrolling());
    EXPECT_EQ(got.front(), "scrolling-began");
    EXPECT_EQ(got.back(), "scrolling-ended");
    // During a drag every move of the content is reported under both names.
    EXPECT_EQ(count("scrolling"), count("container-moved"));
    EXPECT_EQ(layerTouches, 0);  // the view swallows its touches
}

TEST_F(ScrollViewTest, DragPastAnEndSpringsBackWithBounceAndStopsWithout) {
    dragBy(100, 5);                                             // already at the left end
    // Past an end the content follows at half the distance: 100 points of finger give 50.
    EXPECT_FLOAT_EQ(world->getInnerContainerPosition().x, 50);  // half the finger's way
    h.up(420, 568);
    // The finger is up, but the view counts as scrolling until the content is back at its end.
    EXPECT_TRUE(world->isScrolling());
    h.wait(engine::ScrollView::kBounceBackTime);
    EXPECT_FLOAT_EQ(world->getInnerContainerPosition().x, 0);
    EXPECT_EQ(count("bounce-left"), 1);
    EXPECT_FALSE(world->isScrolling());

    // Without bounce the same drag leaves the content at 0, and the bounce count stays at the one
    // from before.
    world->setBounceEnabled(false);
    dragBy(100, 5);
    EXPECT_FLOAT_EQ(world->getInnerContainerPosition().x, 0);
    h.up(420, 568);
    EXPECT_EQ(count("bounce-left"), 1);
}

TEST_F(ScrollViewTest, TouchSwitchedOffLetsTouchesThroughAndEndsADrag) {
    world->jumpToPercentHorizontal(50);
    dragBy(-100, 5);
    // The finger is still down here, so the switch itself must end the scroll and report it,
    // without waiting for the release.
    world->setTouchEnabled(false);
    EXPECT_FALSE(world->isScrolling());
    EXPECT_EQ(got.back(), "scrolling-ended");
    h.up(220, 568);
    const float at = percent();
    dragBy(-100, 5);
    h.up(220, 568);
    EXPECT_FLOAT_EQ(percent(), at);
    // The first drag belonged to the view; the second reached the layer, where its five moves
    // count as a single touch.
    EXPECT_EQ(layerTouches, 1);
    world->setTouchEnabled(true);
    dragBy(-100, 5);
    EXPECT_GT(percent(), at);
}

TEST_F(ScrollViewTest, ListenerMayStopTheScrollItIsToldAbout) {
    // Takes the place of the fixture's listener: with both active, "scrolling-began" would be
    // listed twice.
    world->addEventListener([this](engine::Ref*, ScrollEventType type) {
        got.push_back(engine::scrollEventName(type));
        // Stopping from inside the event takes effect before the content moves. The remaining
        // moves of the same touch do not start a new scroll, and no "scrolling-ended" follows.
        if (type == ScrollEventType::ScrollingBegan) world->stopOverallScroll();
    });
    world->jumpToPercentHorizontal(50);
    got.clear();
    dragBy(-100, 5);
    EXPECT_FLOAT_EQ(percent(), 50);
    EXPECT_FALSE(world->isScrolling());
    h.up(220, 568);
    EXPECT_EQ(got, Strings{"scrolling-began"});
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerAndMoveWithIt) {
    engine::Sprite* seat = engine::Sprite::create("Stamp.png");
    seat->setTag(7);
    seat->setPosition(1000, 200);
    world->addChild(seat, 1);
    // A child added to the view ends up in its inner container, so its position is in content
    // coordinates; lookup by tag on the view still finds it.
    EXPECT_EQ(seat->getParent(), world->getInnerContainer());
    EXPECT_EQ(world->getChildByTag(7), seat);
    // 500 of 5323 points is 9.3932 percent, which brings the child from x = 1000 to 500 on screen.
    // The dump shows it rounded to two places, 9.39.
    world->jumpToPercentHorizontal(100 * 500 / 5323.0f);
    const engine::Vec2 onScreen = seat->getParent()->convertToWorldSpace(seat->getPosition());
    EXPECT_NEAR(onScreen.x, 500, 0.01);
    world->setName("World_Scroll");
    EXPECT_EQ(dumpEntry("World_Scroll")["scrollX"], 9.39);
    EXPECT_EQ(dumpEntry("World_Scroll")["scrolling"], false);
}

// Pencils in a clipping tray: buttons inside the view.
class ScrollViewButtonsTest : public ScrollViewTest {
protected:
    // The base constructor has already built the full-screen view; here it shrinks to 400 by 200
    // at (120, 100), leaving 1380 - 400 = 980 points to scroll.
    ScrollViewButtonsTest() {
        world->setContentSize({400, 200});
        world->setInnerContainerSize({1380, 200});
        world->setClippingEnabled(true);
        world->setBounceEnabled(false);
        world->setPosition(120, 100);
        for (int n = 1; n <= 13; ++n) {
            engine::Button* pencil = engine::Button::create("Btn.png");
            pencil->setTag(n);
            // Centres lie at 80, 180 and so on up to 1280 in the content; unscrolled, add 120 to
            // get the screen x.
            pencil->setPosition(80 + static_cast<float>(n - 1) * 100, 100);
            // The number is captured by value, since the loop variable changes and is gone when
            // the touch arrives.
            pencil->addTouchEventListener([this, n](engine::Ref*, engine::TouchEventType t) {
                if (t == engine::TouchEventType::Ended) pencils.push_back("ended " + std::to_string(n));
                if (t == engine::TouchEventType::Cancelled) pencils.push_back("cancelled " + std::to_string(n));
            });
            world->addChild(pencil);
        }
        // Drops anything reported while the view was being resized.
        got.clear();
    }
    Strings pencils;
};

TEST_F(ScrollViewButtonsTest, TapChoosesAPencilAndADragScrollsInsteadOfChoosing) {
    h.tap(200, 200);  // pencil 1 at (80, 100) in the view
    EXPECT_EQ(pencils, Strings{"ended 1"});
    pencils.clear();
    h.down(300, 200);  // pencil 2
    for (int i = 1; i <= 6; ++i) {
        h.frames(1);
        // The first step already moves 30 points, enough to become a scroll, so the pencil loses
        // its touch at x = 270 and the later steps only move the content.
        h.move(300 - 30.0f * static_cast<float>(i), 200);
    }
    h.up(120, 200);
    EXPECT_EQ(pencils, Strings{"cancelled 2"});
    // The pencil's touch ended where the drag became a scroll.
    EXPECT_EQ(dynamic_cast<engine::Widget*>(world->getChildByTag(2))->getTouchEndPosition(), engine::Vec2(270, 200));
    EXPECT_GT(percent(), 0);
    EXPECT_EQ(got.front(), "scrolling-began");
    EXPECT_EQ(got.back(), "scrolling-ended");
    EXPECT_EQ(layerTouches, 0);
}

TEST_F(ScrollViewButtonsTest, ClippedOrDisabledPencilsTakeNothing) {
    // 480 in the content is 80 + 4 * 100, the centre of pencil 5, while the view shows only the
    // first 400 points.
    h.tap(120 + 480, 200);  // pencil 5 lies right of the view: clipped away
    EXPECT_TRUE(pencils.empty());
    world->setClippingEnabled(false);
    h.tap(120 + 480, 200);
    EXPECT_EQ(pencils, Strings{"ended 5"});
    world->setClippingEnabled(true);

    world->setEnabled(false);  // a disabled view disables what it holds
    pencils.clear();
    layerTouches = 0;
    h.tap(200, 200);
    EXPECT_TRUE(pencils.empty());
    EXPECT_EQ(layerTouches, 1);
    world->setEnabled(true);

    world->setTouchEnabled(false);  // the view no longer scrolls, but its pencils still work
    h.down(300, 200);
    h.frames(1);
    // This move would scroll a view that takes touches. Here the touch stays with pencil 2, and
    // coming back to it before release still counts as choosing it.
    h.move(200, 200);
    h.up(300, 200);
    EXPECT_EQ(pencils, Strings{"ended 2"});
    EXPECT_FLOAT_EQ(percent(), 0);
}

TEST_F(ScrollViewButtonsTest, TrayScaledDownScrollsByTheFingersWayInItsOwnUnits) {
    engine::Sprite* tray = engine::Sprite::create("Page.png");
    tray->setScale(0.5f);
    tray->setPosition(320, 568);
    layer->addChild(tray);
    // Holds the view while it has no parent, between leaving the layer and joining the tray.
    engine::RefPtr<ScrollView> keep(world);
    world->removeFromParentAndCleanup(false);
    tray->addChild(world);
    world->setPosition(0, 0);
    // The view's corner is at (160, 284) on screen and its pencil 1 at (200, 334).
    h.down(200, 334);
    h.frames(1);
    // 50 points on screen are 100 in a view drawn at half size, so the content must move by 100 to
    // stay under the finger.
    h.move(150, 334);
    h.up(150, 334);
    EXPECT_FLOAT_EQ(world->getInnerContainerPosition().x, -100);
    EXPECT_EQ(pencils, Strings{"cancelled 1"});
}

}  // namespace
