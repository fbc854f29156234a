/*
 * Runs the level screen in the harness on simulated time and checks it through touches, the back
 * key, recorded sounds, scene events and the globals shared with the menus. A test sets the slot
 * order and the ad delays first, then opens the screen, because the screen is judged by what those
 * globals held when it was created. Most tests wait out the opening input lock, take a mark, act,
 * and look only at events after that mark.
 */
#include <string>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/event_dispatcher.h"
#include "menu_fixture.h"
#include "shell/level_screen.h"

namespace {

class LevelScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        order({1, 2, 3, 4, 5, 6, 7, 8, 9});
        // No interstitial unless a test asks for one.
        Full_AD_Delay = 1000;
        Banner_AD_Delay = 1000;
    }
    // Slots count from 1: order({3, 1, 2}) puts level 3 in slot 1, level 1 in slot 2 and level 2
    // in slot 3. A shorter list leaves the later entries as they were, so only the total tells
    // that those slots are unused.
    static void order(const std::vector<int>& levels) {
        Total_Show_Lvl = static_cast<int>(levels.size());
        for (size_t k = 0; k < levels.size(); ++k) Show_Lvl_Thumb[k + 1] = levels[k];
    }
    // The mark is taken before the scene is shown, so the scene's own start event falls after it.
    // The returned layer belongs to the running scene, so don't use it after a switch.
    LevelScreen* open() {
        since = h->mark();
        show(LevelScreen::createScene());
        return dynamic_cast<LevelScreen*>(h->runningScene()->getChildren().front().get());
    }
    // Opens the screen and waits out its 3 s of no input.
    LevelScreen* openReady() {
        LevelScreen* screen = open();
        h->wait(3.05);
        return screen;
    }
    // Taps need world coordinates, while a node's position is relative to its parent.
    engine::Vec2 drawnAt(const engine::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    size_t since = 0;
};

TEST_F(LevelScreenTest, TheConfiguredLevelsFillTheSlotsInOrder) {
    for (engine::Size window : {engine::Size{640, 1136}, engine::Size{1080, 2340}}) {
        SCOPED_TRACE(window.height);
        restart(window);
        order({3, 1, 2});
        LevelScreen* screen = openReady();
        // The taller window scales to 640 by 1386.67, which is 250.67 more than 1136. Half of that
        // is 125.33, and 0.8 of it gives the 100.27 expected below.
        const float g = static_cast<float>(0.8 * static_cast<double>(New_Max_Gap_HEIGHT));
        EXPECT_NEAR(g, window.height == 1136 ? 0 : 100.27f, 0.01);
        EXPECT_EQ(screen->Level_Thumb[3]->getPosition(), (engine::Vec2{113, 802 + g}));
        EXPECT_EQ(screen->Level_Thumb[1]->getPosition(), (engine::Vec2{318, 802 + g}));
        EXPECT_EQ(screen->Level_Thumb[2]->getPosition(), (engine::Vec2{528, 802 + g}));
        for (int n = 4; n <= 9; ++n) EXPECT_FALSE(screen->Level_Thumb[n]->isVisible()) << n;

        // Tapped where it is drawn, the thumbnail in slot 2 starts level 1.
        const engine::Vec2 at = drawnAt(screen->Level_Thumb[1]);
        h->tap(at.x, at.y);
        EXPECT_EQ(Selected_Level, 1);
        EXPECT_EQ(Click_LVL, 2);
    }
}

TEST_F(LevelScreenTest, OrdersTheButtonsCannotShowLeaveTheirSlotsEmpty) {
    // 12, 0 and -3 are outside 1 to 9, and level 4 comes twice. The later entry wins, so level 4
    // sits in slot 5 and slot 3 stays empty.
    order({12, 0, 4, -3, 4});
    LevelScreen* screen = openReady();
    EXPECT_EQ(screen->Level_Thumb[4]->getPosition(), screen->Slot_Position[5]);
    EXPECT_EQ(screen->Level_Slot[4], 5);
    for (int n : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_FALSE(screen->Level_Thumb[n]->isVisible()) << n;
}

TEST_F(LevelScreenTest, NothingReactsForTheFirstThreeSeconds) {
    LevelScreen* screen = open();
    for (double at : {0.5, 1.5, 2.9}) {
        // Waits until `at` seconds after the scene's start event, not `at` seconds more, so time
        // spent on earlier taps doesn't push the next try past the 3 s limit.
        h->wait(at - (h->engine().now() - h->events("scene", since).front()["t"].get<double>()));
        const size_t tap = h->mark();
        h->tap(113, 802);
        h->tap(50, 970);
        h->back();
        EXPECT_TRUE(h->soundsPlayed(tap).empty()) << at;
        EXPECT_TRUE(h->logLines(tap).empty()) << at;
        EXPECT_FALSE(screen->Back_Menu->isEnabled());
    }
    h->wait(0.2);
    const size_t tap = h->mark();
    h->tap(113, 802);
    EXPECT_TRUE(h->played("Sparkle.mp3", tap));
}

TEST_F(LevelScreenTest, EachLevelStartsWithItsFadeOrAfterAnInterstitialAtOnce) {
    struct Case {
        int level;
        const char* scene;
        const char* transition;
    };
    const Case cases[] = {{1, "Bath_View", "fade-tiled-top-right"},    {2, "Doctor_View", "fade-tiled-up"},
                          {3, "HairSalon", "fade-tiled-top-right"},    {4, "Massage_View", "fade-tiled-up"},
                          {5, "Dressup_View", "fade-tiled-down"},      {6, "PuppyEating_View", "fade-tiled-top-right"},
                          {7, "HomeMaking", "fade-tiled-bottom-left"}, {8, "ToyRoom_View", "fade-tiled-bottom-left"},
                          {9, "Play_View", "fade-tiled-down"}};
    for (bool interstitial : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + (interstitial ? " after an interstitial" : ""));
            IS_FULL_AD = interstitial;
            // A value well above zero makes the reset visible. The check below allows up to 0.1
            // because the counter may run on for some frames afterwards.
            Full_Ad_CNT = 5;
            LevelScreen* screen = openReady();
            const size_t tap = h->mark();
            tapNode(screen->Level_Thumb[c.level]);
            EXPECT_TRUE(h->played("Sparkle.mp3", tap));
            EXPECT_EQ(screen->Select_Particle->getPosition(), screen->Level_Thumb[c.level]->getPosition());
            for (int n = 1; n <= 9; ++n) {
                EXPECT_FALSE(screen->Level_Thumb[n]->isEnabled());
                EXPECT_EQ(screen->Level_Thumb[n]->getRotation(), 0);
            }
            // Brackets the delay between tap and switch: nothing at 1.15 s, the new scene by 1.25
            // s.
            h->wait(1.15);
            EXPECT_TRUE(h->events("scene", tap).empty());
            h->wait(0.1);
            // The last number is the fade's length: 1 s normally, 0 after an interstitial.
            EXPECT_EQ(lastSwitch(tap), std::string(c.scene) + " " + c.transition + (interstitial ? " 0" : " 1"));
            EXPECT_EQ(calledJava("interstitialAd", tap), interstitial);
            if (interstitial) {
                EXPECT_FALSE(IS_FULL_AD);
                EXPECT_LT(Full_Ad_CNT, 0.1f);
            }
            // Lets the 1 s fade end before the next case opens the screen again.
            h->wait(1.1);
        }
    }
}

TEST_F(LevelScreenTest, OnlyTheFirstOfTwoQuickTapsStartsALevelAndATouchLeavingTheThumbStartsNone) {
    LevelScreen* screen = openReady();
    const engine::Vec2 first = drawnAt(screen->Level_Thumb[1]);
    const engine::Vec2 second = drawnAt(screen->Level_Thumb[5]);
    const size_t leaving = h->mark();
    h->down(first.x, first.y);
    h->move(first.x, first.y - 400);
    h->up(first.x, first.y - 400);
    // Longer than the start delay of about 1.2 s, so a level started by mistake would show up
    // here.
    h->wait(2);
    EXPECT_TRUE(h->events("scene", leaving).empty());
    EXPECT_FALSE(h->played("Sparkle.mp3", leaving));

    const size_t tap = h->mark();
    h->tap(first.x, first.y);
    h->wait(0.1);
    h->tap(second.x, second.y);
    h->wait(1.5);
    EXPECT_EQ(Selected_Level, 1);
    // Asserted, not just expected, because the next line indexes the first event.
    ASSERT_EQ(h->events("scene", tap).size(), 1u);
    EXPECT_EQ(h->events("scene", tap)[0]["name"], "Bath_View");
}

TEST_F(LevelScreenTest, WithoutRemoteDelaysBothAdFlagsAreSetOnTheFirstFrame) {
    Full_AD_Delay = 0;
    Banner_AD_Delay = 0;
    open();
    EXPECT_TRUE(IS_FULL_AD);
    EXPECT_TRUE(IS_BANNER_AD);

    // With delays the counters count frame time.
    IS_FULL_AD = IS_BANNER_AD = false;
    Full_Ad_CNT = Banner_Ad_CNT = 0;
    Full_AD_Delay = 2;
    Banner_AD_Delay = 4;
    // At 60 frames a second, 119 frames are 1.98 s, just short of the 2 s delay, and two more make
    // 2.02 s. The 2.1 s wait further down brings the banner's counter past 4 s.
    h->frames(119);
    EXPECT_FALSE(IS_FULL_AD);
    h->frames(2);
    EXPECT_TRUE(IS_FULL_AD);
    EXPECT_FALSE(IS_BANNER_AD);
    h->wait(2.1);
    EXPECT_TRUE(IS_BANNER_AD);
}

TEST_F(LevelScreenTest, TheWobbleKeepsGoingEvenWhenItPicksHiddenThumbnails) {
    order({5});
    LevelScreen* screen = open();
    // Counts all nine thumbnails, hidden ones too, since a round may pick only hidden ones while
    // level 5 alone is shown.
    auto busy = [&] {
        int n = 0;
        for (int level = 1; level <= 9; ++level) n += screen->Level_Thumb[level]->getNumberOfRunningActions() > 0;
        return n;
    };
    h->wait(0.55);
    EXPECT_EQ(busy(), 0);
    // Each round lasts 2.5 s, so the samples fall at about 0.85, 3.35, 5.85 s and so on, each
    // while a wobble is under way.
    for (int round = 0; round < 8; ++round) {
        h->wait(0.3);
        EXPECT_GT(busy(), 0) << round;
        h->wait(2.2);
    }
    // A tap stops it for good.
    tapNode(screen->Level_Thumb[5]);
    h->wait(0.25);
    for (int n = 1; n <= 9; ++n) {
        // The tapped thumbnail is left out, so actions the tap itself starts on it don't count.
        if (n == 5) continue;
        EXPECT_EQ(screen->Level_Thumb[n]->getNumberOfRunningActions(), 0) << n;
    }
}

TEST_F(LevelScreenTest, BackButtonAndBackKeyReturnToThePuppySelection) {
    LevelScreen* screen = openReady();
    size_t tap = h->mark();
    h->tap(50, 970);
    EXPECT_TRUE(h->played("Button_Press.mp3", tap));
    EXPECT_FALSE(screen->Back_Menu->isEnabled());
    h->wait(0.35);
    EXPECT_TRUE(h->events("scene", tap).empty());
    h->wait(0.1);
    EXPECT_EQ(lastSwitch(tap), "Character_Selection fade-tiled-bottom-left 0.3");

    // Outlasts the 0.3 s fade, so the second half starts from a settled scene.
    h->wait(0.5);
    openReady();
    tap = h->mark();
    h->back();
    // The key switches within one frame, unlike the button, which takes about 0.4 s and uses
    // another fade.
    h->frames(1);
    EXPECT_EQ(h->logLines(tap).front(), "Key with keycode 6 released");
    EXPECT_EQ(lastSwitch(tap), "Character_Selection fade-tiled-up 0.5");
}

TEST_F(LevelScreenTest, StartingClearsALeftOverPopupFlag) {
    // Both globals start with values a previous scene could have left, so the checks fail unless
    // opening the screen resets them.
    PopupOpen = true;
    Selected_Level = 4;
    open();
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(Selected_Level, 0);
}

}  // namespace
