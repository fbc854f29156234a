/*
 * Drives a small one-step level with simulated fingers and a simulated clock, and reads the result
 * from the view, the hint hand and the overlay panel. Most tests wait 1.1 seconds first, because
 * the step and its hint start after one second. From there they follow the tool from pick-up to
 * its flight home or its success, and the level on to its popup or the end of a sub-scene.
 * PopupOpen is shared with the game: a test sets it to block touches, and the game sets it when
 * the popup opens.
 */
#include "overlay_fixture.h"

namespace {

using engine::Vec2;

class ActivityFrameTest : public OverlayTest {
protected:
    // Picks the thumb up and lifts the finger somewhere off the target.
    void pickAndDrop(Vec2 to) {
        h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
        h->frames(1);
        h->move(to.x, to.y);
        h->frames(1);
        h->up(to.x, to.y);
    }
};

TEST_F(ActivityFrameTest, TheFirstStepStartsOneSecondInWithTheHint) {
    // The two waits bracket the start: at 0.95 seconds the step is still -1, at 1.05 it is 0.
    h->wait(0.95);
    EXPECT_EQ(view->Tool_Step, -1);
    h->wait(0.1);
    EXPECT_EQ(view->Tool_Step, 0);
    EXPECT_EQ(view->Steps_Seen, 1);
    EXPECT_EQ(Fixture_View::Hand->Shown_Gesture().kind, Hint_Gesture::Kind::OneWayMove);
}

TEST_F(ActivityFrameTest, PickingUpHidesTheOverlayButtonsAndLettingGoFliesTheToolBack) {
    h->wait(1.1);
    h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    // Checked before any frame runs, so the touch itself must swap the thumb for the tool, hide
    // the button and take the hint away.
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_FALSE(view->Thumb->isVisible());
    EXPECT_TRUE(view->Active_Tool->isVisible());
    EXPECT_EQ(view->Active_Tool->getImageName(), "BT_OFF.png");
    EXPECT_FALSE(stn->Setting_Btn->isVisible());
    EXPECT_EQ(Fixture_View::Hand->Shown_Gesture().kind, Hint_Gesture::Kind::None);
    h->frames(1);
    h->move(200, 700);
    EXPECT_EQ(view->Active_Tool->getPosition(), (Vec2{200, 700}));
    // Taken just before the release, so only sounds from the drop onwards count.
    size_t at = h->mark();
    h->up(200, 700);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", at));
    // The busy flag clears at the release while the tool is still flying. The thumb follows later,
    // between 0.25 and 0.35 seconds after it.
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_TRUE(stn->Setting_Btn->isVisible());
    h->wait(0.25);
    EXPECT_FALSE(view->Thumb->isVisible());  // back only once the tool has flown home
    h->wait(0.1);
    EXPECT_TRUE(view->Thumb->isVisible());
    EXPECT_FALSE(view->Active_Tool->isVisible());
    EXPECT_EQ(view->Active_Tool->getPosition(), Fixture_View::kThumbAt);
    EXPECT_EQ(Fixture_View::Hand->Shown_Gesture().kind, Hint_Gesture::Kind::OneWayMove);  // the hint is back
}

TEST_F(ActivityFrameTest, ACancelledTouchIsHandledLikeALiftedFinger) {
    h->wait(1.1);
    h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    h->frames(1);
    // Goes to the platform directly, since the system ends this touch and not the finger. Without
    // the same clean-up the tool would stay busy and its thumb hidden.
    h->platform().cancel({200, 700});
    EXPECT_FALSE(view->Tool_Busy);
    h->wait(0.5);
    EXPECT_TRUE(view->Thumb->isVisible());
}

TEST_F(ActivityFrameTest, TouchesAreIgnoredWhilePopupsOpenOrTheBarSlides) {
    h->wait(1.1);
    PopupOpen = true;
    h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    EXPECT_FALSE(view->Tool_Busy);
    // Lifts the finger although its press was ignored, so that the next press starts a new touch.
    h->up(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    PopupOpen = false;
    view->Progress_Entry_Exit();
    h->frames(2);
    h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    // Long enough for the slide to finish, after which the same press is accepted. This shows that
    // the block ends by itself.
    h->wait(0.6);
    h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    EXPECT_TRUE(view->Tool_Busy);
}

TEST_F(ActivityFrameTest, TheBarSlidesInFromZeroAndBackOutHidden) {
    auto* back = view->Progress_Back;
    // Closed, the bar waits 1000 units to the right of its open place at x 620, outside the 640
    // wide design space.
    EXPECT_EQ(back->getPosition(), (Vec2{1620, 568}));
    EXPECT_FLOAT_EQ(back->getRotation(), 90);
    view->Progress_Bar->setPercentage(40);
    // The same call opens and closes by turns. Opening resets the percentage, so the 40 set above,
    // and later the 70, must not show in the next step.
    view->Progress_Entry_Exit();
    EXPECT_EQ(back->getName(), "OPEN");  // at once, before the slide ends
    EXPECT_FLOAT_EQ(view->Progress_Bar->getPercentage(), 0);
    h->wait(0.5);
    EXPECT_FLOAT_EQ(back->getPositionX(), 620);
    view->Progress_Bar->setPercentage(70);
    view->Progress_Entry_Exit();
    h->wait(0.5);
    EXPECT_EQ(back->getName(), "CLOSE");
    EXPECT_FLOAT_EQ(back->getPositionX(), 1620);
    EXPECT_FALSE(back->isVisible());
    view->Progress_Entry_Exit();
    EXPECT_FLOAT_EQ(view->Progress_Bar->getPercentage(), 0);
}

TEST_F(ActivityFrameTest, TwoPraisesWithinTenSecondsGiveTwoBurstsButOneVoice) {
    size_t at = h->mark();
    view->Tool_Done_Particle({300, 300});
    h->wait(3);
    view->Tool_Done_Particle({300, 300});
    // Leaves time for a late second voice, which would otherwise be missed by the count.
    h->wait(3);
    int voices = 0, bursts = 0;
    for (const auto& f : h->soundsPlayed(at)) {
        // rfind with position 0 tests for a prefix, so any of the praise clips counts as a voice,
        // whichever one was chosen.
        if (f.rfind("Appriciation", 0) == 0) ++voices;
        if (f == "tool_particle.mp3") ++bursts;
    }
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(bursts, 2);
}

TEST_F(ActivityFrameTest, ABannerReportedByJavaTakesItsRoomFromTheTop) {
    side->answer("bannerHeight", "100");
    h->frames(1);
    // The view is squeezed to about 0.912 of its height. Its bottom edge must stay at world y 0,
    // so the freed 100 units all lie at the top.
    EXPECT_NEAR(view->getScaleY(), 1 - 100.0 / 1136, 1e-5);
    EXPECT_NEAR(view->convertToWorldSpace({320, 0}).y, 0, 1e-3);
}

TEST_F(ActivityFrameTest, ALevelPlayedToItsEndOpensTheLevelCompletePopup) {
    h->wait(1.1);
    const Vec2 target{360, 560};
    h->drag(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y, target.x, target.y, 0.3);
    EXPECT_FALSE(view->Tool_Busy);
    // The level has a single step, so one successful drop fills the bar. The step number moves on
    // about a second later, and the sound and popup come after that.
    EXPECT_FLOAT_EQ(view->Progress_Bar->getPercentage(), 100);
    h->wait(1.1);
    EXPECT_EQ(view->Tool_Step, 1);
    h->wait(2.6);
    EXPECT_TRUE(h->played("Phase_complete.mp3", mark));
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(stn->LC_Shown, 1);
}

TEST_F(ActivityFrameTest, ASubSceneEndsByFinishingTwoSecondsLater) {
    engine::Director& d = h->engine().director();
    // The first view stays on the stack underneath while the sub-scene runs.
    d.pushScene(Fixture_View::createScene(true));
    auto* sub = dynamic_cast<Fixture_View*>(h->runningScene()->getChildren().front().get());
    h->wait(1.1);
    h->drag(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y, 360, 560, 0.3);
    h->wait(1.1);
    // Read while the sub-scene is still running; once its scene has been popped, the pointer is
    // not used again.
    EXPECT_EQ(sub->Sub_Scene_Finished, 0);
    h->wait(2);
    EXPECT_EQ(d.getSceneCount(), 1u);
    // Compares addresses: the player must return to the very view that was left, not to a newly
    // built one.
    EXPECT_EQ(h->runningScene()->getChildren().front().get(), view);
}

}  // namespace
