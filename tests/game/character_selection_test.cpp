/*
 * Tests the puppy selection screen by tapping it in simulated time, then checking the game's
 * globals and the recorded trace of sounds, scene switches and Java calls. Tests get the screen
 * from open(), which also stores where its trace begins and when it appeared. Later checks read
 * only what follows such a mark, so a mark must come before the action it covers.
 */
#include <string>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/event_dispatcher.h"
#include "menu_fixture.h"
#include "shell/character_selection.h"

namespace {

class CharacterSelectionTest : public MenuTest {
protected:
    // The mark is taken before the scene is shown, so the first scene event after it is this
    // screen's own.
    Character_Selection* open() {
        since = h->mark();
        show(Character_Selection::createScene());
        shownAt = h->events("scene", since).front()["t"].get<double>();
        return dynamic_cast<Character_Selection*>(h->runningScene()->getChildren().front().get());
    }
    size_t since = 0;
    double shownAt = 0;
};

TEST_F(CharacterSelectionTest, StartingHidesTheAdsKeepsTheMusicAndClearsALeftOverPopupFlag) {
    Selected_Level = 3;
    PopupOpen = true;
    engine::AudioEngine::getInstance()->playBackgroundMusic("BG_Home.mp3", true);
    // Marked after the music starts, so an empty music list below means that opening the screen
    // neither restarted nor stopped it.
    const size_t before = h->mark();
    open();
    EXPECT_EQ(Selected_Level, 0);
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(javaCalls(*h, before), (std::vector<std::string>{"hideBanner()", "rectangleBannerHide()"}));
    EXPECT_TRUE(h->events("music", before).empty());
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(CharacterSelectionTest, PuppiesPopInOneAfterAnotherAndCanBeChosenOnceShown) {
    Character_Selection* screen = open();
    // Subtracts the time open() has already used: if 0.3 s has passed, 0.8 s is left.
    h->wait(1.1 - (h->engine().now() - shownAt));
    std::vector<double> pops;
    for (const auto& e : h->events("sound", since))
        if (e["file"] == "Button_Scale.mp3") pops.push_back(e["t"].get<double>() - shownAt);
    ASSERT_EQ(pops.size(), 3u);
    // The pops are 0.24 s apart, which puts a fourth at 1.22 s, between the two taps below.
    EXPECT_NEAR(pops[0], 0.5, 0.02);
    EXPECT_NEAR(pops[1], 0.74, 0.02);
    EXPECT_NEAR(pops[2], 0.98, 0.02);

    // Puppy 4 is still hidden at 1.1 s, and growing at 1.3 s.
    h->tap(478, 284);
    EXPECT_FALSE(h->played("Sparkle.mp3", since));
    h->wait(0.2);
    EXPECT_TRUE(screen->Puppy_Pick[3]->isVisible());
    EXPECT_LT(screen->Puppy_Pick[3]->getScale(), 1.0f);
    h->tap(478, 284);
    EXPECT_TRUE(h->played("Sparkle.mp3", since));
    EXPECT_EQ(Character_No, 4);
}

TEST_F(CharacterSelectionTest, ATapOnAPuppyChoosesItAndLeadsToTheLevelScreen) {
    const engine::Vec2 puppies[4] = {{163, 709}, {478, 709}, {163, 284}, {478, 284}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Character_Selection* screen = open();
        h->wait(2);
        const size_t tap = h->mark();
        h->tap(puppies[n - 1].x, puppies[n - 1].y);
        EXPECT_EQ(Character_No, n);
        EXPECT_EQ(h->soundsPlayed(tap), (std::vector<std::string>{"Button_Press.mp3", "Sparkle.mp3"}));
        EXPECT_EQ(screen->Pick_Particle->getPosition(), puppies[n - 1]);
        EXPECT_TRUE(screen->Pick_Particle->isActive());

        // One choice only: neither another puppy nor the back key counts now.
        const engine::Vec2 other = puppies[n % 4];
        const size_t after = h->mark();
        // n counts from 1, so index n % 4 is the next puppy, and for n = 4 it wraps to the first.
        h->tap(other.x, other.y);
        h->back();
        EXPECT_EQ(Character_No, n);
        EXPECT_TRUE(h->soundsPlayed(after).empty());
        h->wait(0.95);
        EXPECT_TRUE(h->events("scene", tap).empty());
        h->wait(0.1);
        EXPECT_EQ(lastSwitch(tap), "LevelScreen fade-tiled-down 1");
        // Outlasts the 1 s fade, so the next pass opens its screen with no transition running.
        h->wait(1.1);
    }
}

TEST_F(CharacterSelectionTest, BackButtonAndBackKeyReturnToTheTitleEachInItsOwnWay) {
    Character_Selection* screen = open();
    h->wait(2);
    size_t tap = h->mark();
    h->tap(50, 970);
    EXPECT_TRUE(h->played("Button_Press.mp3", tap));
    EXPECT_FALSE(h->engine().events().isEnabled());
    h->wait(0.35);
    EXPECT_TRUE(h->events("scene", tap).empty());
    h->wait(0.1);
    EXPECT_EQ(lastSwitch(tap), "MainScreen fade-tiled-down 0.3");
    EXPECT_EQ(screen->Back_Item->getScale(), 1.0f);

    h->wait(0.4);
    open();
    h->wait(2);
    tap = h->mark();
    h->back();
    // The key switches within a frame, while the button needed over 0.35 s.
    h->frames(1);
    EXPECT_EQ(h->logLines(tap).front(), "Key with keycode 6 released");
    EXPECT_EQ(lastSwitch(tap), "MainScreen fade-tiled-top-right 0.5");
}

TEST_F(CharacterSelectionTest, OnATallWindowTheScreenIsRaisedAndStillTappable) {
    restart({1080, 2340});
    Character_Selection* screen = open();
    // The figures fit a 640 by 1136 design: the window is 1386.67 units tall, 250.67 extra, half
    // is 125.33, and 0.8 of that is 100.27.
    const double h8 = 0.8 * static_cast<double>(New_Max_Gap_HEIGHT);
    EXPECT_NEAR(h8, 100.27, 0.01);
    EXPECT_EQ(screen->Puppy_Pick[0]->getPosition(), (engine::Vec2{163, static_cast<float>(709 + h8)}));
    EXPECT_EQ(screen->Back_Menu->getPosition(), (engine::Vec2{50, static_cast<float>(970 + h8)}));
    h->wait(2);
    tapNode(screen->Puppy_Pick[2]);
    EXPECT_EQ(Character_No, 3);
}

}  // namespace
