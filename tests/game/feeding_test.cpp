/*
 * Plays the feeding through simulated touches and checks scene switches, dish states, timing and
 * the puppy's rig. A test starts the activity from the level screen, directly, or by showing its
 * scene, then attach picks up the running view. playUntil lets the shared player work forward to a
 * wanted Tool_Step, through the kitchens if need be, and feed drags one dish by hand. The view
 * stays the same object while kitchens run above it, so its fields can be read after they pop.
 * Event checks start at a mark, which keeps earlier sounds and scenes out of the counts.
 */
#include "kitchen_fixture.h"
#include "scenes/kitchen/puppy_eating_view.h"

namespace {

using engine::Vec2;

// Where feed lets the dish arrive. It lies inside the box x 206 to 306, y 509 to 559 in which the
// rig test expects every puppy's mouth, so moving the mouth means checking both.
constexpr Vec2 kMouth{269, 513};

class FeedingTest : public KitchenTest {
protected:
    void startFromLevelScreen() {
        Start_Level(6);
        attach();
    }
    void startDirect() {
        Start_Direct(6);
        attach();
    }
    // Reads the scene running now, so it has to follow the start of that scene, and again each
    // time a test shows a new one.
    void attach() {
        view = Running<PuppyEating_View>();
        ASSERT_NE(view, nullptr);
    }
    // Plays (through the kitchens too) until the feeding runs again and has reached `step`.
    bool playUntil(int step) {
        // The cap ends a play that keeps taking steps without ever reaching the wanted one; the
        // caller then gets false.
        for (int i = 0; i < 300; ++i) {
            // Both conditions are needed: with a kitchen on top, the view keeps its Tool_Step but
            // isn't the running scene.
            if (Running<PuppyEating_View>() == view && view->Tool_Step >= step) return true;
            // The comma operator records the failure first and then yields false, so the caller's
            // ASSERT_TRUE stops the test as well.
            if (!player->Play_Step()) return ADD_FAILURE() << player->Stuck() << " in " << h->sceneName(), false;
        }
        return false;
    }
    // Takes a dish from the table to the puppy's mouth; true once it is eaten there.
    bool feed(const engine::Sprite* dish) {
        const Vec2 from = at(dish);
        h->down(from.x, from.y);
        h->frames(1);
        // Tool_Busy is still false if the touch picked nothing up, and dragging on would prove
        // nothing.
        if (!view->Tool_Busy) return false;
        // The condition ends the drag once the held dish is taken, and the finger is lifted at the
        // point that was reached.
        const Vec2 p = glide(from, kMouth, 15, [&] { return !view->Tool_Busy; });
        h->up(p.x, p.y);
        h->frames(1);
        // Tag -1 marks a table dish not yet eaten. The custard bowl already has tag 1 when it is
        // served, so for it the freed tool decides.
        return !view->Tool_Busy && dish->getTag() != -1;
    }

    PuppyEating_View* view = nullptr;
};

TEST_F(FeedingTest, PlayedFromTheLevelScreenThroughBothKitchensToTheLevelCompletePopup) {
    startFromLevelScreen();
    EXPECT_EQ(view->Food_Index, 1);
    ASSERT_TRUE(player->Play_To_The_End()) << player->Stuck() << " in " << h->sceneName();
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(PETV_STN->LC_Shown, 1);

    struct Switch {
        const char *op, *name, *transition;
        double duration;
    };
    // The milkshake takes two scenes, but the second replaces the first, so a single pop leads
    // back to the feeding.
    const Switch expected[] = {
        {"push", "Eggcusted_View", "fade-tiled-top-right", 0.5},
        {"pop", "PuppyEating_View", "none", 0},
        {"push", "Juice_Making_View", "fade-tiled-top-right", 0.5},
        {"replace", "Juice_Making1_View", "fade", 0.5},
        {"pop", "PuppyEating_View", "none", 0},
    };
    const auto scenes = h->events("scene", mark);
    // Must stop the test on a mismatch, because the loop indexes expected by the number of logged
    // scenes.
    ASSERT_EQ(scenes.size(), std::size(expected));
    for (size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scenes[i]["op"], expected[i].op);
        EXPECT_EQ(scenes[i]["name"], expected[i].name);
        EXPECT_EQ(scenes[i]["transition"], expected[i].transition);
        EXPECT_EQ(scenes[i]["duration"], expected[i].duration);
    }
    // The bowl's tap pushes its kitchen half a second later.
    double tap = -1;
    // Only the first tap counts: once tap is set, later taps with the same sound can't overwrite
    // it.
    for (const auto& e : h->events("sound", mark))
        if (tap < 0 && e["file"] == "Tap_Button.mp3") tap = e["t"].get<double>();
    EXPECT_NEAR(scenes[0]["t"].get<double>() - tap, 0.5, 0.02);

    // The level's end is logged once; the kitchens log nothing.
    int ends = 0;
    for (const auto& e : h->events("analytics", mark)) {
        const std::string name = e["name"];
        // The size test has to come first: with a name of three letters, size() - 4 would wrap
        // round to a huge number and substr would throw.
        if (name.size() > 4 && name.substr(name.size() - 4) == "_End") {
            ++ends;
            EXPECT_EQ(name, "PuppyEating_View_End");
        }
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Direction, 1);
    EXPECT_TRUE(IS_Print);
    EXPECT_EQ(view->Custard_Bowl->getTag(), 2);
    EXPECT_EQ(view->Milkshake_Glass->getTag(), 2);
    for (const engine::Sprite* item : view->Food_Item) EXPECT_EQ(item->getTag(), 1);
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(FeedingTest, TheFeedingGoesOn1_3sAfterEachKitchenPopsWithTheDishMade) {
    startDirect();
    ASSERT_TRUE(playUntil(1));
    const double pop = lastTime("scene", "PuppyEating_View", mark);
    ASSERT_GT(pop, 0);
    double bark = -1;
    for (const auto& e : h->events("sound", mark)) {
        const std::string file = e["file"];
        // Takes the first bark after the pop; rfind with position 0 tests for a prefix, so any
        // DogSound_ file matches. With no bark the value stays -1 and the 1.3 s check fails.
        if (e["t"].get<double>() > pop && file.rfind("DogSound_", 0) == 0 && bark < 0) bark = e["t"].get<double>();
    }
    EXPECT_NEAR(bark - pop, 1.3, 0.02);
    EXPECT_FLOAT_EQ(view->Bowl_Mixture->getScale(), 1);
    EXPECT_EQ(view->Custard_Bowl->getTag(), 1);

    ASSERT_TRUE(playUntil(3));
    EXPECT_FLOAT_EQ(view->Milkshake_Fill->getPercentage(), 100);
    EXPECT_EQ(view->Milkshake_Glass->getTag(), 1);
    EXPECT_TRUE(IS_Print);
}

TEST_F(FeedingTest, ATapOnTheBowlWhileItsKitchenIsOnItsWayPushesOnlyOnce) {
    startDirect();
    ASSERT_TRUE(waitForHint(2));
    const Vec2 bowl = hint().points.front();
    h->tap(bowl.x, bowl.y);
    // Six frames are about 0.1 s, well inside the half second between the tap and the push, so the
    // second tap lands while the push is pending.
    h->frames(6);
    h->tap(bowl.x, bowl.y);
    // Long enough for a second push to show up too, if the second tap had started one.
    h->wait(1);
    EXPECT_EQ(h->events("scene", mark).size(), 1u);
}

TEST_F(FeedingTest, TheDishesAreEatenInAnyOrderAndADishLetGoGoesBackToItsOwnPlace) {
    startDirect();
    ASSERT_TRUE(playUntil(4));
    ASSERT_TRUE(waitForHint());
    EXPECT_EQ(hint().points.front(), at(view->Food_Item[0]));

    // The fourth dish let go away from the mouth flies back to its own place.
    const Vec2 fourth = at(view->Food_Item[3]);
    h->down(fourth.x, fourth.y);
    h->frames(1);
    ASSERT_TRUE(view->Tool_Busy);
    // Food_Index counts from 1 and Food_Item from 0, so Food_Item[3] gives 4.
    EXPECT_EQ(view->Food_Index, 4);
    glide(fourth, {600, 800}, 5);
    size_t t0 = h->mark();
    h->up(600, 800);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", t0));
    h->wait(0.55);
    EXPECT_TRUE(view->Food_Item[3]->isVisible());
    EXPECT_EQ(view->convertToWorldSpace(view->Active_Tool->getPosition()), fourth);

    // Numbers count from 1. The fourth dish comes last so that it can serve as the one left on the
    // table. The hint must then show dish 1 after 3, dish 2 after 1, still 2 after 5, and 4 after
    // 2.
    for (const int i : {3, 1, 5, 2, 4}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(waitForHint());
        ASSERT_TRUE(feed(view->Food_Item[i - 1]));
        // After the last dish nothing is left to touch or to hint at.
        if (i == 4) break;
        // While the puppy eats, the dish left for last stays on the table.
        const Vec2 other = at(view->Food_Item[3]);
        h->frames(30);
        h->down(other.x, other.y);
        h->frames(1);
        EXPECT_FALSE(view->Tool_Busy);
        h->up(other.x, other.y);
        // The hand shows the first dish still on the table again.
        ASSERT_TRUE(waitForHint());
        for (const engine::Sprite* item : view->Food_Item) {
            if (item->getTag() != -1) continue;
            EXPECT_EQ(hint().points.front(), at(item));
            break;
        }
    }
    // The table clears, then the level-complete path: the popup 2 s after the end.
    ASSERT_TRUE(waitFor([&] { return PETV_STN->LC_Shown > 0; }, 8));
    EXPECT_NEAR(now() - lastTime("sound", "Phase_complete.mp3", mark), 2, 0.25);
}

// The puppy stands by its middle, so its mouth is where the dishes are taken.
TEST_F(FeedingTest, EachPuppyStandsWithItsMouthAtTheTargetAndOnlyPuppyTwoMovesItsEyes) {
    struct Row {
        int puppy;
        Vec2 eyeback, eyeball, eyeblink;
    };
    const Row rows[] = {
        {1, {207, 162}, {209, 158}, {209, 168}},
        {2, {205.5f, 151.94f}, {205.5f, 146.5f}, {207.5f, 156.5f}},
        {3, {207, 162}, {209, 158}, {209, 168}},
        {4, {207, 162}, {209, 158}, {209, 168}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.puppy);
        // Set before createScene, since the rig is expected to match the puppy chosen at that
        // moment.
        Character_No = r.puppy;
        show(PuppyEating_View::createScene());
        attach();
        const Character_Rig& rig = view->Rig;
        EXPECT_EQ(rig.Character_Eyeback->getPosition(), r.eyeback);
        EXPECT_EQ(rig.Character_Eyeball->getPosition(), r.eyeball);
        EXPECT_EQ(rig.Character_Eyeblink->getPosition(), r.eyeblink);
        EXPECT_EQ(rig.Character_Eyelash->getPosition(), (Vec2{208, 172}));
        EXPECT_EQ(rig.Character_Tail->getPosition(), (Vec2{208, 146}));
        EXPECT_EQ(rig.Character_Mouth->getImageName(), "BV_Mouth_2_Ch_" + std::to_string(r.puppy) + ".png");
        const Vec2 mouth = at(rig.Character_Mouth);
        // The rectangle is x, y, width, height, so a mouth from 206 to 306 across and 509 to 559
        // up passes.
        EXPECT_TRUE(engine::Rect(206, 509, 100, 50).containsPoint(mouth)) << mouth.x << "," << mouth.y;
        // No eyebrow hop in the feeding.
        EXPECT_EQ(rig.Character_Eyebrow->getNumberOfRunningActions(), 0);
    }
}

// Served at the mouth: the puppy chews for 2.6 s without a sound of its own, drinks the custard down
// in 2 s and barks; the bowl flies back empty.
TEST_F(FeedingTest, TheCustardIsEatenWithASilentChewAndTheDrinkingSoundStopsAfterTwoSeconds) {
    startDirect();
    ASSERT_TRUE(playUntil(1));
    ASSERT_TRUE(waitForHint());
    const size_t t0 = h->mark();
    ASSERT_TRUE(feed(view->Custard_Bowl));
    h->wait(0.35);  // to the mouth
    const engine::Sprite* mouth = view->Rig.Character_Mouth;
    EXPECT_GT(mouth->getNumberOfRunningActions(), 0);
    // 0 stands for no sound found. The id ties the looping start to its stop event further down.
    unsigned drink = 0;
    for (const auto& e : h->events("sound", t0))
        if (e["file"] == "Character_Drink_SFX.mp3" && e["loop"] == true) drink = e["id"];
    ASSERT_NE(drink, 0u);
    // The chew still runs 2.75 s after the dish was served and is over at 3.05 s, which brackets
    // the end of a 2.6 s chew begun during the first 0.35 s.
    h->wait(2.4);
    EXPECT_GT(mouth->getNumberOfRunningActions(), 0);
    h->wait(0.3);
    EXPECT_EQ(mouth->getNumberOfRunningActions(), 0);
    bool stopped = false;
    for (const auto& e : h->events("sound-stop", t0)) stopped |= e["id"] == drink;
    EXPECT_TRUE(stopped);
    int barks = 0;
    for (const auto& s : h->soundsPlayed(t0)) barks += s.rfind("DogSound_", 0) == 0;
    EXPECT_EQ(barks, 1);
    EXPECT_FLOAT_EQ(view->Bowl_Mixture->getScale(), 0);
    EXPECT_EQ(view->Custard_Bowl->getTag(), 2);
}

}  // namespace
