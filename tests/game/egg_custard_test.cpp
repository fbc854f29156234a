#include "kitchen_fixture.h"
#include "scenes/kitchen/eggcusted_view.h"

namespace {

using engine::Vec2;

class EggCustardTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Push_Over_Parent(Eggcusted_View::createScene);
        view = Play_Until_Running<Eggcusted_View>();
        ASSERT_NE(view, nullptr);
    }
    void pickUp() { pickUpAtTheHint(view); }

    Eggcusted_View* view = nullptr;
};

TEST_F(EggCustardTest, PushedOverItsParentItCooksTheCustardAndPopsAfterWhichTheParentGoesOn1_3sLater) {
    ASSERT_TRUE(Play_Back_To_Parent());
    // The overlay of the sub-scene logs nothing.
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_FALSE(IS_Print);
    const double pop = lastTime("scene", "Kitchen_Parent", mark);
    ASSERT_GT(pop, 0);
    EXPECT_NEAR(pop - lastTime("sound", "Tap_Button.mp3", mark), 4.5, 0.02);  // from the fan-off tap
    h->wait(1.35);
    EXPECT_NEAR(resumedAt - pop, 1.3, 0.02);
    // The oven and the fan each switched on and off, with a short buzz every time.
    EXPECT_EQ(vibrations(mark), 4);
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(EggCustardTest, EveryItemEndsInTheStateItsStepLeavesIt) {
    const auto* v = view;
    ASSERT_TRUE(playUntil(14));  // the last step is done; the scene still stands
    for (const engine::Sprite* thumb : {v->Egg_Thumb, v->Water_Jug_Thumb, v->Salt_Thumb, v->Spoon_Thumb})
        EXPECT_EQ(thumb->getTag(), 1);
    EXPECT_EQ(v->Mixing_Bowl->getTag(), 2);
    EXPECT_EQ(v->Oven_Door->getTag(), 3);
    EXPECT_EQ(v->Oven_Switch->getTag(), 2);
    EXPECT_EQ(v->Fan_Switch->getTag(), 2);
    EXPECT_EQ(v->Bowl_Spoon->getOpacity(), 254);
    EXPECT_EQ(v->Bowl_Mixture->getImageName(), "EGV_Bowel_Mixture_2.png");
    EXPECT_EQ(v->Bowl_Mixture->getOpacity(), 255);
    EXPECT_EQ(v->Bowl_Egg->getOpacity(), 0);
    EXPECT_EQ(v->Bowl_Steam->getOpacity(), 0);
}

// The egg counts over the bowl by its middle, the jug by its lower-left corner with a test width of
// its right edge's x, so that a jug far to the left still counts. Held, a thing is moved from point to
// point: each move is tested where it lands; the last point of a row counts.
TEST_F(EggCustardTest, AHeldThingCountsOverTheBowlByTheRectanglesOfItsStep) {
    struct Row {
        int step;
        std::vector<Vec2> missing;
        Vec2 counts;
    };
    const Row rows[] = {
        {0, {{311.5f, 629}, {261, 478.5f}, {261, 679.5f}}, {311, 479}},
        // The held jug (200 x 180, hung at 0.9 of its width): its corner is the finger less (180, 90).
        {1, {{185, 690}, {491.5f, 690}, {300, 598.5f}, {300, 769.5f}}, {186, 599}},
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
        h->move(row.counts.x, row.counts.y);
        h->frames(1);
        EXPECT_FALSE(view->Tool_Busy);
        h->up(row.counts.x, row.counts.y);
    }
}

TEST_F(EggCustardTest, TheEggWaitsUntilItHasArrivedButTheSpoonCanBeTakenWhileItStillSlidesIn) {
    h->wait(2.1 + 0.5);  // the plate and the egg are on their way
    ASSERT_EQ(view->Tool_Step, 0);
    ASSERT_GT(view->Egg_Thumb->getNumberOfRunningActions(), 0);
    Vec2 p = at(view->Egg_Thumb);
    h->tap(p.x, p.y);
    EXPECT_FALSE(view->Tool_Busy);
    ASSERT_TRUE(playUntil(3));
    waitFor([&] { return view->Spoon_Thumb->isVisible() && at(view->Spoon_Thumb).x < 560; }, 3);
    ASSERT_GT(view->Spoon_Thumb->getNumberOfRunningActions(), 0);
    p = at(view->Spoon_Thumb);
    h->down(p.x, p.y);
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_EQ(view->Active_Tool->getImageName(), "EGV_Use_Spoon.png");
}

TEST_F(EggCustardTest, StirringTicksAtMostEveryTenthOfASecondKeepsTheSpoonInTheBowlAndWorksUnderAPopup) {
    ASSERT_TRUE(playUntil(4));
    ASSERT_TRUE(waitForHint());
    const engine::ProgressTimer* bar = view->Progress_Bar;
    // A fast drag: a move every frame, 40 points each.
    size_t at0 = h->mark();
    h->down(300, 620);
    for (int i = 0; i < 60; ++i) {
        h->move(i % 2 ? 260.0f : 300.0f, i % 2 ? 640.0f : 600.0f);
        h->frames(1);
        const Vec2 spoon = view->Bowl_Spoon->getPosition();
        ASSERT_TRUE(spoon.x >= 89 && spoon.x <= 221 && spoon.y >= 132 && spoon.y <= 145) << spoon.x << "," << spoon.y;
    }
    const int ticks = static_cast<int>(std::lround(bar->getPercentage() / (100.0 / 51)));
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 11);  // a second of stirring
    int filer = 0;
    for (const auto& s : h->soundsPlayed(at0)) filer += s == "Nail_Filer.mp3";
    EXPECT_LE(filer, 7);  // once in 0.16 s at most
    EXPECT_EQ(view->Bowl_Egg->getOpacity(), 255 - 5 * ticks);
    // Lifting the finger stops the sound and keeps what was stirred.
    const unsigned stirring = view->Tool_Sound_Id;
    at0 = h->mark();
    h->up(300, 600);
    bool stopped = false;
    for (const auto& e : h->events("sound-stop", at0)) stopped |= e["id"] == stirring;
    EXPECT_TRUE(stopped);
    const float kept = bar->getPercentage();
    h->wait(1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), kept);
    // Under the exit popup the stirring goes on, and the stroke after the 51st tick finishes it.
    h->back();
    ASSERT_TRUE(PopupOpen);
    h->down(300, 620);
    for (int i = 0; i < 600 && view->Bowl_Spoon->getOpacity() == 255; ++i) {
        h->move(i % 2 ? 260.0f : 300.0f, 620);
        h->frames(1);
    }
    EXPECT_EQ(view->Bowl_Spoon->getOpacity(), 254);
    EXPECT_NEAR(bar->getPercentage(), 100, 0.01);
    EXPECT_EQ(view->Bowl_Egg->getOpacity(), 0);
    EXPECT_EQ(view->Bowl_Mixture->getOpacity(), 255);
}

TEST_F(EggCustardTest, TheOvenGoesOnOnceItsSteamOutlivesItAndAHotBowlLetGoGoesBackIntoTheOven) {
    ASSERT_TRUE(playUntil(8));
    ASSERT_TRUE(waitForHint());
    const Vec2 onOff = hint().points.front();
    size_t t0 = h->mark();
    h->tap(onOff.x, onOff.y);
    EXPECT_TRUE(h->played("mixer on off.mp3", t0));
    h->wait(1);
    h->tap(onOff.x, onOff.y);  // on already
    EXPECT_EQ(vibrations(t0), 1);
    h->wait(3.1);
    EXPECT_TRUE(h->played("oven_ready.mp3", t0));
    EXPECT_EQ(view->Oven_Bowl->getImageName(), "EGV_Ovan_Bowel_2.png");

    ASSERT_TRUE(playUntil(9));
    ASSERT_TRUE(waitForHint());
    t0 = h->mark();
    h->tap(onOff.x, onOff.y);
    EXPECT_EQ(view->Oven->getNumberOfRunningActions(), 0);
    EXPECT_GT(view->Oven_Steam->getNumberOfRunningActions(), 0);
    bool ovenStopped = false;
    for (const auto& e : h->events("sound-stop", t0)) ovenStopped |= e["id"] == view->Oven_Sound_Id;
    EXPECT_TRUE(ovenStopped);

    ASSERT_TRUE(playUntil(11));
    pickUp();
    EXPECT_FALSE(view->Oven_Steam->isVisible());
    glide({164, 594}, {120, 300});
    t0 = h->mark();
    h->up(120, 300);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", t0));
    h->wait(0.45);
    EXPECT_FALSE(view->Oven_Steam->isVisible());
    h->wait(0.1);
    EXPECT_TRUE(view->Oven_Steam->isVisible());
    EXPECT_TRUE(view->Oven_Bowl->isVisible());
    const Vec2 home = at(view->Oven_Bowl);
    const Vec2 tool = view->convertToWorldSpace(view->Active_Tool->getPosition());
    EXPECT_NEAR(tool.x, home.x, 0.01);
    EXPECT_NEAR(tool.y, home.y, 0.01);
    EXPECT_EQ(view->Mixing_Bowl->getTag(), 1);
}

}  // namespace
