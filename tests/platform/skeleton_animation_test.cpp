/*
 * Plays named animations on a dog skeleton inside a headless engine and checks timing by stepping
 * frames instead of watching a real clock. The fixture puts the dog on the test layer and measures
 * how long a queued animation takes to become the current one. The expected times follow from the
 * lengths the checks imply: idle_walk cycles in 1 s, idle_happy lasts 1.5 s and idle_Leg_up 0.5 s.
 * Other cases compare the recorded "skeleton" events, the bounding box under scaling, and the
 * behaviour with unknown names or absent assets.
 */
#include "skeleton/skeleton_animation.h"

#include "engine/director.h"
#include "extras_fixture.h"

namespace {

using skeleton::SkeletonAnimation;

class SkeletonTest : public ExtrasTest {
protected:
    // The returned pointer stays usable because the node has been added to the layer; callers
    // neither release nor delete it.
    SkeletonAnimation* addPuppy() {
        SkeletonAnimation* dog = SkeletonAnimation::createWithJsonFile("Dog_1.json", "Dog_1.atlas", 1);
        dog->setName("Character_Skeleton");
        layer->addChild(dog);
        return dog;
    }
    // Frames until the animation on track 0 is `name`, at most `limit` seconds.
    double secondsUntil(SkeletonAnimation* dog, const std::string& name, double limit = 10) {
        // The limit becomes a whole number of frames, so the loop ends even if the animation never
        // starts.
        const int most = headless::Platform::framesFor(limit);
        for (int i = 1; i <= most; ++i) {
            // The frame runs before the check, so the smallest result is one frame time and never
            // 0, even if the animation was current on entry.
            h.frames(1);
            if (dog->getCurrentAnimation() == name) return i * static_cast<double>(headless::Platform::kFrameTime);
        }
        // A negative result lies outside the tolerance of every expected time, so an animation
        // that never starts fails the check.
        return -1;
    }
};

TEST_F(SkeletonTest, SetPlaysAtOnceAndReportsTimeAndDuration) {
    SkeletonAnimation* dog = addPuppy();
    ASSERT_TRUE(dog->setAnimation(0, "idle_walk", true));
    EXPECT_EQ(dog->getCurrentAnimation(), "idle_walk");
    EXPECT_FLOAT_EQ(dog->getAnimationDuration(), 1.0f);
    // 2.25 s of a 1 s loop is two whole cycles and a quarter, so the time within the animation is
    // 0.25.
    h.wait(2.25);
    EXPECT_NEAR(dog->getAnimationTime(), 0.25, 0.02);
    EXPECT_FALSE(dog->isComplete());
    dog->setAnimation(0, "idle_happy", false);
    // Longer than the 1.5 s that idle_happy lasts, so the one-shot has ended by the time it is
    // checked.
    h.wait(2);
    EXPECT_FLOAT_EQ(dog->getAnimationTime(), 1.5f);  // a finished one holds its last pose
    EXPECT_TRUE(dog->isComplete());
    EXPECT_EQ(dog->getCurrentAnimation(), "idle_happy");
    // The event carries the moment of the set call, 2.25, and not the 4.25 reached after the
    // second wait.
    EXPECT_EQ(h.events("skeleton").back().dump(),
              R"({"t":2.25,"ev":"skeleton","op":"set","track":0,"name":"idle_happy","loop":false})");
}

TEST_F(SkeletonTest, QueuedAnimationStartsWhenTheOneBeforeCompletes) {
    // After a loop: at the end of the cycle in progress when it was queued.
    SkeletonAnimation* dog = addPuppy();
    dog->setAnimation(0, "idle_walk", true);
    // Halfway through the third 1 s cycle, which leaves 0.5 s before the queued animation may
    // start.
    h.wait(2.5);
    dog->addAnimation(0, "idle_happy", true, 0);
    EXPECT_NEAR(secondsUntil(dog, "idle_happy"), 0.5, 0.02);

    // A chain of one-shots: each starts at the end of the one before, plus its delay.
    dog->setAnimation(0, "idle_Leg_up", false);
    dog->addAnimation(0, "idle_happy", false, 0);
    // The delay adds to the end of idle_happy: 1.5 + 0.25 = 1.75 s, counted from the frame where
    // the previous measurement saw idle_happy begin.
    dog->addAnimation(0, "idle_Normal", true, 0.25f);
    // The animation that is playing does not count as queued.
    EXPECT_EQ(dog->queuedCount(), 2u);
    EXPECT_NEAR(secondsUntil(dog, "idle_happy"), 0.5, 0.02);
    EXPECT_NEAR(secondsUntil(dog, "idle_Normal"), 1.75, 0.02);
    EXPECT_TRUE(dog->isLooping());

    // After a one-shot that has already finished: from now.
    dog->setAnimation(0, "idle_Leg_up", false);
    // idle_Leg_up ended after 0.5 s, so the next animation is queued behind one already over.
    h.wait(1);
    dog->addAnimation(0, "idle_walk", true, 0);
    h.frames(1);
    EXPECT_EQ(dog->getCurrentAnimation(), "idle_walk");
    // Had the start been dated back to the end of the one-shot, this would read about 0.5 instead
    // of a frame's worth.
    EXPECT_LT(dog->getAnimationTime(), 0.02f);
}

TEST_F(SkeletonTest, QueuedLoopAfterAQueuedLoopWaitsOneFullCycle) {
    SkeletonAnimation* dog = addPuppy();
    dog->setAnimation(0, "idle_Leg_up", false);
    dog->addAnimation(0, "idle_walk", true, 0);
    // Queued while idle_walk is itself still waiting, so there is no cycle in progress to measure
    // from. It follows one whole 1 s cycle after idle_walk starts.
    dog->addAnimation(0, "idle_happy", false, 0);
    EXPECT_NEAR(secondsUntil(dog, "idle_walk"), 0.5, 0.02);
    EXPECT_NEAR(secondsUntil(dog, "idle_happy"), 1.0, 0.02);
}

TEST_F(SkeletonTest, AddOnAnEmptyTrackWaitsItsDelayAndClearDropsEverything) {
    SkeletonAnimation* dog = addPuppy();
    // With nothing playing the delay counts from the call, and the current name stays empty until
    // it has passed.
    dog->addAnimation(0, "idle_happy", false, 0.5f);
    EXPECT_EQ(dog->getCurrentAnimation(), "");
    EXPECT_NEAR(secondsUntil(dog, "idle_happy"), 0.5, 0.02);
    dog->addAnimation(0, "idle_Normal", true, 0);
    dog->clearTrack(0);
    EXPECT_EQ(dog->getCurrentAnimation(), "");
    EXPECT_EQ(dog->queuedCount(), 0u);
    // Twice the length of idle_happy, so an entry that survived the clear would have started by
    // now.
    h.wait(3);
    EXPECT_EQ(dog->getCurrentAnimation(), "");
    const auto events = h.events("skeleton");
    // Two adds and one clear. The start of the queued animation at 0.5 s records no event of its
    // own.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["op"], "add");
    EXPECT_EQ(events[0]["delay"], 0.5);
    EXPECT_EQ(events[2]["op"], "clear");
    EXPECT_EQ(events[2]["track"], 0);
}

TEST_F(SkeletonTest, UnknownAnimationChangesNothing) {
    SkeletonAnimation* dog = addPuppy();
    dog->setAnimation(0, "idle_walk", true);
    EXPECT_FALSE(dog->setAnimation(0, "idle_fly", true));
    EXPECT_FALSE(dog->addAnimation(0, "idle_fly", true, 0));
    EXPECT_EQ(dog->getCurrentAnimation(), "idle_walk");
    // Only the accepted set is recorded; each of the two refused calls leaves one log line
    // instead.
    EXPECT_EQ(h.events("skeleton").size(), 1u);
    EXPECT_EQ(h.logLines().size(), 2u);
}

TEST_F(SkeletonTest, TimeStandsStillWhileTheSceneIsPushedOver) {
    SkeletonAnimation* dog = addPuppy();
    dog->setAnimation(0, "idle_Leg_up", false);
    dog->addAnimation(0, "idle_happy", false, 0);
    h.wait(0.25);
    h.engine().director().pushScene(engine::Scene::create());
    // Far more than the 0.25 s left of idle_Leg_up, so any time leaking into the covered scene
    // would let the queued animation start.
    h.wait(3);
    EXPECT_EQ(dog->getCurrentAnimation(), "idle_Leg_up");
    h.engine().director().popScene();
    EXPECT_NEAR(secondsUntil(dog, "idle_happy"), 0.25, 0.02);
}

TEST_F(SkeletonTest, BoxIsTheSkeletonsBoundsAroundItsOrigin) {
    SkeletonAnimation* dog = SkeletonAnimation::createWithJsonFile("Dog_1.json", "Dog_1.atlas", 0.5f);
    layer->addChild(dog);
    dog->setPosition(496, 8);
    // The node scale multiplies the 0.5 given at creation: 0.5 * 0.8 = 0.4, so a box 96 wide and
    // 120 high means 240 by 300 unscaled. The negative x scale must still give a box whose minimum
    // is left of its maximum.
    dog->setScale(-0.8f, 0.8f);  // facing left
    const engine::Rect box = dog->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 496 - 48);
    EXPECT_FLOAT_EQ(box.maxX(), 496 + 48);
    EXPECT_FLOAT_EQ(box.minY(), 8);
    EXPECT_FLOAT_EQ(box.maxY(), 8 + 120);
    dog->setAnimation(0, "idle_Normal", true);
    dog->setName("Dog");
    EXPECT_EQ(dumpEntry("Dog")["animation"], "idle_Normal");

    // Bounds that reach below the feet: a tenth of them lies under the origin.
    SkeletonAnimation* shadowed = SkeletonAnimation::createWithJsonFile("Dog_2.json", "Dog_2.atlas", 1);
    layer->addChild(shadowed);
    shadowed->setPosition(496, 8);
    // At half size the box is 200 high, 20 of it below the origin and 180 above.
    shadowed->setScale(0.5f);
    const engine::Rect around = shadowed->getBoundingBox();
    EXPECT_FLOAT_EQ(around.minX(), 496 - 50);
    EXPECT_FLOAT_EQ(around.minY(), 8 - 20);
    EXPECT_FLOAT_EQ(around.maxY(), 8 + 180);
    EXPECT_TRUE(around.containsPoint({496, 8}));
}

TEST_F(SkeletonTest, MissingSkeletonIsReportedAndPlaysNothing) {
    h.allowMissingAssets();
    SkeletonAnimation* dog = SkeletonAnimation::createWithJsonFile("Dog_9.json", "Dog_9.atlas", 1);
    layer->addChild(dog);
    EXPECT_FALSE(dog->setAnimation(0, "idle_walk", true));
    // Both names are listed once, the skeleton before its atlas, and the failed setAnimation adds
    // no further entry.
    EXPECT_EQ(h.missingAssets(), (std::vector<std::string>{"Dog_9.json", "Dog_9.atlas"}));
    EXPECT_EQ(dog->getContentSize(), engine::Size(0, 0));
}

}  // namespace
