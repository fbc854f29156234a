#include "kitchen_fixture.h"
#include "scenes/massage/massage_view.h"

namespace {

using engine::Vec2;

class MassageTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Start_Level(4);
        view = Running<Massage_View>();
        ASSERT_NE(view, nullptr);
    }
    // Plays the massage, and the recipes it pushes on the way, until it is back at `step`.
    bool playUntil(int step) {
        for (int i = 0; i < 400 && (view->Tool_Step < step || h->sceneName() != "Massage_View"); ++i) {
            if (!player->Play_Step()) return ADD_FAILURE() << player->Stuck() << " in " << h->sceneName(), false;
        }
        return view->Tool_Step == step;
    }
    // Waits for the step's hint, with nothing on the way, and puts a finger where it starts.
    void pressHint() {
        const Play_Guide* guide = view;
        const auto still = [&] {
            return view->Slider_Back->getNumberOfRunningActions() == 0 &&
                   view->Tool_Panel->getNumberOfRunningActions() == 0 && !guide->Guide_Settling();
        };
        ASSERT_TRUE(waitFor([&] { return hint().kind != Hint_Gesture::Kind::None && still(); }, 5));
        const Vec2 p = hint().points.front();
        h->down(p.x, p.y);
        h->frames(1);
    }
    // Moves the finger to and fro between `a` and `b`, giving the bar time to fill after each move,
    // until `done` holds; returns the number of moves.
    int strokes(Vec2 a, Vec2 b, const std::function<bool()>& done, int most = 80) {
        int n = 0;
        while (n < most && !done()) {
            const Vec2 p = n % 2 ? a : b;
            h->move(p.x, p.y);
            h->frames(1);
            ++n;
            h->wait(0.25);
        }
        return n;
    }
    float bar() const { return view->Progress_Bar->getPercentage(); }
    void tapAt(const engine::Node* n) {
        const Vec2 p = at(n);
        h->tap(p.x, p.y);
        h->frames(2);
    }

    Massage_View* view = nullptr;
};

TEST_F(MassageTest, PlayedFromTheLevelScreenThroughBothRecipesToTheLevelCompletePopup) {
    ASSERT_TRUE(player->Play_To_The_End()) << player->Stuck() << " in " << h->sceneName();
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(MV_STN->LC_Shown, 1);
    struct Switch {
        const char* op;
        const char* name;
        const char* transition;
    };
    // Recipe 1 in its two scenes, then recipe 2 in its three, each back to the massage.
    const Switch expected[] = {{"push", "MassageOilMaking1_View", "fade-tiled-top-right"},
                               {"replace", "MassageOilMaking1_View1", "fade"},
                               {"pop", "Massage_View", "none"},
                               {"push", "MassageOilMaking2_View", "fade-tiled-top-right"},
                               {"replace", "MassageOilMaking2_View1", "fade"},
                               {"replace", "MassageOilMaking2_View2", "fade"},
                               {"pop", "Massage_View", "none"}};
    const auto scenes = h->events("scene", mark);
    ASSERT_EQ(scenes.size(), std::size(expected));
    for (size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scenes[i]["op"], expected[i].op);
        EXPECT_EQ(scenes[i]["name"], expected[i].name);
        EXPECT_EQ(scenes[i]["transition"], expected[i].transition);
    }
    // The recipes cleared the flag; the massage set it again, so its end is logged.
    bool ended = false;
    for (const auto& e : h->events("analytics", mark)) ended |= e["name"] == "Massage_View_End";
    EXPECT_TRUE(ended);
    EXPECT_EQ(view->Bone_In_Mouth->getTag(), 1);
    EXPECT_TRUE(view->Bone_In_Mouth->isVisible());
    EXPECT_TRUE(h->missingAssets().empty());
}

// Step 0: only the first bowl answers, once; the massage waits under its recipe and takes the full
// bowl 1.5 s after the pop, step 1 half a second after that.
TEST_F(MassageTest, TheFirstBowlPushesItsRecipeOnceAndComesBackFull) {
    ASSERT_TRUE(waitForHint());
    EXPECT_EQ(hint().points.front(), Vec2(199, 100));
    tapAt(view->Oil2_Bowl_Thumb);
    EXPECT_EQ(view->Oil2_Bowl_Thumb->getTag(), -1);
    tapAt(view->Oil1_Bowl_Thumb);
    tapAt(view->Oil1_Bowl_Thumb);
    h->wait(1);
    const auto pushes = h->events("scene", mark);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["name"], "MassageOilMaking1_View");
    EXPECT_EQ(pushes[0]["duration"], 0.5);

    while (h->sceneName() != "Massage_View") ASSERT_TRUE(player->Play_Step()) << player->Stuck();
    const double pop = lastTime("scene", "Massage_View", mark);
    EXPECT_EQ(view->Tool_Step, 0);
    ASSERT_TRUE(waitFor([&] { return view->Oil1_Bowl_Thumb->getImageName() == "MV_Tool1_1_Thumb.png"; }, 3));
    EXPECT_NEAR(now() - pop, 1.5, 0.05);
    EXPECT_TRUE(IS_Print);
    ASSERT_TRUE(waitFor([&] { return view->Tool_Step == 1; }, 1));
    EXPECT_NEAR(now() - pop, 2.0, 0.05);
    // Poured, the bowl is empty again.
    ASSERT_TRUE(playUntil(2));
    EXPECT_EQ(view->Oil1_Bowl_Thumb->getTag(), 2);
    EXPECT_EQ(view->Oil1_Bowl_Thumb->getImageName(), "MV_Tool1_Thumb.png");
    EXPECT_FLOAT_EQ(view->Oil1_Layer->getScale(), 1);
}

// The settings popup opened as the bowl is tapped, before its recipe comes over the massage, still
// stands when the recipe pops back: the massage takes no touch under it until it is closed.
TEST_F(MassageTest, APopupOpenedJustBeforeTheRecipeIsPushedStillHoldsTheMassageAfterThePop) {
    ASSERT_TRUE(waitForHint());
    tapAt(view->Oil1_Bowl_Thumb);
    tapNode(MV_STN->Setting_Btn);
    h->frames(1);
    ASSERT_TRUE(PopupOpen);
    ASSERT_TRUE(waitFor([&] { return h->sceneName() == "MassageOilMaking1_View"; }, 2));
    h->frames(1);
    // The recipe takes touches: the massage's popup waits below with the massage.
    EXPECT_FALSE(PopupOpen);
    while (h->sceneName() != "Massage_View") ASSERT_TRUE(player->Play_Step()) << player->Stuck();
    h->frames(1);
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(MV_STN->Setting_Open, 1);
    ASSERT_TRUE(waitFor([&] { return view->Tool_Step == 1; }, 3));
    const Vec2 bowl = at(view->Oil1_Bowl_Thumb);
    h->down(bowl.x, bowl.y);
    h->frames(1);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(bowl.x, bowl.y);
    h->wait(0.6);  // the popup ends its scale-in, frozen while the recipe ran
    tapNode(MV_STN->Close_Btn);
    h->wait(1);
    EXPECT_FALSE(PopupOpen);
    h->down(bowl.x, bowl.y);
    h->frames(1);
    EXPECT_TRUE(view->Tool_Busy);
    h->up(bowl.x, bowl.y);
}

// Each rub takes 5 off the layer a stroke: 51 strokes (not 50) rub it in and fill the bar exactly;
// the ice pack fills it in 17 moves and ends its step on the move after.
TEST_F(MassageTest, FiftyOneStrokesRubALayerInAndSeventeenMovesOfTheIcePackFillTheBar) {
    ASSERT_TRUE(playUntil(2));
    pressHint();
    ASSERT_EQ(view->Slider_Button->getTag(), 1);
    const int rubs = strokes({580, 300}, {580, 450}, [&] { return view->Oil1_Layer->getOpacity() == 0; });
    EXPECT_EQ(rubs, 51);
    EXPECT_FLOAT_EQ(bar(), 100);
    h->up(580, 450);
    h->wait(1);
    EXPECT_EQ(view->Tool_Step, 3);

    ASSERT_TRUE(playUntil(6));
    pressHint();
    ASSERT_TRUE(view->Tool_Busy);
    const int moves = strokes({320, 470}, {350, 470}, [&] { return bar() >= 100; });
    EXPECT_EQ(moves, 17);
    EXPECT_FLOAT_EQ(bar(), 100);
    EXPECT_TRUE(view->Tool_Busy);
    h->move(330, 470);
    h->frames(1);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_EQ(view->Oil2_Layer->getTag(), 2);
    h->up(330, 470);
    h->wait(0.6);
    EXPECT_EQ(view->Tool_Step, 7);
}

// A tool counts only over its own spot: the ice pack and the head brush fill nothing elsewhere, the
// bone counts only at the mouth, and the second bowl waits for its turn.
TEST_F(MassageTest, ToolsAwayFromTheirSpotAndBowlsOutOfTurnDoNothing) {
    ASSERT_TRUE(playUntil(1));
    tapAt(view->Oil2_Bowl_Thumb);
    EXPECT_FALSE(view->Tool_Busy);

    const struct {
        int step;
        Vec2 away;
    } rows[] = {{6, {330, 800}}, {8, {330, 470}}, {12, {330, 470}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        ASSERT_TRUE(playUntil(row.step));
        pressHint();
        ASSERT_TRUE(view->Tool_Busy);
        const float before = bar();
        strokes(
            row.away, row.away + Vec2{20, 0}, [] { return false; }, 6);
        EXPECT_FLOAT_EQ(bar(), before);
        EXPECT_TRUE(view->Tool_Busy);
        EXPECT_EQ(view->Tool_Step, row.step);
        h->up(row.away.x, row.away.y);
        h->wait(0.6);
    }
}

// The knob stays on its slider wherever the finger goes; under the overlay's popup it rubs nothing.
TEST_F(MassageTest, TheKnobKeepsToItsSliderAndRubsNothingUnderAnOpenPopup) {
    ASSERT_TRUE(playUntil(2));
    pressHint();
    ASSERT_EQ(view->Slider_Button->getTag(), 1);
    for (const auto& [y, knob] : {std::pair{900.0f, 216.0f}, {100.0f, 61.0f}, {400.0f, 131.0f}}) {
        h->move(580, y);
        h->frames(1);
        EXPECT_FLOAT_EQ(view->Slider_Button->getPositionY(), knob) << y;
        h->wait(0.25);
    }
    const auto before = view->Oil1_Layer->getOpacity();
    h->back();
    h->frames(1);
    ASSERT_TRUE(PopupOpen);
    strokes(
        {580, 300}, {580, 450}, [] { return false; }, 6);
    EXPECT_EQ(view->Oil1_Layer->getOpacity(), before);
    h->up(580, 450);
}

}  // namespace
