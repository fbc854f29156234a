#include "kitchen_fixture.h"
#include "scenes/massage/massage_oil_making1_view.h"
#include "scenes/massage/massage_oil_making1_view1.h"

namespace {

using engine::Vec2;

// The first oil as the massage meets it: the cooking scene pushed over a small parent, which it
// hands over to the pouring scene, which pops back.
class OilRecipe1Test : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Push_Over_Parent(MassageOilMaking1_View::createScene);
        view = Play_Until_Running<MassageOilMaking1_View>();
        ASSERT_NE(view, nullptr);
    }
    void pickUp() { pickUpAtTheHint(view); }
    int count(const std::string& sound, size_t since) const {
        int n = 0;
        for (const auto& file : h->soundsPlayed(since)) n += file == sound;
        return n;
    }

    MassageOilMaking1_View* view = nullptr;
};

TEST_F(OilRecipe1Test, CookedOnTheStoveThenPouredIntoTheBowlItPopsBackToItsParent) {
    const double pushed = lastTime("scene", "MassageOilMaking1_View", 0);
    ASSERT_TRUE(waitForHint());
    // The stove and the pan arrive first; the knob's hint waits for them.
    EXPECT_NEAR(now() - pushed, 2.9, 0.05);
    EXPECT_EQ(hint().points.front(), Vec2(316, 443));

    ASSERT_TRUE(playUntil(9));
    for (const engine::Sprite* thumb : {view->Musterd_Oil_Thumb, view->Custer_Oil_Thumb, view->Coconut_Oil_Thumb,
                                        view->Sesame_Oil_Thumb, view->Item1_Thumb, view->Item2_Thumb})
        EXPECT_EQ(thumb->getTag(), 1);
    EXPECT_EQ(view->Item1_Thumb->getImageName(), "MOMV_Item1_Thumb2.png");
    EXPECT_EQ(view->Item2_Thumb->getImageName(), "MOMV_Item2_Thumb2.png");
    EXPECT_EQ(view->Stove_Knob->getTag(), 2);
    EXPECT_FALSE(view->Stove_Flame->isVisible());
    // Cooked: only the red mixture is left in the pan.
    EXPECT_EQ(view->Pan_Red_Mixing->getOpacity(), 255);
    for (const engine::Sprite* raw : {view->Pan_Musterd_Oil, view->Pan_Custer_Oil, view->Pan_Coconut_Oil,
                                      view->Pan_Sesame_Oil, view->Pan_Item1, view->Pan_Item2})
        EXPECT_EQ(raw->getOpacity(), 0);
    // The fire burnt from the first knob tap to the second.
    unsigned fire = 0;
    for (const auto& e : h->events("sound", mark))
        if (e["file"] == "Fire.mp3") fire = e["id"].get<unsigned>();
    bool fireStopped = false;
    for (const auto& e : h->events("sound-stop", mark)) fireStopped |= e["id"] == fire;
    EXPECT_TRUE(fireStopped);
    const double stoveOut = lastTime("sound", "Stove_On_Off.mp3", mark);

    auto* pouring = Play_Until_Running<MassageOilMaking1_View1>();
    ASSERT_NE(pouring, nullptr);
    EXPECT_NEAR(lastTime("scene", "MassageOilMaking1_View1", mark) - stoveOut, 3.0, 0.05);
    EXPECT_EQ(h->events("scene", mark).back()["transition"], "fade");
    ASSERT_TRUE(player->Play_Until(1)) << player->Stuck();
    EXPECT_EQ(pouring->Pan->getTag(), 1);
    EXPECT_FLOAT_EQ(pouring->Big_Bowl_Mixture->getScale(), 1);
    EXPECT_FALSE(pouring->Red_Flow->isVisible());

    ASSERT_TRUE(Play_Back_To_Parent());
    // Sub-scenes log nothing; the knob buzzed twice.
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_EQ(vibrations(mark), 2);
    EXPECT_TRUE(h->missingAssets().empty());
}

// Only the step's own thing reacts: a later bottle, the first bowl before the oils, the knob before
// the cooking is over.
TEST_F(OilRecipe1Test, ThingsOfLaterStepsAndTheKnobOutOfTurnDoNothing) {
    ASSERT_TRUE(playUntil(1));
    ASSERT_TRUE(waitForHint());
    for (const engine::Sprite* other : {view->Custer_Oil_Thumb, view->Sesame_Oil_Thumb, view->Stove_Knob}) {
        const Vec2 p = at(other);
        h->tap(p.x, p.y);
        h->frames(2);
        EXPECT_FALSE(view->Tool_Busy);
    }
    EXPECT_EQ(view->Stove_Knob->getTag(), 1);
    ASSERT_TRUE(playUntil(7));
    h->wait(2);  // the clock runs
    const Vec2 knob = at(view->Stove_Knob);
    h->tap(knob.x, knob.y);
    h->frames(2);
    EXPECT_EQ(view->Stove_Knob->getTag(), 1);
    EXPECT_EQ(view->Guide_Step(), 7);
}

// A bottle counts over the pan by its middle, which is under the finger; a bowl, held by its foot,
// by the middle of its box, half its height above the finger. The corner (236, 555) of the pan's
// opening is the last point that counts on the left and below, x 374 and y 655 on the right and above.
TEST_F(OilRecipe1Test, AHeldThingCountsOverThePanByTheMiddleOfItsBox) {
    struct Row {
        int step;
        std::vector<Vec2> missing;
        Vec2 counts;
    };
    const Row rows[] = {
        {1, {{185, 600}, {374.5f, 600}, {300, 504}, {300, 655.5f}}, {186, 505}},
        // The held bowl is 132 high.
        {5, {{300, 589.5f}, {185, 500}, {375, 550}}, {374, 589}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        ASSERT_TRUE(playUntil(row.step));
        pickUp();
        for (const Vec2 p : row.missing) {
            h->move(p.x, p.y);
            h->frames(1);
            EXPECT_TRUE(view->Tool_Busy) << p.x << "," << p.y;
        }
        const size_t before = h->mark();
        h->move(row.counts.x, row.counts.y);
        h->frames(1);
        EXPECT_FALSE(view->Tool_Busy);
        EXPECT_TRUE(h->played("Put_Sfx.mp3", before));
        // Lifting the finger now sends nothing back: the tool tips over the pan.
        h->up(row.counts.x, row.counts.y);
        h->frames(1);
        EXPECT_FALSE(h->played("Tool_Exit.mp3", before));
    }
}

TEST_F(OilRecipe1Test, ABottlePoursFourDropsThatFillItsLayerAQuarterEach) {
    ASSERT_TRUE(playUntil(1));
    pickUp();
    const size_t before = h->mark();
    h->move(321, 631);
    h->frames(1);
    ASSERT_FALSE(view->Tool_Busy);
    h->wait(1.2f);  // tipped over the pan, the first drop falling
    EXPECT_EQ(view->Active_Tool->getImageName(), "MOMV_Use_Musterd_Oil2.png");
    h->wait(4);
    EXPECT_EQ(count("Drop_Effets.mp3", before), 4);
    EXPECT_FLOAT_EQ(view->Pan_Musterd_Oil->getScale(), 1);
    EXPECT_EQ(view->Pan_Musterd_Oil->getTag(), 1);
    // Taken again, the mustard bottle does not come up: its layer is full.
    ASSERT_TRUE(playUntil(2));
    const Vec2 used = at(view->Musterd_Oil_Thumb);
    h->down(used.x, used.y);
    h->frames(1);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(used.x, used.y);
}

TEST_F(OilRecipe1Test, ABottleLetGoBeforeThePanFliesHomeAndTheHintComesBackHalfASecondLater) {
    ASSERT_TRUE(playUntil(2));
    pickUp();
    h->move(500, 400);
    h->frames(1);
    const size_t before = h->mark();
    h->up(500, 400);
    h->frames(1);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", before));
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_EQ(view->Custer_Oil_Thumb->getTag(), -1);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    h->wait(0.55);
    EXPECT_NE(hint().kind, Hint_Gesture::Kind::None);
    EXPECT_EQ(view->Guide_Step(), 2);
}

}  // namespace
