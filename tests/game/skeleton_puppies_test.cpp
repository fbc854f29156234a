#include <string>

#include "game_fixture.h"
#include "scenes/skeleton_puppy.h"
#include "skeleton/skeleton_animation.h"

namespace {

// The skeleton puppies the home chores, the toy room, the shape match and the playground draw: one
// a puppy the child can choose, each with the animations those scenes set and queue.
class SkeletonPuppiesTest : public GameTest {};

TEST_F(SkeletonPuppiesTest, EveryPuppyLoadsWithTheAnimationsTheScenesPlay) {
    harness::Harness h;
    engine::Layer* layer = runFixtureScene(h);
    for (int puppy = 1; puppy <= 4; ++puppy) {
        const std::string n = std::to_string(puppy);
        auto* dog = skeleton::SkeletonAnimation::createWithJsonFile("Dog_" + n + ".json", "Dog_" + n + ".atlas", 1);
        layer->addChild(dog);
        const engine::Size size = dog->getContentSize();
        EXPECT_GT(size.width, 0) << puppy;
        EXPECT_GT(size.height, 0) << puppy;
        // The loops a scene leaves running, about a second a cycle.
        for (const char* loop : {"idle_Normal", "idle_walk"}) {
            EXPECT_TRUE(dog->setAnimation(0, loop, true)) << puppy << " " << loop;
            EXPECT_NEAR(dog->findAnimationDuration(loop), 1.0, 0.5) << puppy << " " << loop;
        }
        // The reactions played once before the puppy settles back into its loop.
        for (const char* reaction : {"idle_happy", "idle_Leg_up"}) {
            EXPECT_TRUE(dog->setAnimation(0, reaction, false)) << puppy << " " << reaction;
            EXPECT_GT(dog->findAnimationDuration(reaction), 0) << puppy << " " << reaction;
            EXPECT_LT(dog->findAnimationDuration(reaction), 4) << puppy << " " << reaction;
        }
    }
    EXPECT_TRUE(h.missingAssets().empty());
}

TEST_F(SkeletonPuppiesTest, AScenesPuppyIsTheNumberedOneAtSkeletonScaleOneHungWhereTheSceneSaysAndLooping) {
    harness::Harness h;
    engine::Layer* layer = runFixtureScene(h);
    // The playground's seesaw partner is the puppy numbered 5 - Character_No.
    for (int puppy = 1; puppy <= 4; ++puppy) {
        auto* dog = Add_Skeleton_Puppy(layer, puppy, {340, 251}, 0.8f, "idle_Normal", 2);
        const std::string n = std::to_string(puppy);
        EXPECT_EQ(dog->getJsonFile(), "Dog_" + n + ".json");
        EXPECT_EQ(dog->getAtlasFile(), "Dog_" + n + ".atlas");
        EXPECT_EQ(dog->getSkeletonScale(), 1);
        EXPECT_EQ(dog->getParent(), layer);
        EXPECT_EQ(dog->getLocalZOrder(), 2);
        EXPECT_EQ(dog->getPosition(), (engine::Vec2{340, 251}));
        EXPECT_FLOAT_EQ(dog->getScaleX(), 0.8f);
        EXPECT_FLOAT_EQ(dog->getScaleY(), 0.8f);
        EXPECT_EQ(dog->getCurrentAnimation(0), "idle_Normal");
        EXPECT_TRUE(dog->isLooping(0));
    }
    EXPECT_TRUE(h.missingAssets().empty());
}

}  // namespace
