/*
 * Runs Waves actions on a NodeGrid and on an ordinary sprite and checks what the engine records of
 * them. The grid node holds the running effect as a state that getGridEffect and the scene dump
 * both report, and stopping the actions ends it in both. The offset formula is checked directly
 * through offsetAt, without a node or a clock.
 */
#include "engine/node_grid.h"

#include "engine/actions.h"
#include "engine/sprite.h"
#include "extras_fixture.h"

namespace {

using engine::NodeGrid;
using engine::Waves;

using NodeGridTest = ExtrasTest;

TEST_F(NodeGridTest, EndlessWavesAreRecordedUntilTheActionsStop) {
    NodeGrid* gas = NodeGrid::create();
    gas->setName("Gas_Grid");
    gas->addChild(engine::Sprite::create("Stencil.png"));
    layer->addChild(gas);
    // The first 15 is the length of a cycle in seconds, the second the amplitude. After 20 s the
    // effect therefore stands at 20 - 15 = 5 s.
    gas->runAction(engine::RepeatForever::create(Waves::create(15, {10, 10}, 4, 15, false, true)));
    h.wait(20);
    const engine::GridEffectState& s = gas->getGridEffect();
    EXPECT_TRUE(s.active);
    EXPECT_STREQ(s.kind, "waves");
    EXPECT_EQ(s.gridSize, engine::Size(10, 10));
    EXPECT_EQ(s.waves, 4u);
    EXPECT_FLOAT_EQ(s.amplitude, 15);
    EXPECT_FALSE(s.horizontal);
    EXPECT_TRUE(s.vertical);
    EXPECT_NEAR(s.time, 5, 0.05);  // into the second cycle
    EXPECT_EQ(dumpEntry("Gas_Grid")["grid"], "waves");

    gas->stopAllActions();
    EXPECT_FALSE(gas->getGridEffect().active);
    EXPECT_FALSE(dumpEntry("Gas_Grid").contains("grid"));
}

TEST_F(NodeGridTest, WavesMoveOnlyAlongTheirAxesWithinTheAmplitude) {
    auto* waves = Waves::create(15, {10, 10}, 4, 15, false, true);
    for (float t = 0; t <= 1; t += 0.05f) {
        const engine::Vec2 d = waves->offsetAt({120, 40}, t);
        EXPECT_EQ(d.x, 0);
        EXPECT_LE(std::abs(d.y), 15);
    }
}

TEST_F(NodeGridTest, WavesOnAPlainNodeDoNothing) {
    engine::Sprite* sprite = engine::Sprite::create("Stamp.png");
    layer->addChild(sprite);
    sprite->runAction(Waves::create(1, {10, 10}, 1, 5, true, true));
    // This is longer than the 1 s action, which must run out normally on a sprite and leave one
    // log line.
    h.wait(1.1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(h.logLines().size(), 1u);
}

}  // namespace
