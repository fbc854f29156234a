/*
 * Checks when a particle system counts as active. Activity follows a clock that starts with the
 * system, restarts on resetSystem, ends on stopSystem or when the duration has passed, and
 * advances only while the system's scene is running. The tests step the harness by frames or
 * seconds around those moments, and one reads the result from the scene dump as well.
 */
#include "engine/particle_system.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "extras_fixture.h"

namespace {

using engine::ParticleSystem;

using ParticleSystemTest = ExtrasTest;

TEST_F(ParticleSystemTest, ActiveFromItsStartUntilItsDurationHasPassed) {
    ParticleSystem* burst = ParticleSystem::create("Burst.plist");
    layer->addChild(burst, 2);
    EXPECT_FLOAT_EQ(burst->getDuration(), 1.0f);
    EXPECT_TRUE(burst->isActive());
    // At 60 frames a second, 59 frames are just short of the 1 s duration and the next frame
    // completes it.
    h.frames(59);
    EXPECT_TRUE(burst->isActive());
    h.frames(1);
    EXPECT_FALSE(burst->isActive());

    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    h.wait(0.5);
    // Only 0.5 s of the restarted second has passed, so it is the stop that ends the activity, not
    // the clock.
    burst->stopSystem();
    EXPECT_FALSE(burst->isActive());
}

TEST_F(ParticleSystemTest, EndlessSystemRunsUntilStopped) {
    ParticleSystem* smoke = ParticleSystem::create("Smoke.plist");
    layer->addChild(smoke);
    // A duration of -1 marks a system without an end.
    EXPECT_FLOAT_EQ(smoke->getDuration(), -1.0f);
    h.wait(30);
    EXPECT_TRUE(smoke->isActive());
    smoke->stopSystem();
    EXPECT_FALSE(smoke->isActive());
}

TEST_F(ParticleSystemTest, ClockStandsStillWhileTheSceneIsPushedOver) {
    ParticleSystem* burst = ParticleSystem::create("Burst.plist");
    layer->addChild(burst);
    h.wait(0.5);
    h.engine().director().pushScene(engine::Scene::create());
    h.wait(2);
    // 2.5 s have passed in total, well over the 1 s duration, but only the first 0.5 s counted for
    // the covered scene.
    EXPECT_TRUE(burst->isActive());
    h.engine().director().popScene();
    // The clock goes on from 0.5 s: it reaches 0.9 s here, and 1.1 s after the next wait.
    h.wait(0.4);
    EXPECT_TRUE(burst->isActive());
    h.wait(0.2);
    EXPECT_FALSE(burst->isActive());
}

TEST_F(ParticleSystemTest, StoppedBurstRemovesItselfAfterAPlacedRestart) {
    // The shape of a praise burst: stop at once, later place and restart, remove after the duration.
    ParticleSystem* burst = ParticleSystem::create("Burst.plist");
    burst->stopSystem();
    burst->setScaleX(-1);
    layer->addChild(burst, 1);
    // getDuration is read now, while the sequence is built and the system is stopped, and must
    // still give 1. The second delay is then 2 s, and the removal falls at 0.2 + 2 = 2.2 s.
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::Place::create({320, 568}),
                                              engine::CallFunc::create([burst] { burst->resetSystem(); }),
                                              engine::DelayTime::create(burst->getDuration() + 1),
                                              engine::RemoveSelf::create()));
    h.wait(0.2);
    EXPECT_TRUE(burst->isActive());
    const auto dump = h.dump();
    const auto entry =
        std::find_if(dump.begin(), dump.end(), [](const engine::Json& e) { return e["type"] == "ParticleSystem"; });
    // An ASSERT, because the checks below dereference the iterator.
    ASSERT_NE(entry, dump.end());
    EXPECT_EQ((*entry)["plist"], "Burst.plist");
    EXPECT_EQ((*entry)["active"], true);
    EXPECT_EQ((*entry)["sx"], -1);
    EXPECT_EQ((*entry)["z"], 1);
    EXPECT_EQ((*entry)["x"], 320);
    // This brings the total to 2.3 s, just past the removal at 2.2 s.
    h.wait(2.1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, UnknownPlistIsReportedAndNeverActive) {
    h.allowMissingAssets();
    ParticleSystem* none = ParticleSystem::create("Nowhere.plist");
    layer->addChild(none);
    EXPECT_FALSE(none->isActive());
    EXPECT_FLOAT_EQ(none->getDuration(), 0);
    EXPECT_EQ(h.missingAssets(), std::vector<std::string>{"Nowhere.plist"});
    EXPECT_EQ(h.events("asset-missing").size(), 1u);
}

}  // namespace
