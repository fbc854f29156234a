/*
 * Checks the timing and the end states of actions by running them on sprites and stepping the
 * engine a known number of frames or seconds. The expected values rest on 60 frames a second, so
 * 0.1 s is 6 frames. Many tests look just before and just after an action should end, or require
 * exact end values, so that a frame of drift or a rounding remainder shows up. Others change a
 * node's actions or its parent while an action is running.
 */
#include <cmath>
#include <vector>

#include "engine_fixture.h"

namespace {

using namespace engine;

using ActionTest = EngineTest;

// One second is 60 frames: after 59 the move is still running and short of its goal, and the 60th
// both lands it on exactly 100 and removes it.
TEST_F(ActionTest, AnActionOfLengthDEndsInFrameCeilDOverDt) {
    auto* s = addSprite();
    s->runAction(MoveTo::create(1.0f, {100, 0}));
    h.frames(59);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1);
    EXPECT_LT(s->getPositionX(), 100);
    h.frames(1);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
    EXPECT_EQ(s->getPositionX(), 100);
}

TEST_F(ActionTest, SequenceHandsTheRestOfAFrameToTheNextChild) {
    auto* s = addSprite();
    std::vector<double> calls;
    // Three 0.25 s delays end at 0.75 s exactly, not a frame later each.
    s->runAction(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f), DelayTime::create(0.25f),
                                  CallFunc::create([&] { calls.push_back(h.engine().now()); })));
    h.wait(1);
    ASSERT_EQ(calls.size(), 1u);
    // 0.75 s * 60 = 45 frames. A sequence that dropped the unused part of a frame at each change
    // of child would call back later.
    EXPECT_EQ(framesAt(calls[0]), 45);
}

// All five steps must happen in the single frame. Ending at (7, 7) and not (5, 5) also shows that
// they ran in order.
TEST_F(ActionTest, ZeroLengthChildrenCompleteWithoutUsingAFrame) {
    auto* s = addSprite();
    s->setOpacity(0);
    int reached = 0;
    s->runAction(Sequence::create(FadeTo::create(0, 255), Place::create({5, 5}), MoveTo::create(0, {7, 7}),
                                  CallFunc::create([&] { ++reached; }), Hide::create()));
    h.frames(1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_EQ(s->getPosition(), (Vec2{7, 7}));
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// The sequence still counts as running during its last call back and is gone only afterwards, so
// code that asks for the count from there sees 1, not 0.
TEST_F(ActionTest, NodeStillRunsAnActionInsideTheClosingCallBack) {
    auto* s = addSprite();
    int countInside = -1;
    s->runAction(Sequence::create(DelayTime::create(0.1f),
                                  CallFunc::create([&] { countInside = s->getNumberOfRunningActions(); })));
    h.wait(0.2);
    EXPECT_EQ(countInside, 1);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// The stop must drop both the sequence, whose second call back then never runs, and the endless
// turn. The new move starts at about 0.1 s and takes 0.5 s, so it is over within the second and
// the final count is 0.
TEST_F(ActionTest, StoppingAllActionsFromOwnCallBackIsSafeAndANewOneCanStart) {
    auto* s = addSprite();
    int after = 0;
    s->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                      s->stopAllActions();
                                      s->runAction(MoveBy::create(0.5f, {50, 0}));
                                  }),
                                  CallFunc::create([&] { ++after; })));
    s->runAction(RepeatForever::create(RotateBy::create(1, 10)));
    h.wait(1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(s->getPositionX(), 50);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, RemoveSelfInsideASequenceFreesTheNodeSafely) {
    // This reference keeps the sprite alive once its parent lets go, so the checks below can still
    // read it. The empty call back gives the sequence a step to run after the removal.
    RefPtr<Sprite> watch(addSprite());
    watch->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([] {})));
    h.wait(0.2);
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(watch->referenceCount(), 1);  // only this test holds it now
}

// Each action must add its own change to the node's present state. If each wrote its start value
// plus its own offset, one move would erase the other and the two turns would not reach 90 + 90 =
// 180.
TEST_F(ActionTest, RelativeMovesAndTurnsOnOneNodeAddUp) {
    auto* s = addSprite();
    s->runAction(MoveBy::create(1, {100, 0}));
    s->runAction(MoveBy::create(1, {0, 40}));
    s->runAction(RotateBy::create(1, 90));
    s->runAction(RotateBy::create(0.5f, 90));
    h.wait(1);
    EXPECT_NEAR(s->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(s->getPositionY(), 40, 1e-3);
    EXPECT_NEAR(s->getRotation(), 180, 1e-3);
}

// The cast of -1 gives 2^32 - 1 = 4294967295 repeats, in effect endless. With an action of no
// length that many repeats would all fall into one frame, so the call back must run once and the
// repeat end.
TEST_F(ActionTest, RepeatCountIsUnsignedAndZeroLengthRepeatsRunOnce) {
    auto* s = addSprite();
    auto* forever = Repeat::create(Sequence::create(DelayTime::create(0.5f)), static_cast<unsigned>(-1));
    EXPECT_EQ(forever->getTimes(), 4294967295u);
    EXPECT_NEAR(forever->getDuration(), 4294967295.0 * 0.5, 1);
    s->runAction(forever);
    int calls = 0;
    auto* empty = addSprite();
    empty->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), static_cast<unsigned>(-1)));
    h.frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(empty->getNumberOfRunningActions(), 0);
    h.wait(10);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1);
    // The 2 frames above and the 600 of the wait make 602. At 30 frames a round, that is 20 whole
    // rounds with 2 frames over.
    EXPECT_EQ(forever->getCompleted(), 20u);
}

// Three rounds of 0.1 s must fit 0.3 s exactly, so a restart may not cost a frame.
TEST_F(ActionTest, RepeatRestartsItsActionExactly) {
    auto* s = addSprite();
    int calls = 0;
    s->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    h.wait(0.3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// The looks fall at about 0.02 s, 0.14 s and 0.64 s: in the first 0.1 s slot, in the second, and
// well past the end at 0.3 s. The content size must follow the image shown.
TEST_F(ActionTest, FrameAnimationShowsFramesInTurnAndStaysOnTheLast) {
    auto* s = addSprite("Box.png");
    s->runAction(Animate::create(Animation::create({"Frame1.png", "Frame2.png", "Frame3.png"}, 0.1f)));
    h.frames(1);
    EXPECT_EQ(s->getImageName(), "Frame1.png");
    h.wait(0.12);
    EXPECT_EQ(s->getImageName(), "Frame2.png");
    h.wait(0.5);
    EXPECT_EQ(s->getImageName(), "Frame3.png");
    EXPECT_EQ(s->getContentSize(), (Size{30, 30}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// An empty frame list has no length, so the sequence reaches its call back in the first frame and
// the sprite keeps its image.
TEST_F(ActionTest, FrameAnimationOverNoFramesDoesNothingAndEndsAtOnce) {
    auto* s = addSprite("Box.png");
    int after = 0;
    s->runAction(Sequence::create(Animate::create(Animation::create({}, 0.1f)), CallFunc::create([&] { ++after; })));
    h.frames(1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(s->getImageName(), "Box.png");
}

// Back easings leave the range between start and goal on purpose, so clamping the eased progress
// to 0..1 would break this. The two moves are sampled at 0.2 s and 0.8 s, and both must still land
// on the goal at 1 s.
TEST_F(ActionTest, BackEasingsOvershootAndLandExactly) {
    auto* in = addSprite();
    auto* out = addSprite();
    in->runAction(EaseBackIn::create(MoveBy::create(1, {100, 0})));
    out->runAction(EaseBackOut::create(MoveBy::create(1, {100, 0})));
    h.wait(0.2);
    EXPECT_LT(in->getPositionX(), 0);  // pulls back first
    h.wait(0.6);
    EXPECT_GT(out->getPositionX(), 100);  // overshoots before settling
    h.wait(0.2);
    EXPECT_FLOAT_EQ(in->getPositionX(), 100);
    EXPECT_FLOAT_EQ(out->getPositionX(), 100);
}

TEST_F(ActionTest, BackInOutEasingPullsBackFirstOvershootsLastAndLandsExactly) {
    auto* s = addSprite();
    s->runAction(EaseBackInOut::create(MoveBy::create(1, {100, 0})));
    h.wait(0.1);
    EXPECT_LT(s->getPositionX(), 0);
    h.wait(0.4);
    EXPECT_NEAR(s->getPositionX(), 50, 0.5);  // halfway at half time
    h.wait(0.4);
    EXPECT_GT(s->getPositionX(), 100);
    h.wait(0.1);
    EXPECT_FLOAT_EQ(s->getPositionX(), 100);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// The four actions share the same half second. The jump starts at y 10 with height 10, so it peaks
// at 20 halfway, and its zero offset brings it back to exactly (10, 10).
TEST_F(ActionTest, FadesTintsScalesAndJumpsReachTheirEnds) {
    auto* s = addSprite();
    s->setPosition(10, 10);
    s->runAction(Spawn::create(FadeOut::create(0.5f), TintTo::create(0.5f, 10, 20, 30), ScaleTo::create(0.5f, 2, 3),
                               JumpBy::create(0.5f, {0, 0}, 10, 1)));
    h.wait(0.25);
    EXPECT_NEAR(s->getPositionY(), 20, 0.5);  // the top of the jump
    h.wait(0.25);
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_EQ(s->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(s->getScaleX(), 2);
    EXPECT_EQ(s->getScaleY(), 3);
    EXPECT_EQ(s->getPosition(), (Vec2{10, 10}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

// Visibility is read after each of the 60 frames of the one-second blink, because the end state
// alone could not show that the sprite was ever hidden.
TEST_F(ActionTest, BlinkGivesTheNodeItsVisibilityBack) {
    auto* s = addSprite();
    s->runAction(Blink::create(1, 4));
    bool sawHidden = false;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        sawHidden |= !s->isVisible();
    }
    EXPECT_TRUE(sawHidden);
    EXPECT_TRUE(s->isVisible());
}

// The tagged move is stopped before any frame runs, so x stays 0 while the untagged move still
// brings y to 10.
TEST_F(ActionTest, ActionsByTag) {
    auto* s = addSprite();
    Action* a = s->runAction(MoveBy::create(1, {10, 0}));
    a->setTag(5);
    s->runAction(MoveBy::create(1, {0, 10}));
    EXPECT_EQ(s->getActionByTag(5), a);
    s->stopActionByTag(5);
    EXPECT_EQ(s->getActionByTag(5), nullptr);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1);
    h.wait(1);
    EXPECT_EQ(s->getPosition(), (Vec2{0, 10}));
}

// Time spent outside the scene must not count: after a full second the 0.5 s move has not begun,
// and it needs its whole length once the sprite joins. The RefPtr owns the sprite while it has no
// parent.
TEST_F(ActionTest, ActionsOnANodeOutsideTheSceneWaitUntilItJoins) {
    RefPtr<Sprite> loose(Sprite::create("Box.png"));
    loose->runAction(MoveBy::create(0.5f, {50, 0}));
    h.wait(1);
    EXPECT_EQ(loose->getPositionX(), 0);
    layer->addChild(loose.get());
    h.wait(0.5);
    EXPECT_EQ(loose->getPositionX(), 50);
}

}  // namespace
