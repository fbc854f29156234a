#include <algorithm>

#include "kitchen_fixture.h"
#include "scenes/kitchen/juice_making1_view.h"
#include "scenes/kitchen/juice_making_view.h"

namespace {

using engine::Vec2;

// The milkshake making and, after it, the serving, pushed over a small parent as the feeding pushes
// them. The guide's step count runs on through the second banana (7 more) and the second strawberry
// (12 more in all): the first banana's halves are step 6, the second's 13; the milk is step 25.
class MilkshakeTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Push_Over_Parent(Juice_Making_View::createScene);
        view = Play_Until_Running<Juice_Making_View>();
        ASSERT_NE(view, nullptr);
    }
    // Takes `node` where it is drawn and moves it to `to` in a frame a move, as far as it goes.
    void take(const engine::Node* node, Vec2 to, Vec2 lift = {0, 0}) {
        const Vec2 from = at(node) + lift;
        h->down(from.x, from.y);
        h->frames(1);
        ASSERT_TRUE(view->Tool_Busy);
        glide(from, to, 10);
        h->up(to.x, to.y);
        h->frames(1);
    }

    Juice_Making_View* view = nullptr;
};

TEST_F(MilkshakeTest, ItGivesWayToTheServingWhichPopsAfterWhichTheParentGoesOn1_3sLater) {
    EXPECT_EQ(view->Plate_Banana_Index, 1);
    EXPECT_EQ(view->Banana_Half_Index, 1);
    EXPECT_EQ(view->Plate_Strawberry_Index, 1);
    EXPECT_EQ(view->Strawberry_Half_Index, 1);
    ASSERT_TRUE(Play_Back_To_Parent());
    const auto scenes = h->events("scene", mark);
    ASSERT_GE(scenes.size(), 2u);
    const auto& replace = scenes[scenes.size() - 2];
    EXPECT_EQ(replace["op"], "replace");
    EXPECT_EQ(replace["name"], "Juice_Making1_View");
    EXPECT_EQ(replace["transition"], "fade");
    EXPECT_EQ(replace["duration"], 0.5);
    const double offTap = lastTime("sound", "mixer on off.mp3", mark);
    EXPECT_NEAR(replace["t"].get<double>() - offTap, 3.0, 0.02);
    // The serving: from the drop of the jug to the pop, 7.2 s.
    const double pop = scenes.back()["t"].get<double>();
    EXPECT_EQ(scenes.back()["name"], "Kitchen_Parent");
    EXPECT_NEAR(pop - lastTime("sound", "Put_Sfx.mp3", mark), 7.2, 0.02);
    h->wait(1.35);
    EXPECT_NEAR(resumedAt - pop, 1.3, 0.02);
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_TRUE(h->missingAssets().empty());
}

// The second banana first: its halves go to its own jug slots, both in quick succession. While it
// lies on the board, the other banana stays on the plate.
TEST_F(MilkshakeTest, TheOtherPlateFruitStaysWhileOneLiesOnTheBoardAndTwoQuickHalvesAdvanceOnce) {
    ASSERT_TRUE(playUntil(1));
    ASSERT_TRUE(waitForHint());
    const Vec2 board = view->Board_Banana->getPosition() + Vec2{0, 10};
    take(view->Plate_Banana[1], board);
    ASSERT_EQ(view->Board_Banana->getTag(), 1);
    EXPECT_EQ(view->Plate_Banana_Index, 2);
    // Within the half second before the next step, the plate's other banana.
    const Vec2 other = at(view->Plate_Banana[0]);
    h->down(other.x, other.y);
    h->frames(1);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_TRUE(view->Plate_Banana[0]->isVisible());
    EXPECT_EQ(view->Plate_Banana_Index, 2);
    h->up(other.x, other.y);

    ASSERT_TRUE(playUntil(6));
    ASSERT_TRUE(waitForHint());
    take(view->Board_Banana_Half[1], {318, 845});
    take(view->Board_Banana_Half[0], {318, 845});  // while the first still falls
    EXPECT_EQ(view->Banana_Half_Mark[1][0]->getTag(), 1);
    EXPECT_EQ(view->Banana_Half_Mark[1][1]->getTag(), 1);
    EXPECT_EQ(view->Banana_Half_Mark[0][0]->getTag(), -1);
    EXPECT_EQ(view->Banana_Half_Mark[0][1]->getTag(), -1);
    EXPECT_TRUE(view->Jug_Banana_Half[1][0]->isVisible());
    EXPECT_FALSE(view->Jug_Banana_Half[0][0]->isVisible());
    h->wait(2);
    // Once on to the second banana, not twice.
    EXPECT_EQ(view->Tool_Step, 1);
    EXPECT_EQ(view->Guide_Step(), 8);
    EXPECT_EQ(view->Board_Banana->getImageName(), "JMV_Banana_Use.png");
    ASSERT_TRUE(Play_Back_To_Parent());
}

// A finger put on the strawberry knife while it still moves after the cut holds on into the halves'
// step with nothing in it: it drops no half, and its release sends nothing back.
TEST_F(MilkshakeTest, AFingerOnTheMovingKnifeHoldsNothingIntoTheHalvesStep) {
    ASSERT_TRUE(playUntil(17));  // the first strawberry's cut
    ASSERT_TRUE(waitForHint());
    const Vec2 knife = at(view->Strawberry_Knife);
    h->down(knife.x, knife.y + 20);
    h->frames(1);
    glide(knife + Vec2{0, 20}, knife + Vec2{0, -20}, 5);
    h->up(knife.x, knife.y - 20);
    h->frames(3);
    ASSERT_GT(view->Strawberry_Knife->getNumberOfRunningActions(), 0);
    const Vec2 moving = at(view->Strawberry_Knife);
    h->down(moving.x, moving.y);
    h->frames(1);
    ASSERT_TRUE(view->Tool_Busy);
    h->wait(0.8);
    ASSERT_EQ(view->Tool_Step, 11);
    glide(moving, {318, 845});
    for (const auto& fruit : view->Strawberry_Half_Mark) {
        for (const engine::Sprite* mark : fruit) EXPECT_EQ(mark->getTag(), -1);
    }
    for (const auto& fruit : view->Jug_Strawberry_Half) {
        for (const engine::Sprite* half : fruit) EXPECT_FALSE(half->isVisible());
    }
    const size_t t0 = h->mark();
    h->up(318, 845);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_FALSE(h->played("Tool_Exit.mp3", t0));
    EXPECT_TRUE(view->Board_Strawberry_Half[0]->isVisible());
    EXPECT_TRUE(view->Board_Strawberry_Half[1]->isVisible());
    EXPECT_EQ(view->Board_Strawberry_Half[0]->getPosition(), (Vec2{138, 496}));
    ASSERT_TRUE(Play_Back_To_Parent());
}

// The peel pulses from where it rose; dropped in the middle of a pulse it is whole again, so the
// second banana's peel pulses the same way.
TEST_F(MilkshakeTest, ThePeelDroppedMidPulseIsWholeAgainForTheSecondBanana) {
    ASSERT_TRUE(playUntil(3));
    ASSERT_TRUE(waitForHint());
    const Vec2 peel = at(view->Banana_Peel) + Vec2{0, 10};
    h->down(peel.x, peel.y);
    h->frames(1);
    ASSERT_TRUE(view->Tool_Busy);
    ASSERT_TRUE(waitFor([&] { return view->Banana_Peel->getScale() < 0.95f; }, 1));
    const Vec2 dish = view->Side_Dish->getPosition() + Vec2{0, 10};
    h->move(dish.x, dish.y);
    h->frames(1);
    ASSERT_EQ(view->Banana_Peel->getTag(), 1);
    EXPECT_FLOAT_EQ(view->Banana_Peel->getScale(), 1);
    h->up(dish.x, dish.y);

    ASSERT_TRUE(playUntil(10));  // the second banana's peel
    ASSERT_TRUE(waitForHint());
    float low = 2, high = 0;
    for (int i = 0; i < 45; ++i) {
        h->frames(1);
        low = std::min(low, view->Banana_Peel->getScale());
        high = std::max(high, view->Banana_Peel->getScale());
    }
    EXPECT_NEAR(high, 1, 0.01);
    EXPECT_NEAR(low, 0.92, 0.01);
}

TEST_F(MilkshakeTest, TheMilkRisesInFiveSecondsAndTheMixerRunsUntilItIsSwitchedOff) {
    ASSERT_TRUE(playUntil(25));
    ASSERT_TRUE(waitForHint());
    take(view->Milk_Thumb, {325, 852}, {0, 10});
    ASSERT_EQ(view->Milk_Thumb->getTag(), 1);
    h->wait(0.8);  // to the jug and tipped
    EXPECT_FALSE(view->Active_Tool->isVisible());
    EXPECT_NEAR(view->Milk_Level->getPercentage(), 0, 2);
    h->wait(2.5);
    EXPECT_NEAR(view->Milk_Level->getPercentage(), 50, 2);
    EXPECT_TRUE(view->Milk_Pour->isVisible());
    h->wait(2.55);
    EXPECT_FLOAT_EQ(view->Milk_Level->getPercentage(), 100);
    EXPECT_FALSE(view->Milk_Pour->isVisible());

    ASSERT_TRUE(playUntil(28));
    ASSERT_TRUE(waitForHint());
    const Vec2 onOff = hint().points.front();
    h->tap(onOff.x, onOff.y);
    ASSERT_EQ(view->Mixer_Switch->getTag(), 1);
    h->wait(1);
    size_t t0 = h->mark();
    h->tap(onOff.x, onOff.y);  // too soon to switch off
    EXPECT_FALSE(h->played("Tap_Button.mp3", t0));
    h->wait(20);
    EXPECT_GT(view->Mixer->getNumberOfRunningActions(), 0);
    t0 = h->mark();
    h->tap(onOff.x, onOff.y);
    EXPECT_EQ(view->Mixer_Switch->getTag(), 2);
    EXPECT_FLOAT_EQ(view->Mixer->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(view->Mixer->getScaleY(), 0.8f);
    EXPECT_EQ(view->Mixing_Anim->getImageName(), "JMV_Mixer_Jug_Mixing_Anim_3.png");
    EXPECT_EQ(view->Mixing_Anim->getPosition(), (Vec2{126.25f, 252}));
    bool mixerStopped = false;
    for (const auto& e : h->events("sound-stop", t0)) mixerStopped |= e["id"] == view->Mixer_Sound_Id;
    EXPECT_TRUE(mixerStopped);
}

class ServingTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Push_Over_Parent(Juice_Making1_View::createScene);
        view = Play_Until_Running<Juice_Making1_View>();
        ASSERT_NE(view, nullptr);
    }
    Juice_Making1_View* view = nullptr;
};

TEST_F(ServingTest, TheJugArrivesPoursIntoTheGlassInTwoSecondsAndTheSceneThenPopsBack) {
    h->wait(2.4);  // the jug still slides in
    ASSERT_GT(view->Milkshake_Jug->getNumberOfRunningActions(), 0);
    const Vec2 moving = at(view->Milkshake_Jug);
    h->tap(moving.x, moving.y);
    EXPECT_FALSE(view->Tool_Busy);

    ASSERT_TRUE(waitForHint());
    const Vec2 from = hint().points.front();
    h->down(from.x, from.y);
    h->frames(1);
    ASSERT_TRUE(view->Tool_Busy);
    // The jug hangs from its right-hand middle: its middle is half its width left of the finger.
    const Vec2 over = glide(from, {325 + 90, 635}, 20, [&] { return view->Milkshake_Jug->getTag() == 1; });
    ASSERT_EQ(view->Milkshake_Jug->getTag(), 1);
    const double drop = now();
    h->up(over.x, over.y);
    h->wait(0.75);
    EXPECT_FALSE(view->Pour_Flow->isVisible());
    h->wait(1.05);  // a second into the pour
    EXPECT_TRUE(view->Pour_Flow->isVisible());
    EXPECT_NEAR(view->Milkshake_Fill->getPercentage(), 50, 2);
    h->wait(1.05);
    EXPECT_FLOAT_EQ(view->Milkshake_Fill->getPercentage(), 100);
    EXPECT_FALSE(view->Pour_Flow->isVisible());
    EXPECT_FLOAT_EQ(view->Held_Jug_Milkshake->getScale(), 0);
    EXPECT_EQ(view->Held_Jug_Milkshake->getImageName(), "JMV1_Jug_Milkshake1.png");

    ASSERT_TRUE(Play_Back_To_Parent());
    const double pop = lastTime("scene", "Kitchen_Parent", mark);
    EXPECT_NEAR(pop - drop, 7.2, 0.05);
    h->wait(1.35);
    EXPECT_NEAR(resumedAt - pop, 1.3, 0.02);
    int pours = 0;
    for (const auto& s : h->soundsPlayed(mark)) pours += s == "syruf_pour.mp3";
    EXPECT_EQ(pours, 1);
}

}  // namespace
