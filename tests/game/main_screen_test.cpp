/*
 * Opens the title screen through the menu fixture and checks its set-up, its entrance, its buttons
 * and the back key. Each test calls open, which marks the event log and then shows a new scene, so
 * later checks against the mark cover the building of the scene too. Timing is tested by waiting
 * to just before and just after a moment. Taps go to fixed layout points, so a moved button needs
 * new coordinates here.
 */
#include <string>
#include <vector>

#include "engine/audio_engine.h"
#include "menu_fixture.h"
#include "shell/main_screen.h"
#include "shell/privacy_policy.h"
#include "shell/setting_panel.h"

namespace {

class MainScreenTest : public MenuTest {
protected:
    MainScreen* open() {
        // Marked before the scene is created, so that the Java calls made while building it count
        // as well.
        since = h->mark();
        show(MainScreen::createScene());
        return dynamic_cast<MainScreen*>(h->runningScene()->getChildren().front().get());
    }
    size_t since = 0;
};

TEST_F(MainScreenTest, BuildingReadsTheConfigurationAndSetsUpTheTitle) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        // Stored before open, because the volume is settled while the title is being built. With
        // music off the track is still the current one, only at volume 0.
        h->engine().store().setBoolForKey("MusicOn", music);
        open();
        // The same value makes a later launch return to the title in the loading screen's tests.
        EXPECT_EQ(Selected_Level, -1);
        EXPECT_EQ(Direction, 2);
        EXPECT_FALSE(IS_Print);
        EXPECT_TRUE(h->events("analytics", since).empty());
        // The whole list is compared in order, so an extra, missing or moved call fails, the
        // second hideBanner included.
        EXPECT_EQ(
            javaCalls(*h, since),
            (std::vector<std::string>{"Show_Level_call(0)", "Show_Level_call(2)", "Show_Level_call(3)",
                                      "Show_Level_call(4)", "hideBanner()", "hideBanner()", "rectangleBannerHide()"}));
        EXPECT_EQ(engine::AudioEngine::getInstance()->currentMusic(), "BG_Home.mp3");
        EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), music ? 1.0f : 0.0f);
        EXPECT_EQ(shownLevels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(MainScreenTest, TheEntranceSlidesThePuppiesDropsTheTitleAndPopsTheButtons) {
    MainScreen* title = open();
    h->wait(0.95);
    EXPECT_FALSE(calledJava("ShowAlertAD", since));
    h->wait(0.1);
    EXPECT_TRUE(calledJava("ShowAlertAD", since));
    EXPECT_TRUE(h->played("PanelIn.mp3", since));
    EXPECT_TRUE(h->played("Kennel Garden Song.mp3", since));
    // Brings the time to about 4 s, past the second pop at 2.98 s, so both pops are logged and the
    // nodes are at rest.
    h->wait(3);
    std::vector<double> pops;
    for (const auto& e : h->events("sound", since))
        if (e["file"] == "Button_Scale.mp3")
            pops.push_back(e["t"].get<double>() - h->events("scene", since)[0]["t"].get<double>());
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_NEAR(pops[0], 2.5, 0.03);
    EXPECT_NEAR(pops[1], 2.98, 0.03);
    EXPECT_EQ(title->Title_Puppy_1->getPosition(), (engine::Vec2{96, 279}));
    EXPECT_EQ(title->Title_Puppy_2->getPosition(), (engine::Vec2{527, 277}));
    EXPECT_NEAR(title->Title_Logo->getPositionX(), 320, 0.01);
    EXPECT_TRUE(title->Title_Logo->isVisible());
    EXPECT_EQ(title->Privacy_Btn->getScale(), 1.0f);
}

TEST_F(MainScreenTest, PlayLeadsToThePuppySelectionOnce) {
    MainScreen* title = open();
    // The play button is still a point: before 2 s nothing counts, then only its very centre.
    h->wait(1.9);
    h->tap(320, 200);
    EXPECT_FALSE(h->played("Sparkle.mp3", since));
    h->wait(0.2);
    // One unit off the centre misses, since the button has not begun to grow; the first pop comes
    // only at 2.5 s.
    h->tap(321, 200);
    EXPECT_FALSE(h->played("Sparkle.mp3", since));
    const size_t tap = h->mark();
    h->tap(320, 200);
    EXPECT_TRUE(h->played("Sparkle.mp3", tap));
    EXPECT_EQ(title->Play_Btn->getTag(), 1);
    EXPECT_TRUE(title->Play_Particle->isActive());
    EXPECT_TRUE(calledJava("showIconAd", tap));

    const size_t second = h->mark();
    h->tap(320, 200);
    EXPECT_TRUE(h->soundsPlayed(second).empty());
    // The switch is due about 1.3 s after the tap, between this check at 1.25 s and the next at
    // 1.35 s.
    h->wait(1.25);
    EXPECT_TRUE(h->events("scene", tap).empty());
    h->wait(0.1);
    EXPECT_EQ(lastSwitch(tap), "Character_Selection fade-tiled-up 0.3");
}

TEST_F(MainScreenTest, PrivacyOpensThePolicyAddressOnceASecond) {
    ASSERT_TRUE(Set_Privacy_Policy_URL("https://example.org/kennel/privacy"));
    open();
    // The buttons must have popped in before the tap, the last of them at about 3 s.
    h->wait(3.6);
    const size_t tap = h->mark();
    h->tap(50, 1020);
    EXPECT_TRUE(h->played("Button_Press.mp3", tap));
    h->wait(0.25);
    EXPECT_TRUE(h->events("url", tap).empty());
    h->wait(0.1);
    ASSERT_EQ(h->events("url", tap).size(), 1u);
    EXPECT_EQ(h->events("url", tap)[0]["url"], "https://example.org/kennel/privacy");
    // This tap falls about 0.35 s after the first and is swallowed. The waits of 0.5 s and 0.3 s
    // then bring the total to about 1.15 s, so the next one counts.
    h->tap(50, 1020);
    h->wait(0.5);
    EXPECT_EQ(h->events("url", tap).size(), 1u);
    h->wait(0.3);
    h->tap(50, 1020);
    h->wait(0.5);
    EXPECT_EQ(h->events("url", tap).size(), 2u);

    // Only plain https addresses are taken.
    for (const char* bad : {"http://example.org/p", "https://", "https://exa mple.org", "javascript:alert(1)", ""})
        EXPECT_FALSE(Set_Privacy_Policy_URL(bad)) << bad;
    // A refused address leaves the one accepted earlier in place.
    EXPECT_EQ(Privacy_Policy_URL(), "https://example.org/kennel/privacy");
    // The address is not part of the scene, so it is set again here rather than left at this
    // test's value.
    Set_Privacy_Policy_URL("https://kennelgarden.example/privacy-policy");
}

TEST_F(MainScreenTest, TheBackKeyOpensTheExitPopupWhichBlocksTheTitle) {
    MainScreen* title = open();
    h->wait(3.5);
    h->back();
    h->wait(0.6);
    EXPECT_EQ(MS_STN->Exit_Open, 1);
    EXPECT_TRUE(PopupOpen);
    const size_t tap = h->mark();
    // The same point starts the game when no popup is open; here the button's tag must stay at -1,
    // its value before a press.
    h->tap(320, 200);
    EXPECT_FALSE(h->played("Sparkle.mp3", tap));
    EXPECT_EQ(title->Play_Btn->getTag(), -1);
}

}  // namespace
