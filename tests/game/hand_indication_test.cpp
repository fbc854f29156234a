/*
 * Shows hints on a small test scene and checks the hand and the arrow at chosen moments of
 * simulated time. A hint runs as actions on its sprite, so the tests let frames pass and then read
 * position, opacity, scale and rotation. A hidden sprite is parked at one fixed point, and most
 * finite hints end there too. Shown_Gesture() reports the kind and points of the hint on show, and
 * one test compares that report with the traced events frame by frame.
 */
#include <functional>
#include <map>
#include <string>

#include "engine/actions.h"
#include "game_fixture.h"
#include "services/hand_indication.h"

namespace {

using engine::Vec2;
using Kind = Hint_Gesture::Kind;

// The harness is a member, so every test has a platform and a clock of its own. Nothing here
// deletes the raw pointers, which SetUp() fills anew for each test.
class HandIndicationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        layer = runFixtureScene(h);
        hint = Hand_Indication::create();
        layer->addChild(hint, 3);
        hand = hint->Hint_Hand;
    }

    // Runs frames until simulated time (since the hint started) reaches `t`.
    void until(double t) { h.frames(headless::Platform::framesFor(t - elapsed)), elapsed = t; }
    bool parked(engine::Node* n) const { return n->getPosition() == Hand_Indication::kParkingPoint; }

    harness::Harness h{options()};
    engine::Layer* layer = nullptr;
    Hand_Indication* hint = nullptr;
    engine::Sprite* hand = nullptr;
    // Only until() adds to this; time run with h.wait() or h.frames() is not counted. After
    // until(0.25), until(1.0) runs 0.75 s, and a wait in between would shift every later moment.
    double elapsed = 0;
};

TEST_F(HandIndicationTest, StartsWithEverythingParked) {
    EXPECT_EQ(hand->getImageName(), "Hand_indication.png");
    EXPECT_EQ(hand->getAnchorPoint(), Vec2(0.6f, 1.0f));
    EXPECT_EQ(hand->getScaleX(), 0);
    EXPECT_EQ(hint->Hint_Round1->getScaleX(), Item_Scale);
    EXPECT_EQ(hint->Hint_Round2->getImageName(), "");
    EXPECT_FALSE(hint->Hint_Arrow->isVisible());
    for (engine::Sprite* s : {hand, hint->Hint_Round1, hint->Hint_Round2, hint->Hint_Arrow}) EXPECT_TRUE(parked(s));
    EXPECT_EQ(hint->Shown_Gesture().kind, Kind::None);
}

TEST_F(HandIndicationTest, OneWayMoveGlidesFadesAndRepeatsUntilHidden) {
    // With a delay of 0.5 s the glide lasts until 1.5 s and the fade until 2.0 s. The next round
    // starts without the delay, so 2.25 s is a quarter into it: 400 + 200 / 4 = 450. The count of
    // -1 repeats until the hint is hidden.
    hint->OneWayMove({300, 400}, {300, 600}, 0, 0.5f, 1, -1);
    until(0.25);  // the delay: in place, transparent
    EXPECT_EQ(hand->getOpacity(), 0);
    EXPECT_EQ(hand->getPosition(), Vec2(300, 400));
    until(1.0);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_NEAR(hand->getPositionY(), 500, 1);
    until(1.75);  // arrived, half faded
    EXPECT_NEAR(hand->getPositionY(), 600, 0.01);
    EXPECT_NEAR(hand->getOpacity(), 128, 3);
    until(2.25);  // the second glide
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_NEAR(hand->getPositionY(), 450, 1);

    const Hint_Gesture g = hint->Shown_Gesture();
    EXPECT_EQ(g.kind, Kind::OneWayMove);
    EXPECT_EQ(g.points, (std::vector<Vec2>{{300, 400}, {300, 600}}));

    hint->HideHand();
    EXPECT_TRUE(parked(hand));
    EXPECT_EQ(hand->getOpacity(), 0);
    h.frames(1);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
    EXPECT_EQ(hint->Shown_Gesture().kind, Kind::None);
}

TEST_F(HandIndicationTest, FiniteHintsEndParkedExceptTheTap) {
    // The lambdas in the table capture nothing, so they convert to the plain function pointer
    // `show`.
    struct Case {
        const char* name;
        void (*show)(Hand_Indication*);
        // True if the hand already stands at the first point, unseen, during the delay; false if
        // it is still parked then.
        bool transparentAtPointDuringDelay;
        bool endsVisible;
    };
    const Case cases[] = {
        {"OneWayMove",
         [](Hand_Indication* i) {
             i->OneWayMove({100, 100}, {200, 200}, 45, 0.5f, 0.8f, 1);
         },
         true, false},
        {"TowWayMove",
         [](Hand_Indication* i) {
             i->TowWayMove({100, 100}, {200, 200}, 45, 0.5f, 0.8f, 1);
         },
         true, false},
        {"FourMove",
         [](Hand_Indication* i) {
             i->FourMove({100, 100}, {200, 100}, {200, 200}, {100, 200}, 45, 0.5f, 0.8f, 1);
         },
         false, false},
        {"Blink",
         [](Hand_Indication* i) {
             i->Blink({100, 100}, 45, 0.5f, 0.8f, 1);
         },
         true, false},
        {"TapEffect",
         [](Hand_Indication* i) {
             // TapEffect takes the angle last, after the count, while the other gestures take it
             // right after their points. The numbers convert into each other, so a mixed-up order
             // would still compile.
             i->TapEffect({100, 100}, 0.5f, 0.8f, 1, 45);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a parked hand, so the end of one cannot colour the checks of the
        // next.
        hint->HideHand();
        c.show(hint);
        h.frames(15);  // inside the delay
        EXPECT_EQ(hand->getOpacity(), 0);
        EXPECT_EQ(parked(hand), !c.transparentAtPointDuringDelay);
        EXPECT_EQ(hand->getRotation(), 45);
        // With a count of 1, every one of these hints is over within 5 s.
        h.wait(5);
        EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
        if (c.endsVisible) {
            EXPECT_EQ(hand->getPosition(), Vec2(100, 100));
            EXPECT_EQ(hand->getOpacity(), 255);
            EXPECT_NEAR(hand->getScaleX(), 0.8f, 1e-5);
            EXPECT_EQ(hint->Shown_Gesture().kind, Kind::TapEffect);
        } else {
            EXPECT_TRUE(parked(hand));
            EXPECT_EQ(hand->getOpacity(), 0);
            EXPECT_EQ(hint->Shown_Gesture().kind, Kind::None);
        }
    }
}

// The hand's "hint" events, read frame by frame, always tell what Shown_Gesture says, in design
// space: each gesture as it starts, and "none" the moment it hides or parks itself.
TEST_F(HandIndicationTest, TheTraceFollowsTheShownGestureInDesignSpace) {
    // The offset makes the two spaces differ: at (0, 0) a trace that skipped the conversion would
    // still match.
    hint->setPosition(10, 20);  // hint space is design space moved by (10, 20)
    // The names the trace gives the kinds.
    const std::map<Kind, std::string> kindOf = {{Kind::None, "none"},
                                                {Kind::OneWayMove, "one-way-move"},
                                                {Kind::TowWayMove, "two-way-move"},
                                                {Kind::FourMove, "four-move"},
                                                {Kind::Blink, "blink"},
                                                {Kind::TapEffect, "tap"}};
    // What the last hand event says, as a gesture in hint space.
    auto traced = [&](size_t since) {
        // Without any hand event since the mark, the answer is "none" with no points, which is
        // also what Shown_Gesture() gives for a hidden hand.
        std::string kind = "none";
        std::vector<Vec2> points;
        for (const engine::Json& e : h.events("hint", since)) {
            // The arrow traces under the same event name but is no part of the hand's gesture.
            if (e["kind"] == "arrow") continue;
            kind = e["kind"];
            // Cleared for every event, so that a "none" without points does not keep those of the
            // gesture before it.
            points.clear();
            if (e.contains("points"))
                for (const auto& p : e["points"]) points.push_back({p[0].get<float>() - 10, p[1].get<float>() - 20});
        }
        return std::make_pair(kind, points);
    };
    const std::function<void()> shows[] = {
        [&] {
            hint->OneWayMove({100, 100}, {200, 250}, 0, 0.5f, 1, 2);
        },
        [&] {
            hint->TowWayMove({100, 100}, {200, 250}, 0, 0.25f, 1, 1);
        },
        [&] {
            hint->FourMove({100, 100}, {200, 100}, {200, 200}, {100, 200}, 0, 0.5f, 1, 1);
        },
        [&] {
            hint->Blink({120, 130}, 0, 0.5f, 1, 2);
        },
        [&] {
            hint->TapEffect({140, 150}, 0.5f, 1, 2, 0);
        },
        [&] {
            // The endless case never parks itself, so only the HideHand() below ends it.
            hint->Blink({120, 130}, 0, 0, 1, -1);
        },
    };
    for (size_t i = 0; i < std::size(shows); ++i) {
        SCOPED_TRACE(i);
        const size_t since = h.mark();
        shows[i]();
        // Six seconds take in the moment when a finite hint parks itself: two rounds of OneWayMove
        // end at 0.5 + 2 * 1.5 = 3.5 s.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            // The comparison comes before the frame is run, so frame 0 checks the event traced by
            // the start itself.
            const Hint_Gesture shown = hint->Shown_Gesture();
            const auto [kind, points] = traced(since);
            ASSERT_EQ(kind, kindOf.at(shown.kind)) << "frame " << frame;
            ASSERT_EQ(points, shown.points) << "frame " << frame;
            h.frames(1);
        }
        const size_t beforeHide = h.mark();
        hint->HideHand();
        EXPECT_EQ(traced(since).first, "none");
        hint->HideHand();  // hiding a hidden hand traces nothing
        // A hint still on show traces one event when hidden, and one that has already ended traces
        // none, hence at most 1.
        EXPECT_LE(h.events("hint", beforeHide).size(), 1u);
    }

    hint->Arrow1Indi({200, 300}, 0.5f, 1, 0, -1, false);
    const engine::Json arrow = h.events("hint").back();
    EXPECT_EQ(arrow["kind"], "arrow");
    EXPECT_EQ(arrow["points"], engine::Json::parse("[[210.0, 320.0]]"));
}

TEST_F(HandIndicationTest, NewHintReplacesTheRunningOne) {
    hint->OneWayMove({300, 400}, {300, 600}, 0, 0, 1, -1);
    h.wait(0.5);
    hint->Blink({50, 60}, -150, 0, 0.7f, -1);
    h.frames(1);
    // Exactly one action is left, so the endless glide was stopped and not merely covered.
    // Otherwise it would go on moving the hand off the new point.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
    EXPECT_EQ(hand->getPosition(), Vec2(50, 60));
    EXPECT_EQ(hand->getRotation(), -150);
    h.wait(0.5);
    EXPECT_EQ(hand->getPosition(), Vec2(50, 60));
    EXPECT_GT(hand->getOpacity(), 200);
    const Hint_Gesture g = hint->Shown_Gesture();
    EXPECT_EQ(g.kind, Kind::Blink);
    EXPECT_EQ(g.points, std::vector<Vec2>{Vec2(50, 60)});
}

TEST_F(HandIndicationTest, TapEffectPulsesAndStaysOnThePoint) {
    hint->TapEffect({320, 500}, 0, 0.6f, 2, 0);
    h.wait(0.3);
    // Halfway through the pulse the scale is 0.1 below the 0.6 asked for. After both rounds it is
    // back at 0.6.
    EXPECT_NEAR(hand->getScaleX(), 0.5f, 0.01);
    EXPECT_EQ(hand->getOpacity(), 255);
    h.wait(2);
    EXPECT_EQ(hand->getPosition(), Vec2(320, 500));
    EXPECT_NEAR(hand->getScaleX(), 0.6f, 1e-5);
    EXPECT_NEAR(hand->getScaleY(), 0.6f, 1e-5);
}

TEST_F(HandIndicationTest, FingertipSitsOnTheHintPointAndTurnsAboutIt) {
    const engine::Size size = hand->getContentSize();
    hint->Blink({300, 400}, 0, 0, 1, -1);
    engine::Rect box = hand->getBoundingBox();
    // The anchor lies at 0.6 of the width on the top edge. A hand 100 wide would reach from 240 to
    // 340, and after the half turn from 260 to 360.
    EXPECT_NEAR(box.minX(), 300 - 0.6f * size.width, 0.01);
    EXPECT_NEAR(box.maxY(), 400, 0.01);
    // Turned upside down, the hand hangs above the point, the fingertip still on it.
    hint->Blink({300, 400}, 180, 0, 1, -1);
    box = hand->getBoundingBox();
    EXPECT_NEAR(box.minY(), 400, 0.01);
    EXPECT_NEAR(box.maxX(), 300 + 0.6f * size.width, 0.01);
}

TEST_F(HandIndicationTest, ArrowBobsAndHidesCleanly) {
    engine::Sprite* arrow = hint->Hint_Arrow;
    hint->Arrow1Indi({200, 300}, 0.5f, 1, 0, -1, false);
    h.wait(0.25);
    EXPECT_FALSE(arrow->isVisible());
    h.wait(0.45);  // 0.2 s into the first jump: at its top
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_NEAR(arrow->getPositionY(), 310, 0.5);
    EXPECT_EQ(hint->Shown_Arrow(), Vec2(200, 300));

    hint->HideArrow1();
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(parked(arrow));
    h.frames(1);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(hint->Shown_Arrow());

    hint->Arrow1Indi({100, 100}, 0.5f, 1, 0, -1, false);
    // The second showing must run through its whole delay again: a step left over from the first
    // could make the arrow appear early.
    h.wait(0.25);
    EXPECT_FALSE(arrow->isVisible());
    h.wait(0.5);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_NEAR(arrow->getPositionX(), 100, 0.01);
}

}  // namespace
