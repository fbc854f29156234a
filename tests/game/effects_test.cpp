/*
 * Runs the helpers from services/effects.h against a real scene in the headless harness and checks
 * what a player would see and hear at chosen moments. The base fixture starts a scene with one
 * layer, and each test hangs its nodes there, calls one helper, advances the harness clock and
 * reads back scale, image, position, hits or logged sounds. Since time moves only through the
 * harness waits, the checks can sit just before and just after the instant a change is due. The
 * frame animation tests build on the same scene and add a small set of images of their own.
 */
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/asset_catalog.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "services/effects.h"

namespace {

using engine::Vec2;

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        layer = runFixtureScene(h);
    }
    // Returns the first particle system directly under the layer, or null when there is none. This
    // lets the tests see a burst appear and remove itself, as long as only one is alive at a time.
    engine::ParticleSystem* burst() const {
        for (const auto& child : layer->getChildren()) {
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) return p;
        }
        return nullptr;
    }

    harness::Harness h{options()};
    engine::Layer* layer = nullptr;
};

TEST_F(EffectsTest, ParticleBurstStartsWithItsSoundAfterTheDelayAndRemovesItself) {
    struct Case {
        bool big;
        float delay;
        int z;
        const char* plist;
        const char* sound;
        float extra;
    };
    const Case cases[] = {{true, 0.2f, 1, "PhaseCompleteParticle.plist", "Phase_complete.mp3", 1},
                          {false, 0.1f, 2, "Tool_Complete.plist", "tool_particle.mp3", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Sounds are counted from this mark, so the second case doesn't pick up the first one's.
        const size_t since = h.mark();
        // The burst stays for its plist's duration plus a margin, 1 s for the big one and 2 s for
        // the small one, counted from its start and not from the call.
        const double life = *h.engine().assets().particleDuration(c.plist) + c.extra;
        Particle(layer, {320, 568}, c.delay, c.big, c.z);
        engine::ParticleSystem* p = burst();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getPlistName(), c.plist);
        EXPECT_EQ(p->getLocalZOrder(), c.z);
        h.wait(c.delay - 0.05);
        EXPECT_FALSE(p->isActive());
        // The node is on the layer at once but takes its position only when the delay ends.
        EXPECT_NE(p->getPosition(), Vec2(320, 568));
        EXPECT_TRUE(h.soundsPlayed(since).empty());
        h.wait(0.05);
        EXPECT_TRUE(p->isActive());
        EXPECT_EQ(p->getPosition(), Vec2(320, 568));
        EXPECT_EQ(h.soundsPlayed(since), std::vector<std::string>{c.sound});
        // Looks 0.05 s before the end of its life, then 0.05 s after it.
        h.wait(life - 0.05);
        EXPECT_EQ(burst(), p);
        h.wait(0.1);
        EXPECT_EQ(burst(), nullptr);
        EXPECT_EQ(h.soundsPlayed(since).size(), 1u);
    }
}

class FrameAnimationTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        std::string error;
        // Anim_3.png is left out on purpose, as the gap the animation has to skip.
        ASSERT_TRUE(h.engine().assets().loadText(
            R"({"images": {"Anim_Start.png": [50, 50], "Anim_1.png": [10, 10], "Anim_2.png": [20, 20],
                           "Anim_4.png": [40, 40]}})",
            "fixture", error))
            << error;
        sprite = engine::Sprite::create("Anim_Start.png");
        layer->addChild(sprite);
    }
    engine::Sprite* sprite = nullptr;
};

TEST_F(FrameAnimationTest, SkipsMissingFramesAndKeepsTheLastOne) {
    Frame_Animation_WO_SOUND(sprite, 0.5f, 1, 4, "Anim_", 1, 0.1f);
    h.wait(0.45);
    EXPECT_EQ(sprite->getImageName(), "Anim_Start.png");
    std::vector<std::string> shown;
    // Sampled frame by frame from just before the 0.5 s delay ends, noting a name only when it
    // changes, so an image set for the missing frame 3 would show up in the list.
    for (int i = 0; i < 30; ++i) {
        h.frames(1);
        if (shown.empty() || shown.back() != sprite->getImageName()) shown.push_back(sprite->getImageName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Anim_Start.png", "Anim_1.png", "Anim_2.png", "Anim_4.png"}));
    EXPECT_EQ(sprite->getImageName(), "Anim_4.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(h.events("sound").empty());
}

TEST_F(FrameAnimationTest, NoFramesEndsAtOnceEvenRepeatedForever) {
    Frame_Animation_WO_SOUND(sprite, 0, 5, 9, "Anim_", -1, 0.1f);
    // Anim_4.png does exist, so here it is the reversed range that leaves no frames, not a missing
    // image.
    Frame_Animation_WO_SOUND(sprite, 0, 4, 1, "Anim_", -1, 0.1f);  // first after last
    h.frames(2);
    EXPECT_EQ(sprite->getImageName(), "Anim_Start.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(EffectsTest, ScaleInOutPulsesAroundTheScaleItFinds) {
    engine::Sprite* s = engine::Sprite::create();
    layer->addChild(s);
    s->setScale(0.6f);
    Scale_In_out(s, 0, -1);
    h.wait(0.3);
    EXPECT_NEAR(s->getScaleX(), 0.52f, 0.005);
    h.wait(0.3);
    EXPECT_NEAR(s->getScaleX(), 0.6f, 0.005);
    // The endless pulse has to be stopped first, or both actions would drive the scale together.
    // The single pulse then dips 0.08 below the new base and must return to that base, not to 0.6.
    h.wait(0.15);  // mid-pulse: the second call takes this as its base
    const float base = s->getScaleX();
    s->stopAllActions();
    Scale_In_out(s, 0, 1);
    h.wait(0.3);
    EXPECT_NEAR(s->getScaleX(), base - 0.08f, 0.005);
    h.wait(0.35);
    EXPECT_NEAR(s->getScaleX(), base, 1e-5);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

TEST_F(EffectsTest, JellySquashesStretchesAndWaitsItsDelayAgain) {
    engine::Sprite* s = engine::Sprite::create();
    layer->addChild(s);
    s->setScale(1, 0.8f);
    Jelly_effect(s, 0.4f, 1);
    // Half a second into the squash, x has lost 0.1 and y gained 0.1, which makes both 0.9. Half a
    // second later the offsets are reversed, giving 1.1 and 0.7.
    h.wait(0.9);
    EXPECT_NEAR(s->getScaleX(), 0.9f, 0.005);
    EXPECT_NEAR(s->getScaleY(), 0.9f, 0.005);
    h.wait(0.5);
    EXPECT_NEAR(s->getScaleX(), 1.1f, 0.005);
    EXPECT_NEAR(s->getScaleY(), 0.7f, 0.005);
    h.wait(0.15);  // settled, now in the closing wait (0.4 + 1.1 + 0.4 in all)
    EXPECT_NEAR(s->getScaleX(), 1, 1e-5);
    EXPECT_NEAR(s->getScaleY(), 0.8f, 1e-5);
    EXPECT_GT(s->getNumberOfRunningActions(), 0);
    h.wait(0.4);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

TEST_F(EffectsTest, ObjectTouchUsesTheBoxOnlyForDirectChildren) {
    std::string error;
    ASSERT_TRUE(h.engine().assets().loadText(R"({"images": {"Touch_Box.png": [100, 40]}})", "fixture", error));
    // A direct child turned 90 degrees: its box stands upright, 40 wide and 100 high.
    engine::Sprite* child = engine::Sprite::create("Touch_Box.png");
    layer->addChild(child);
    child->setPosition(200, 200);
    child->setRotation(90);
    // A grandchild scaled and turned: treated as an unturned 100 x 40 box centred on it.
    engine::Node* holder = engine::Node::create();
    layer->addChild(holder);
    holder->setPosition(400, 600);
    engine::Sprite* grandchild = engine::Sprite::create("Touch_Box.png");
    holder->addChild(grandchild);
    grandchild->setPosition(10, 20);
    grandchild->setScale(2);
    grandchild->setRotation(90);

    struct Case {
        engine::Node* object;
        Vec2 point;
        bool hit;
    };
    // The child covers x 180 to 220 and y 150 to 250, so x 245 would hit only if its turn were
    // ignored. The grandchild is centred on (410, 620) and covers x 360 to 460 and y 600 to 640;
    // with its scale and turn applied, (460, 620) would miss and (410, 641) would hit.
    const Case cases[] = {
        {child, {200, 249}, true},       {child, {200, 250}, true},  // the top edge counts
        {child, {200, 251}, false},      {child, {221, 200}, false},      {child, {245, 200}, false},
        {grandchild, {460, 620}, true},  // right edge of the unscaled box
        {grandchild, {461, 620}, false}, {grandchild, {410, 641}, false}, {grandchild, {410, 640}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Object_Touch(layer, c.object, c.point), c.hit) << c.point.x << ", " << c.point.y;
    }
    // Never added to a parent, so it must count as not touched.
    engine::Sprite* orphan = engine::Sprite::create("Touch_Box.png");
    EXPECT_FALSE(Object_Touch(layer, orphan, {0, 0}));
}

TEST_F(EffectsTest, AppriciationDrawsEachVoiceIndependently) {
    const char* voices[5] = {"Appriciation_Well_Done.mp3", "Appriciation_Superb.mp3", "Appriciation_perfect.mp3",
                             "Appriciation_good_job.mp3", "Appriciation_fantastic.mp3"};
    // A second generator with the harness's seed predicts the picks. This works only while each
    // call draws exactly one number and nothing draws before the first, and the order of the
    // voices above must match the helper's.
    engine::Random same(h.platform().options().seed);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back(voices[same.next32() % 5]);
        Appriciation();
    }
    EXPECT_EQ(h.soundsPlayed(), expected);
    for (const auto& e : h.events("sound")) EXPECT_EQ(e["loop"], false);
}

}  // namespace
