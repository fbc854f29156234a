/*
 * Plays the hair wash with simulated touches, pushed over a small parent scene that records when
 * it goes on again. The fixture shows the parent, waits for the push, then keeps pointers to the
 * wash and its settings panel and a mark in the trace. The tests bring the wash to the step they
 * need and read its nodes and the events traced since the mark. Once the wash has popped, those
 * two pointers must not be used, so later checks go through globals, the trace and the parent's
 * time stamp.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/director.h"
#include "level_fixture.h"
#include "scenes/care/zoom_hair_salon.h"

namespace {

using engine::Vec2;

// A parent as small as the salon's hand-off: half a second in, it pushes the hair wash the way the
// salon does and, paused under it, goes on 1.5 s after it pops.
class Wash_Parent : public engine::Layer {
public:
    // The last action writes through this reference, so the variable has to outlive the scene; the
    // fixture passes a member of its own.
    static engine::Scene* createScene(double& resumedAt) {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = engine::autoreleased(new Wash_Parent());
        scene->addChild(layer);
        // The second delay stands still while the layer is paused under the wash, which puts the
        // stamp 1.5 s after the pop. A parent that ran on would write it 2 s after its own start.
        layer->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                engine::Director::getInstance()->pushScene(Zoom_HairSalon::createScene(),
                                                           engine::Transition::fadeTiledBottomLeft(1));
            }),
            engine::DelayTime::create(1.5f),
            engine::CallFunc::create([&resumedAt] { resumedAt = engine::Engine::current().now(); })));
        return scene;
    }
    const char* typeName() const override { return "Wash_Parent"; }
};

class ZoomHairSalonTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Selected_Level = 3;
        show(Wash_Parent::createScene(resumedAt));
        // The push comes after half a second, so 1 s is enough; the pointers below can be fetched
        // only once the wash runs.
        ASSERT_TRUE(waitFor([&] { return Running<Zoom_HairSalon>() != nullptr; }, 1));
        wash = Running<Zoom_HairSalon>();
        stn = ZHS_STN;
        // Events traced up to this point stay out of the tests' counts.
        mark = h->mark();
    }
    // Plays the current step, where the scene would have it played, until the step moves on.
    bool playStep() { return player->Play_Step() || (ADD_FAILURE() << player->Stuck(), false); }
    // Dereferences the aim unchecked, so call it only while the scene has something to aim at.
    Vec2 aim() const { return *wash->Guide_Aim(); }
    static double timeOf(const engine::Json& e) { return e["t"].get<double>(); }

    // Stays negative until the parent has gone on.
    double resumedAt = -1;
    Zoom_HairSalon* wash = nullptr;
    Setting_Panel* stn = nullptr;
};

TEST_F(ZoomHairSalonTest, PushedOverItsParentItIsPlayedToItsEndAndThePausedParentGoesOnOneAndAHalfSecondsAfterThePop) {
    EXPECT_FALSE(IS_Print);
    ASSERT_TRUE(playUntil(3));
    const double rinsed = h->engine().now();  // the step moves on 0.2 s after the last rinse
    // The pop is due 7 s after the last step change, so the limit of 8 s leaves a second to spare.
    ASSERT_TRUE(waitFor([&] { return Running<Wash_Parent>() != nullptr; }, 8));
    const auto pops = h->events("scene", mark);
    ASSERT_FALSE(pops.empty());
    EXPECT_EQ(pops.back()["op"], "pop");
    const double popped = timeOf(pops.back());
    EXPECT_NEAR(popped - rinsed, 7, 0.05);
    // If the sound never played, the -1 makes the check below fail: with a pop at 17 s the
    // difference would be 18, not 1.8.
    double burst = -1;
    for (const auto& e : h->events("sound", mark))
        if (e["file"] == "Phase_complete.mp3") burst = timeOf(e);
    EXPECT_NEAR(popped - burst, 1.8, 0.02);
    // No level end, no analytics: the wash is a sub-scene.
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_EQ(ZHS_STN, nullptr);
    EXPECT_EQ(ZHS_Hand, nullptr);
    // Just longer than the parent's 1.5 s delay, so its stamp has been written by the next check.
    h->wait(1.6);
    EXPECT_NEAR(resumedAt - popped, 1.5, 0.02);
}

TEST_F(ZoomHairSalonTest, TheBottlePoursSevenDropsAndTheShampooSpreadsToFullSize) {
    // Sliding in, the bottle is not taken.
    h->wait(1.2);
    // The position is read in mid-slide, and the tap lands on the bottle itself: it is refused
    // because of the moment, not because it missed.
    const Vec2 sliding = worldOf(wash->Shampoo_Bottle);
    ASSERT_GT(sliding.x, 600);
    h->tap(sliding.x, sliding.y);
    EXPECT_FALSE(wash->Tool_Busy);
    ASSERT_TRUE(waitForHint(1));
    EXPECT_EQ(hint().points.front(), (Vec2{532, 135}));
    ASSERT_TRUE(playStep());
    int drops = 0;
    for (const auto& e : h->events("sound", mark)) drops += e["file"] == "Drop_SFX.mp3" ? 1 : 0;
    EXPECT_EQ(drops, 7);
    EXPECT_FLOAT_EQ(wash->Shampoo_Liquid->getScale(), 1);
    EXPECT_EQ(wash->Tool_Step, 1);
}

TEST_F(ZoomHairSalonTest, TheBareHandRubsAnywhereOneSpotAMoveAndIsParkedOffScreenWhenLifted) {
    ASSERT_TRUE(playUntil(1));
    ASSERT_TRUE(waitForHint(2));
    size_t at = h->mark();
    h->down(100, 300);
    EXPECT_TRUE(wash->Tool_Busy);
    EXPECT_EQ(wash->Active_Tool->getImageName(), "ZHS_Hand.png");
    // The hand jumps to the finger wherever the press lands, with no need to hit a tool first.
    EXPECT_EQ(wash->Active_Tool->getPosition(), (Vec2{100, 300}));
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    EXPECT_TRUE(stn->Setting_Btn->isVisible());
    h->up(100, 300);
    EXPECT_EQ(wash->Active_Tool->getPosition(), (Vec2{100000000, 100000000}));
    EXPECT_FALSE(h->played("Tool_Exit.mp3", at));

    h->wait(0.6);  // the bar has come in
    h->down(120, 320);
    EXPECT_EQ(wash->Active_Tool->getPosition(), (Vec2{120, 320}));
    const Vec2 first = aim();
    h->move(first.x, first.y);
    EXPECT_EQ(wash->Rub_Count, 1);
    EXPECT_TRUE(wash->Foam_Spot[1]->isVisible());
    // While the bar grows no spot comes, even under the hand.
    const Vec2 second = aim();
    // The aim was read again after the first spot, so this move does reach the next one; only the
    // growing bar holds the count at 1.
    h->move(second.x, second.y);
    EXPECT_EQ(wash->Rub_Count, 1);
    h->frames(7);
    // The finger is still down and almost where it was, so what lets the second spot come is the
    // seven frames of waiting, not a new press.
    h->move(second.x + 1, second.y);
    EXPECT_EQ(wash->Rub_Count, 2);
    h->up(second.x, second.y);
    // Goes on from the two spots already rubbed and does the rest of the step.
    ASSERT_TRUE(playStep());
    EXPECT_EQ(wash->Shampoo_Liquid->getOpacity(), 5);
    for (int i = 1; i <= Zoom_HairSalon::kSpots; ++i) EXPECT_TRUE(wash->Foam_Spot[i]->isVisible()) << i;
}

TEST_F(ZoomHairSalonTest, TheShowerShutsTheEyesOnceAndEachReleaseRestartsTheIdleLoopsWithoutStackingThem) {
    ASSERT_TRUE(playUntil(2));
    ASSERT_TRUE(waitForHint(3));
    const Vec2 grip = hint().points.front();
    Character_Rig& rig = wash->Rig;
    // Three presses and releases within one step: the first shows the eyes being shut, the later
    // ones show whether a restart adds a second loop to one still running.
    for (int i = 0; i < 3; ++i) {
        h->down(grip.x, grip.y);
        ASSERT_TRUE(wash->Tool_Busy);
        // Shut the first time only; the blink goes on under the later ones.
        EXPECT_EQ(rig.Character_Eyeblink->getNumberOfRunningActions(), i == 0 ? 0 : 1);
        EXPECT_GT(rig.Character_Face->getNumberOfRunningActions(), 0);
        h->wait(0.6);
        h->up(grip.x, grip.y);
        h->wait(0.5);
    }
    // Exactly one action on each part means its loop was restarted once; a stacked loop would make
    // the count 2 or more.
    for (engine::Node* part :
         {static_cast<engine::Node*>(rig.Character_Body), static_cast<engine::Node*>(rig.Character_Tail),
          static_cast<engine::Node*>(rig.Character_Ear), static_cast<engine::Node*>(rig.Character_Eyebrow),
          static_cast<engine::Node*>(rig.Character_Eyeblink)})
        EXPECT_EQ(part->getNumberOfRunningActions(), 1);
    // The face rocks on to the end of the scene.
    EXPECT_EQ(rig.Character_Face->getNumberOfRunningActions(), 1);
    // Counting actions does not show how they move the tail, so its widest swing to either side is
    // also measured, frame by frame.
    float widest = 0;
    for (int i = 0; i < 240; ++i) {
        h->frames(1);
        widest = std::max(widest, std::abs(rig.Character_Tail->getRotation()));
    }
    EXPECT_LE(widest, 45.5f);

    ASSERT_TRUE(playStep());
    EXPECT_EQ(wash->Wet_Overlay->getOpacity(), 250);
    for (int i = 1; i <= Zoom_HairSalon::kSpots; ++i) {
        EXPECT_EQ(wash->Foam_Spot[i]->getTag(), 1) << i;
        EXPECT_TRUE(wash->Water_Drop[i]->isVisible()) << i;
    }
}

TEST_F(ZoomHairSalonTest, APopupOpenedAfterTheLastRinseDoesNotLeaveTheParentDeafWhenTheWashPops) {
    ASSERT_TRUE(playUntil(3));
    // Falls between the last rinse and the pop, while the wash is still on screen and its settings
    // button can be tapped.
    h->wait(1);
    tapNode(stn->Setting_Btn);
    h->wait(0.6);
    ASSERT_TRUE(PopupOpen);
    ASSERT_TRUE(waitFor([&] { return Running<Wash_Parent>() != nullptr; }, 8));
    // The flag is read after the wash has gone: left set, it would still report an open popup to
    // the parent.
    EXPECT_FALSE(PopupOpen);
}

}  // namespace
