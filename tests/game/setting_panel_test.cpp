/*
 * Exercises the overlay that lies over a game scene: its top bar, its settings, exit and
 * level-complete popups, its banner calls and the pacing of ads. The tests tap nodes or press the
 * back key, let frame time pass, and read the outcome from the panel's fields, the recorded events
 * and the globals. Selected_Level and Direction shape an overlay while it is created, so a test of
 * that layout sets them before it builds the panel or scene.
 */
#include "overlay_fixture.h"

namespace {

using engine::Vec2;

TEST_F(OverlayTest, CreationStartsTheLevelsAnalyticsMusicAndHidesTheBanner) {
    harness::Harness& g = *h;
    // The fixture scene was built in SetUp; look at everything from its creation on.
    auto analytics = g.events("analytics");
    // The screen name is sent first and the start event right after it, so they are the last two
    // entries; what was recorded before them is left open.
    ASSERT_GE(analytics.size(), 2u);
    EXPECT_EQ(analytics[analytics.size() - 2]["kind"], "screen");
    EXPECT_EQ(analytics[analytics.size() - 2]["name"], "Bath_View_Screen");
    EXPECT_EQ(analytics.back()["name"], "Bath_View_Start");
    EXPECT_EQ(g.events("music").back()["file"], "BG_Start.mp3");
    EXPECT_TRUE(calledJava("hideBanner", 0));
    EXPECT_FALSE(PopupOpen);
    // The banner comes 2 s after the overlay.
    g.wait(1.9);
    // The looks at 1.9 s and 2.1 s fall just before and just after the end of the delay.
    EXPECT_FALSE(calledJava("bannerAdTop", mark) || calledJava("rectangleBannerHide", mark));
    g.wait(0.2);
    EXPECT_TRUE(calledJava("rectangleBannerHide", mark));
}

TEST_F(OverlayTest, TopBarFollowsDirection) {
    // Directions 1 and 3 start at the left edge, and 2 and 4 mirror them on the right: x 50
    // becomes 590 on a width of 640. Settings, level and done stand 90 apart, in a row for 1 and 2
    // (x 50, 140, 230) and in a column for 3 and 4 (y 1020, 930, 840). The previous button is
    // placed outside that pattern.
    struct Case {
        int direction;
        Vec2 settings, level, done, previous;
    } cases[] = {
        {1, {50, 1020}, {140, 1020}, {230, 1020}, {50, 930}},
        {2, {590, 1020}, {500, 1020}, {410, 1020}, {185, 1020}},
        {3, {50, 1020}, {50, 930}, {50, 840}, {140, 1020}},
        {4, {590, 1020}, {590, 930}, {590, 840}, {185, 1020}},
    };
    for (const auto& c : cases) {
        Direction = c.direction;
        Setting_Panel* p = Setting_Panel::create();
        EXPECT_EQ(p->Setting_Btn->getPosition(), c.settings) << c.direction;
        EXPECT_EQ(p->Level_Btn->getPosition(), c.level) << c.direction;
        EXPECT_EQ(p->Done_Btn->getPosition(), c.done) << c.direction;
        EXPECT_EQ(p->Previous_Btn->getPosition(), c.previous) << c.direction;
    }
}

TEST_F(OverlayTest, TheTitleScreenHidesLevelAndHomeAndPlaysTheHomeMusic) {
    Selected_Level = -1;
    IS_Print = false;
    Direction = 2;
    size_t before = h->mark();
    Setting_Panel* p = Setting_Panel::create();
    EXPECT_FALSE(p->Level_Btn->isVisible());
    EXPECT_FALSE(p->Home_Btn->isVisible());
    EXPECT_EQ(p->Icon_Ad->getPosition(), (Vec2{570, 200}));
    EXPECT_EQ(h->events("music", before).back()["file"], "BG_Home.mp3");
    EXPECT_TRUE(h->events("analytics", before).empty());
}

TEST_F(OverlayTest, SettingsPopupOpensOnceAndTheSwitchesPersist) {
    tapNode(stn->Setting_Btn);
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(stn->Setting_Open, 1);
    EXPECT_TRUE(h->played("PanelIn.mp3", mark));
    EXPECT_TRUE(calledJava("showRectangleBanner", mark));
    tapNode(stn->Setting_Btn);  // during the pulse: nothing more
    EXPECT_EQ(h->soundsPlayed(mark).size(), 1u);
    h->wait(0.7);
    EXPECT_FLOAT_EQ(stn->Setting_Popup->getScale(), 1);

    size_t at = h->mark();
    tapNode(stn->Music_Btn);
    EXPECT_FALSE(h->engine().store().getBoolForKey("MusicOn"));
    EXPECT_EQ(stn->Music_Btn->getImageName(), "BT_OFF.png");
    EXPECT_EQ(h->events("volume", at).back()["music"], 0.0);
    h->wait(0.4);
    tapNode(stn->Sound_Btn);
    EXPECT_FALSE(h->engine().store().getBoolForKey("SoundOn"));
    // Sound off leaves the effects at 0.001, unlike the music, which goes to 0.0.
    EXPECT_NEAR(h->events("volume", at).back()["effects"].get<double>(), 0.001, 1e-6);
    h->wait(0.4);
    tapNode(stn->Music_Btn);
    EXPECT_EQ(h->events("volume", at).back()["music"], 0.5);  // back on at half volume
    // Three taps on the switches give three flushes: each change is written to the store at once,
    // not when the popup closes.
    EXPECT_EQ(h->events("flush", at).size(), 3u);

    h->wait(0.4);
    tapNode(stn->Close_Btn);
    EXPECT_TRUE(PopupOpen);  // until the closing animation is over
    h->wait(0.7);
    EXPECT_FALSE(PopupOpen);
    EXPECT_FLOAT_EQ(stn->Setting_Popup->getScale(), 0);
}

TEST_F(OverlayTest, BackKeyTogglesTheExitPopupAtMostOnceEveryTwoSeconds) {
    h->back();
    EXPECT_EQ(stn->Exit_Open, 1);
    EXPECT_EQ(h->logLines(mark).back(), "Key with keycode 6 released");
    h->wait(1);
    h->back();  // inside the 2 s gate
    EXPECT_EQ(stn->Exit_Open, 1);
    // 1 s and 1.1 s make 2.1 s since the first press, so the gate is open again; the refused press
    // at 1 s did not restart it.
    h->wait(1.1);
    h->back();
    EXPECT_EQ(stn->Exit_Open, 0);
    h->wait(0.6);
    EXPECT_FALSE(PopupOpen);
}

TEST_F(OverlayTest, NoClosesTheExitPopupAndYesGoesToTheLevelScreen) {
    h->back();
    h->wait(0.6);
    tapNode(stn->No_Item);
    EXPECT_EQ(stn->Exit_Open, 0);
    h->wait(0.6);
    EXPECT_FALSE(PopupOpen);
    // The first press was only 1.2 s ago; this takes the next one past the 2 s gate.
    h->wait(2);
    h->back();
    h->wait(0.6);
    tapNode(stn->Yes_Item);
    h->wait(0.6);
    EXPECT_EQ(h->sceneName(), "LevelScreen");
    EXPECT_EQ(Selected_Level, 0);
    auto scene = h->events("scene").back();
    EXPECT_EQ(scene["transition"], "fade");
    EXPECT_EQ(scene["duration"], 1.0);
}

TEST_F(OverlayTest, YesOnTheTitleScreenEndsTheGame) {
    // Set before the scene is built, which makes its overlay the title's. Building the scene
    // points Fixture_View::STN at that overlay, so it is taken from there and not from stn.
    Selected_Level = -1;
    h->engine().director().replaceScene(Fixture_View::createScene());
    Setting_Panel* title = Fixture_View::STN;
    h->frames(1);
    h->back();
    h->wait(0.6);
    tapNode(title->Yes_Item);
    h->wait(1);
    EXPECT_TRUE(h->engine().director().hasEnded());
}

TEST_F(OverlayTest, BackKeyIsDeadWhileSettingsAreOpenAndOnceTheLevelIsComplete) {
    tapNode(stn->Setting_Btn);
    h->wait(0.7);
    h->back();
    EXPECT_EQ(stn->Exit_Open, 0);
    tapNode(stn->Close_Btn);
    // Long enough for the popup to close and for the 2 s gate to pass, so neither can explain the
    // next refusal.
    h->wait(3);
    stn->Level_Complete_Call();
    h->back();
    EXPECT_EQ(stn->Exit_Open, 0);
    h->wait(2.1);
    h->back();
    EXPECT_EQ(stn->Exit_Open, 0);
    EXPECT_EQ(stn->LC_Shown, 1);
}

TEST_F(OverlayTest, BackWhileTheSettingsPopupClosesGivesAnExitPopupThatWorks) {
    tapNode(stn->Setting_Btn);
    h->wait(0.7);
    tapNode(stn->Close_Btn);
    h->frames(2);
    h->back();  // the settings popup is still on its way out
    EXPECT_EQ(stn->Exit_Open, 1);
    h->wait(1);  // the settings close is over: it must not clear PopupOpen under the exit popup
    EXPECT_TRUE(PopupOpen);
    tapNode(stn->Yes_Item);
    h->wait(0.6);
    EXPECT_EQ(h->sceneName(), "LevelScreen");
}

TEST_F(OverlayTest, LevelCompletePopupOpensTwoSecondsAfterTheEndAndItsButtonsPopIn) {
    size_t at = h->mark();
    stn->Level_Complete_Call();
    EXPECT_EQ(h->events("analytics", at).back()["name"], "Bath_View_End");
    EXPECT_TRUE(calledJava("rectangleBannerHide", at));
    h->wait(1.9);
    EXPECT_FALSE(PopupOpen);
    h->wait(0.2);
    EXPECT_TRUE(PopupOpen);
    EXPECT_TRUE(h->played("PanelIn.mp3", at));
    h->wait(0.5);
    EXPECT_TRUE(h->played("View_Done_Particle.mp3", at));
    EXPECT_TRUE(stn->Winner_Left->isActive());
    h->wait(1.5);
    // The buttons settle at 1.2, not at 1. By now 4.1 s have passed since the call; other tests
    // wait 4 s before they tap these buttons.
    for (auto* b : {stn->LC_Level, stn->LC_Replay, stn->LC_Next}) EXPECT_FLOAT_EQ(b->getScale(), 1.2f);
}

TEST_F(OverlayTest, EveryThirdLevelCompletePopupAsksForARating) {
    int ratings = 0;
    for (int popup = 1; popup <= 6; ++popup) {
        size_t at = h->mark();
        // Clearing LC_Shown lets the same overlay show its popup again. The count behind the
        // rating goes on regardless, so rounds 3 and 6 ask; it has to stand at a multiple of three
        // when the test begins.
        stn->LC_Shown = 0;
        stn->Level_Complete_Call();
        h->wait(4);
        if (calledJava("Review_Popup", at)) ++ratings;
        EXPECT_EQ(calledJava("Review_Popup", at), popup % 3 == 0) << popup;
    }
    EXPECT_EQ(ratings, 2);
}

TEST_F(OverlayTest, NextAfterTheLastShownLevelGoesToTheFirst) {
    // Positions count from 1. Click_LVL 3 equals Total_Show_Lvl, so the next position wraps to 1,
    // and Show_Lvl_Thumb[1] selects level 4, which is Massage_View.
    Total_Show_Lvl = 3;
    Show_Lvl_Thumb[1] = 4;
    Show_Lvl_Thumb[2] = 2;
    Show_Lvl_Thumb[3] = 7;
    Click_LVL = 3;
    stn->Level_Complete_Call();
    h->wait(4);
    tapNode(stn->LC_Next);
    EXPECT_EQ(Click_LVL, 1);
    EXPECT_EQ(Selected_Level, 4);
    tapNode(stn->LC_Next);  // acts once
    EXPECT_EQ(Click_LVL, 1);
    h->wait(0.5);
    EXPECT_EQ(h->sceneName(), "Massage_View");
}

TEST_F(OverlayTest, ReplayStartsTheSameLevelAndLevelGoesToTheLevelScreen) {
    stn->Level_Complete_Call();
    h->wait(4);
    // Marked after the popup has come, so the hide found below belongs to the replay tap and not
    // to Level_Complete_Call, which makes the same Java call.
    size_t at = h->mark();
    tapNode(stn->LC_Replay);
    h->wait(1.1);
    EXPECT_TRUE(calledJava("rectangleBannerHide", at));
    EXPECT_EQ(h->events("scene", at).back()["name"], "Bath_View");
}

TEST_F(OverlayTest, ThePopupButtonsIgnoreTapsWhileTheyStillScaleIn) {
    stn->Level_Complete_Call();
    h->wait(2.7);  // LC_Level is still growing
    tapNode(stn->LC_Level);
    // The tag stays at -1 until a tap is taken; 1 marks the accepted one.
    EXPECT_EQ(stn->LC_Level->getTag(), -1);
    h->wait(1.5);
    tapNode(stn->LC_Level);
    EXPECT_EQ(stn->LC_Level->getTag(), 1);
    h->wait(1.5);
    EXPECT_EQ(h->sceneName(), "LevelScreen");
}

TEST_F(OverlayTest, DoneWorksOnlyWhenEnabledAndOnlyOnce) {
    tapNode(stn->Done_Btn);  // transparent: nothing
    EXPECT_EQ(stn->Done_Btn->getTag(), -1);
    stn->Enable_Done_Btn();
    EXPECT_TRUE(h->played("Button_Scale.mp3", mark));
    h->wait(0.6);  // between pulses the sprite is at full size, but tapping works at any scale
    tapNode(stn->Done_Btn);
    EXPECT_EQ(stn->Done_Btn->getTag(), 0);
    EXPECT_FALSE(stn->Setting_Btn->isVisible());
    h->back();  // the level is over: no exit popup may cover the result
    EXPECT_EQ(stn->Exit_Open, 0);
    h->wait(1.1);
    // After a tap on Done the popup is up within 1.1 s, sooner than the 2 s that follow a direct
    // Level_Complete_Call.
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(stn->LC_Shown, 1);
}

TEST_F(OverlayTest, PreviousGoesOneLevelDownAndFromTheFirstToTheColouringBook) {
    struct Case {
        int from, to;
        const char* scene;
    } cases[] = {{1, 10, "ColorPage_Selection"}, {3, 2, "Doctor_View"}};
    // Level 1 wraps round to 10, while 3 simply becomes 2.
    for (const auto& c : cases) {
        Selected_Level = c.from;
        h->engine().director().replaceScene(Fixture_View::createScene());
        Setting_Panel* p = Fixture_View::STN;
        h->frames(1);
        tapNode(p->Previous_Btn);
        EXPECT_EQ(Selected_Level, c.to);
        h->wait(0.6);
        EXPECT_EQ(h->events("scene").back()["name"], c.scene);
        h->wait(1.2);
    }
}

TEST_F(OverlayTest, PreviousDoesNothingBelowTheFirstLevel) {
    // Changed under an overlay that was built for another level, so the button has to look at the
    // global when it is tapped.
    Selected_Level = 0;
    tapNode(stn->Previous_Btn);
    EXPECT_EQ(Selected_Level, 0);
    h->wait(1);
    EXPECT_EQ(h->sceneName(), "Fixture_View");
}

TEST_F(OverlayTest, AnExitPopupClosingUnderTheLevelCompletePopupLeavesItsButtonsAlive) {
    h->back();
    h->wait(0.6);
    stn->Level_Complete_Call();  // a step the scene had already set going ends the level
    h->wait(2.1);
    EXPECT_EQ(stn->LC_Shown, 1);
    tapNode(stn->No_Item);  // the child closes the exit popup above the result
    h->wait(1.5);
    // The exit popup has finished closing by now; it must not clear the flag while the result
    // popup is still up.
    EXPECT_TRUE(PopupOpen);
    tapNode(stn->LC_Replay);
    EXPECT_EQ(stn->LC_Replay->getTag(), 1);
}

TEST_F(OverlayTest, LeavingAPushedSubSceneThroughItsOverlayReleasesTheParent) {
    engine::Director& d = h->engine().director();
    d.pushScene(Fixture_View::createScene(true));
    Setting_Panel* sub = Fixture_View::STN;
    h->frames(1);
    EXPECT_EQ(d.getSceneCount(), 2u);
    h->back();
    h->wait(0.6);
    tapNode(sub->Yes_Item);
    h->wait(1.6);
    // A count of 1 under the new scene shows that the parent has gone too, and not just the pushed
    // scene.
    EXPECT_EQ(d.getSceneCount(), 1u);
    EXPECT_EQ(h->sceneName(), "LevelScreen");
}

TEST_F(OverlayTest, HomeAndReplayFromAPushedSubSceneReleaseTheParentToo) {
    engine::Director& d = h->engine().director();
    d.pushScene(Fixture_View::createScene(true));
    Setting_Panel* sub = Fixture_View::STN;
    h->frames(1);
    sub->Level_Complete_Call();
    h->wait(4);
    tapNode(sub->LC_Replay);
    h->wait(2.2);
    EXPECT_EQ(d.getSceneCount(), 1u);
    EXPECT_EQ(h->sceneName(), "Bath_View");

    d.replaceScene(Fixture_View::createScene());
    d.pushScene(Fixture_View::createScene(true));
    // Each createScene points STN at its own overlay, so it is read after the last one, the
    // sub-scene's.
    sub = Fixture_View::STN;
    h->frames(1);
    tapNode(sub->Setting_Btn);
    h->wait(0.7);
    tapNode(sub->Home_Btn);
    h->wait(2.2);
    EXPECT_EQ(d.getSceneCount(), 1u);
    EXPECT_EQ(h->sceneName(), "MainScreen");
}

TEST_F(OverlayTest, ASubScenePoppingWithAPopupOpenLeavesThePopupFlagClear) {
    engine::Director& d = h->engine().director();
    d.pushScene(Fixture_View::createScene(true));
    h->frames(1);
    h->back();
    EXPECT_TRUE(PopupOpen);
    const size_t popped = h->mark();
    d.popScene();
    h->frames(1);
    EXPECT_EQ(h->sceneName(), "Fixture_View");
    // The parent had no popup open when the push came, so there is no flag to give back to it.
    EXPECT_FALSE(PopupOpen);
    // The exit popup showed the rectangle banner; it goes with the popup.
    EXPECT_TRUE(calledJava("rectangleBannerHide", popped));
}

TEST_F(OverlayTest, LevelTenHasAScreenNameOfItsOwn) {
    Selected_Level = 10;
    size_t at = h->mark();
    Setting_Panel::create();
    EXPECT_EQ(h->events("analytics", at).back()["name"], "ColorPage_Selection_Start");
}

TEST_F(OverlayTest, AdPacingCountsFrameTimeAcrossScenes) {
    Full_AD_Delay = 30;
    // Put out of reach, so that only Full_AD_Delay can run out: 29.9 s is below its 30, and 30.1 s
    // is above.
    Banner_AD_Delay = 1000;
    IS_FULL_AD = false;
    Full_Ad_CNT = 0;
    h->wait(29.9);
    EXPECT_FALSE(IS_FULL_AD);
    h->wait(0.2);
    EXPECT_TRUE(IS_FULL_AD);
    EXPECT_FALSE(IS_BANNER_AD);
}

}  // namespace
