#include "kitchen_fixture.h"
#include "scenes/massage/massage_oil_making2_view.h"
#include "scenes/massage/massage_oil_making2_view1.h"
#include "scenes/massage/massage_oil_making2_view2.h"

namespace {

using engine::Vec2;

// The second massage oil's three scenes, each pushed over a small parent as the massage pushes the
// first of them: the mixer, the stove and the straining.
class OilRecipe2Test : public KitchenTest {
protected:
    template <class L>
    L* Push() {
        Push_Over_Parent(&L::createScene);
        return Play_Until_Running<L>();
    }
    // When the scene came in (the push at the start, or the replace that brought it).
    double cameAt(const std::string& scene) const { return lastTime("scene", scene); }
    int count(const std::string& file, size_t since) const {
        int n = 0;
        for (const auto& played : h->soundsPlayed(since)) n += played == file;
        return n;
    }
    // Presses where the current hint starts: the step's thing is picked up.
    void pickUpAtHint(const Kitchen_View* view) {
        ASSERT_TRUE(waitForHint());
        const Vec2 p = hint().points.front();
        h->down(p.x, p.y);
        h->frames(1);
        ASSERT_TRUE(view->Tool_Busy);
        finger = p;
    }
    // Moves the finger in one move so that the centre of `held`'s box comes to `centre`.
    void bringCentreTo(const engine::Node* held, Vec2 centre) {
        const engine::Rect box = held->getBoundingBox();
        finger = finger + (centre - Vec2{box.midX(), box.midY()});
        h->move(finger.x, finger.y);
        h->frames(1);
    }
    void lift() {
        h->up(finger.x, finger.y);
        h->frames(1);
    }

    Vec2 finger{0, 0};
};

// --- the mixer

TEST_F(OilRecipe2Test, MixerPlayedThroughItGivesWayToTheStove3_5sAfterTheSwitchIsOff) {
    auto* view = Push<MassageOilMaking2_View>();
    ASSERT_NE(view, nullptr);
    const double pushed = cameAt("MassageOilMaking2_View");
    // The mixer still slides in: its cap does not come off.
    h->wait(1.5);
    h->tap(333, 836);
    h->frames(1);
    EXPECT_EQ(view->Jug_Cap->getTag(), -1);
    ASSERT_TRUE(waitForHint());
    EXPECT_NEAR(now() - pushed, 2.1, 0.02);
    EXPECT_NEAR(at(view->Mixer).x, 348, 0.01);

    ASSERT_TRUE(playUntil(8));
    EXPECT_EQ(view->Mixer_Switch->getTag(), 2);
    EXPECT_EQ(view->Loose_Cap->getTag(), 1);
    EXPECT_TRUE(view->Jug_Cap->isVisible());
    for (const engine::Sprite* thumb : {view->Leaf_Thumb, view->Kiwi_Thumb, view->Olivira_Thumb, view->GG_Thumb}) {
        EXPECT_EQ(thumb->getTag(), 1);
        EXPECT_EQ(thumb->getImageName(), "MOMV_MiniBowel_Blank.png");
    }
    // Each ingredient settled inside the jug.
    for (const engine::Sprite* layer : {view->Jug_Leaf, view->Jug_Kiwi, view->Jug_Olivira, view->Jug_GG}) {
        EXPECT_EQ(layer->getTag(), 1);
        EXPECT_NEAR(layer->getPositionY(), 306.5, 0.01);
    }
    ASSERT_TRUE(waitFor([&] { return h->sceneName() == "MassageOilMaking2_View1"; }, 5));
    const auto scenes = h->events("scene", mark);
    const auto& replace = scenes.back();
    EXPECT_EQ(replace["op"], "replace");
    EXPECT_EQ(replace["transition"], "fade");
    EXPECT_EQ(replace["duration"], 0.5);
    EXPECT_NEAR(replace["t"].get<double>() - lastTime("sound", "mixer on off.mp3", mark), 3.5, 0.02);
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_TRUE(h->missingAssets().empty());
}

// Only the step's bowl answers; one let go away from the jug flies home and its hint comes back half a
// second later; one that pours is let go at once, so the lift sends nothing back, and it comes home
// empty and cannot be taken again.
TEST_F(OilRecipe2Test, MixerBowlsGoInTheirOrderOnceEach) {
    auto* view = Push<MassageOilMaking2_View>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(playUntil(1));
    ASSERT_TRUE(waitForHint());
    const Vec2 kiwi = at(view->Kiwi_Thumb);
    h->tap(kiwi.x, kiwi.y);
    h->frames(1);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_TRUE(view->Kiwi_Thumb->isVisible());

    pickUpAtHint(view);
    EXPECT_TRUE(view->Bowl_Leaf->isVisible());
    EXPECT_TRUE(view->Bowl_Front->isVisible());
    EXPECT_FALSE(view->Bowl_Kiwi->isVisible());
    bringCentreTo(view->Active_Tool, {200, 600});
    lift();
    const double released = now();
    EXPECT_EQ(view->Tool_Step, 1);
    ASSERT_TRUE(waitForHint());
    EXPECT_NEAR(now() - released, 0.5, 0.02);

    pickUpAtHint(view);
    const size_t before = h->mark();
    bringCentreTo(view->Active_Tool, {300, 800});
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_EQ(view->Jug_Leaf->getTag(), 1);
    EXPECT_EQ(view->Leaf_Thumb->getTag(), 1);
    bringCentreTo(view->Active_Tool, {100, 300});
    lift();
    EXPECT_EQ(count("Tool_Exit.mp3", before), 0);
    h->wait(2.05);
    EXPECT_EQ(count("Tool_Exit.mp3", before), 1);
    EXPECT_EQ(count("MV_Item_Drop.mp3", before), 1);
    EXPECT_EQ(view->Leaf_Thumb->getImageName(), "MOMV_MiniBowel_Blank.png");
    h->wait(0.6);
    ASSERT_EQ(view->Tool_Step, 2);
    const Vec2 leaf = at(view->Leaf_Thumb);
    h->down(leaf.x, leaf.y);
    h->frames(1);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(leaf.x, leaf.y);
}

// The loose cap waits for the bowls to be gone; the switch answers once to switch on, not at all
// while the mixer runs its 5 s, and once to switch off.
TEST_F(OilRecipe2Test, MixerCapAndSwitchAnswerOnlyWhenDue) {
    auto* view = Push<MassageOilMaking2_View>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(playUntil(5));
    const Vec2 cap = at(view->Loose_Cap);
    h->tap(cap.x, cap.y);
    h->frames(1);
    EXPECT_EQ(view->Loose_Cap->getTag(), -1);

    ASSERT_TRUE(playUntil(6));
    ASSERT_TRUE(waitForHint());
    const size_t before = h->mark();
    const Vec2 knob = at(view->Mixer_Switch);
    h->tap(knob.x, knob.y);
    h->frames(1);
    ASSERT_EQ(view->Mixer_Switch->getTag(), 1);
    EXPECT_EQ(view->Mixer_Switch->getImageName(), "MOMV_Mixer_On.png");
    EXPECT_EQ(view->Mixer_Light->getImageName(), "MOMV_Mixer_OnLight.png");
    const auto loops = h->events("sound", before);
    unsigned hum = 0;
    for (const auto& e : loops)
        if (e["file"] == "Mixture.mp3" && e["loop"] == true) hum = e["id"].get<unsigned>();
    ASSERT_NE(hum, 0u);
    for (int i = 0; i < 4; ++i) {
        h->wait(1);
        h->tap(knob.x, knob.y);
        h->frames(1);
        EXPECT_EQ(view->Mixer_Switch->getTag(), 1);
    }
    // The ingredients have blended into the mixture, which cycles through its frames.
    EXPECT_EQ(view->Jug_Leaf->getOpacity(), 0);
    EXPECT_EQ(view->Jug_GG->getOpacity(), 0);
    EXPECT_EQ(view->Jug_Mixing->getOpacity(), 255);
    EXPECT_GT(view->Jug_Mixing->getNumberOfRunningActions(), 0);
    ASSERT_TRUE(waitFor([&] { return view->Tool_Step == 7; }, 1.5));
    h->wait(0.1);
    h->tap(knob.x, knob.y);
    h->frames(1);
    EXPECT_EQ(view->Mixer_Switch->getTag(), 2);
    bool stopped = false;
    for (const auto& e : h->events("sound-stop", before)) stopped |= e["id"].get<unsigned>() == hum;
    EXPECT_TRUE(stopped);
    EXPECT_EQ(view->Jug_Mixing->getImageName(), "MOMV_Mixer_Jug_Mixing_Anim_4.png");
    EXPECT_EQ(view->Mixer->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->Mixer->getScaleX(), 1);
    EXPECT_EQ(view->Mixer->getScaleY(), 1);
    EXPECT_EQ(view->Mixer_Switch->getImageName(), "MOMV_Mixer_Off.png");
}

// --- the straining

TEST_F(OilRecipe2Test, StrainingPlayedThroughItPopsBackToTheParent4sAfterTheTabletIsIn) {
    auto* view = Push<MassageOilMaking2_View2>();
    ASSERT_NE(view, nullptr);
    const double pushed = cameAt("MassageOilMaking2_View2");
    ASSERT_TRUE(waitForHint(4));
    EXPECT_NEAR(now() - pushed, 3.2, 0.02);
    ASSERT_TRUE(playUntil(4));
    EXPECT_FALSE(view->Bowl_Net->isVisible());
    for (const engine::Sprite* layer : {view->Bowl_Green_Mixture, view->Bowl_Custer_Mixture, view->Bowl_Tablet_Oil})
        EXPECT_EQ(layer->getScale(), 1);
    EXPECT_EQ(view->Pan_Mixture->getScale(), 0);
    EXPECT_EQ(view->Big_Bowl->getLocalZOrder(), 1);
    const double lastCall = lastTime("sound", "Tool_Exit.mp3", mark);
    ASSERT_TRUE(Play_Back_To_Parent());
    const double pop = lastTime("scene", "Kitchen_Parent", mark);
    EXPECT_NEAR(pop - lastCall, 4.0, 0.02);
    h->wait(1.35);
    EXPECT_NEAR(resumedAt - pop, 1.3, 0.02);
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_TRUE(h->missingAssets().empty());
}

// Each drop counts where its square, from the middle of what is held, meets the bowl's opening:
// the net's square lies 30 points further left, the pan's and the tablet's are 100 points wide,
// and squares that only touch the opening count.
TEST_F(OilRecipe2Test, StrainingDropsCountWhereTheirSquaresMeetTheBowl) {
    auto* view = Push<MassageOilMaking2_View2>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(playUntil(0));
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {310, 490});
    EXPECT_EQ(view->Net_Thumb->getTag(), -1);
    bringCentreTo(view->Active_Tool, {260, 490});
    EXPECT_EQ(view->Net_Thumb->getTag(), 1);
    EXPECT_TRUE(view->Bowl_Net->isVisible());
    lift();

    ASSERT_TRUE(playUntil(1));
    pickUpAtHint(view);
    // The pan itself snaps to the finger by its anchor and passes under its stream.
    EXPECT_EQ(view->Pan_Back->getPosition(), finger);
    EXPECT_EQ(view->Pan_Back->getLocalZOrder(), 2);
    EXPECT_EQ(view->Pan_Flow->getLocalZOrder(), 3);
    bringCentreTo(view->Pan_Back, {330, 540});
    EXPECT_EQ(view->Pan_Back->getTag(), -1);
    bringCentreTo(view->Pan_Back, {150, 400});
    EXPECT_EQ(view->Pan_Back->getTag(), 1);
    lift();

    ASSERT_TRUE(playUntil(2));
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {175, 437});
    EXPECT_EQ(view->Bowl_Custer_Mixture->getTag(), 1);
    EXPECT_EQ(view->Custer_Oil_Thumb->getTag(), 1);
    lift();

    // The pack stays while a tablet is carried; one let go beside the bowl goes back onto it.
    ASSERT_TRUE(playUntil(3));
    pickUpAtHint(view);
    EXPECT_TRUE(view->Tablet_Thumb->isVisible());
    bringCentreTo(view->Active_Tool, {400, 600});
    lift();
    EXPECT_EQ(view->Tablet_Thumb->getTag(), -1);
    h->wait(0.55);
    EXPECT_FALSE(view->Active_Tool->isVisible());
    EXPECT_TRUE(view->Tablet_Thumb->isVisible());
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {130, 390});
    EXPECT_EQ(view->Tablet_Thumb->getTag(), 1);
    lift();
    ASSERT_TRUE(Play_Back_To_Parent());
}

// --- the stove

TEST_F(OilRecipe2Test, StovePlayedThroughItGivesWayToTheStraining3sAfterTheStoveIsOut) {
    auto* view = Push<MassageOilMaking2_View1>();
    ASSERT_NE(view, nullptr);
    const double pushed = cameAt("MassageOilMaking2_View1");
    // The stove still slides in: the knob does not answer.
    h->wait(1.5);
    h->tap(316, 443);
    h->frames(1);
    EXPECT_EQ(view->Stove_Knob->getTag(), -1);
    ASSERT_TRUE(waitForHint(2));
    EXPECT_NEAR(now() - pushed, 2.9, 0.02);

    ASSERT_TRUE(playUntil(3));
    // The jug poured its mixed oil and came back empty.
    EXPECT_EQ(view->Pan_Mixer_Oil->getScale(), 1);
    EXPECT_EQ(view->Pan_Coconut_Oil->getScale(), 1);
    EXPECT_FALSE(view->Jug_Thumb_Oil->isVisible());
    EXPECT_EQ(view->Jug_Thumb->getTag(), 1);
    EXPECT_EQ(count("syruf_pour.mp3", mark), 1);
    EXPECT_EQ(count("Drop_Effets.mp3", mark), 4);

    // No hint and no knob while the clock runs.
    ASSERT_TRUE(playUntil(6));
    h->wait(3);
    h->tap(316, 443);
    h->frames(1);
    EXPECT_EQ(view->Stove_Knob->getTag(), 1);
    int hinted = 0;
    for (int i = 0; i < 60 * 12 && view->Tool_Step == 6; ++i) {
        hinted += hint().kind != Hint_Gesture::Kind::None;
        h->frames(1);
    }
    EXPECT_EQ(hinted, 0);
    ASSERT_EQ(view->Tool_Step, 7);
    for (const engine::Sprite* layer :
         {view->Pan_Coconut_Oil, view->Pan_Mixer_Oil, view->Pan_Item1, view->Pan_Item2, view->Pan_Item3})
        EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(view->Pan_Green_Mixing->getOpacity(), 255);
    for (const engine::Sprite* thumb : {view->Item1_Thumb, view->Item2_Thumb, view->Item3_Thumb})
        EXPECT_EQ(thumb->getImageName(), "MOMV21_Bowel_Blank.png");

    ASSERT_TRUE(playUntil(8));
    ASSERT_TRUE(waitFor([&] { return h->sceneName() == "MassageOilMaking2_View2"; }, 4));
    const auto replace = h->events("scene", mark).back();
    EXPECT_EQ(replace["op"], "replace");
    EXPECT_EQ(replace["transition"], "fade");
    EXPECT_EQ(replace["duration"], 0.5);
    EXPECT_NEAR(replace["t"].get<double>() - lastTime("sound", "Stove_On_Off.mp3", mark), 3.0, 0.02);
    EXPECT_EQ(vibrations(mark), 2);
    EXPECT_TRUE(h->missingAssets().empty());
}

// The drop counts where the square from the middle of the held thing meets the pan: touching its
// corner is enough, one point beyond its right edge is not. The jug is held by its spout end.
TEST_F(OilRecipe2Test, StoveDropsCountWhereTheirSquaresMeetThePan) {
    auto* view = Push<MassageOilMaking2_View1>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(playUntil(1));
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {374.5f, 600});
    EXPECT_EQ(view->Pan_Coconut_Oil->getTag(), -1);
    bringCentreTo(view->Active_Tool, {186, 505});
    EXPECT_EQ(view->Pan_Coconut_Oil->getTag(), 1);
    lift();

    ASSERT_TRUE(playUntil(2));
    pickUpAtHint(view);
    EXPECT_EQ(view->Active_Tool->getScale(), 0.8f);
    const engine::Rect box = view->Active_Tool->getBoundingBox();
    EXPECT_NEAR(box.midX() - finger.x, -0.4f * view->Active_Tool->getContentSize().width, 0.01);
    EXPECT_TRUE(view->Jug_Oil->isVisible());
    EXPECT_TRUE(view->Jug_Cap->isVisible());
    lift();
    h->wait(0.6);
    EXPECT_TRUE(view->Jug_Thumb->isVisible());
    EXPECT_EQ(view->Tool_Step, 2);
    ASSERT_TRUE(playUntil(3));
}

// The whole recipe from the mixer back to the parent, scene after scene.
TEST_F(OilRecipe2Test, TheRecipeRunsFromTheMixerThroughTheStoveAndTheStrainingBackToTheParent) {
    ASSERT_NE(Push<MassageOilMaking2_View>(), nullptr);
    ASSERT_TRUE(Play_Back_To_Parent());
    std::vector<std::string> path;
    for (const auto& e : h->events("scene", mark))
        path.push_back(e["op"].get<std::string>() + " " + e["name"].get<std::string>());
    EXPECT_EQ(path, (std::vector<std::string>{"replace MassageOilMaking2_View1", "replace MassageOilMaking2_View2",
                                              "pop Kitchen_Parent"}));
    EXPECT_TRUE(h->missingAssets().empty());
}

}  // namespace
