#include "overlay_fixture.h"

namespace {

using engine::Vec2;

// What a scene may do while one of the overlay's popups stands over it, and what a popup may do to
// the next one.
class PopupGuardTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        h->wait(1.1);  // the fixture's step 0: drag the thumb onto the target box
    }
    void holdTheThumb() {
        h->down(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
        h->frames(1);
        ASSERT_TRUE(view->Tool_Busy);
    }
    static Vec2 target() { return {Fixture_View::kTarget.midX(), Fixture_View::kTarget.midY()}; }
};

TEST_F(PopupGuardTest, AHeldToolUnderAPopupFollowsTheFingerButDropsNothingAndStillFliesBack) {
    holdTheThumb();
    h->back();  // the back key opens the exit popup while the tool is held
    ASSERT_TRUE(PopupOpen);
    h->move(target().x, target().y);
    h->frames(1);
    EXPECT_EQ(view->Active_Tool->getPosition(), target());
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_EQ(view->Tool_Step, 0);
    const size_t at = h->mark();
    h->up(target().x, target().y);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", at));
    EXPECT_FALSE(view->Tool_Busy);
}

TEST_F(PopupGuardTest, TheSettingsButtonRightAfterTheLevelButtonOpensNoSecondPopup) {
    tapNode(stn->Level_Btn);
    h->frames(6);  // the level button's press still plays: its exit popup is on its way
    tapNode(stn->Setting_Btn);
    h->wait(1);
    EXPECT_EQ(stn->Exit_Open, 1);
    EXPECT_EQ(stn->Setting_Open, 0);
    EXPECT_FLOAT_EQ(stn->Setting_Popup->getScale(), 0);
}

TEST_F(PopupGuardTest, APopupOpenedJustBeforeAPushStillOwnsTheFlagWhenTheSubScenePops) {
    engine::Director& d = h->engine().director();
    tapNode(stn->Setting_Btn);
    h->frames(1);
    ASSERT_TRUE(PopupOpen);
    d.pushScene(Fixture_View::createScene(true));  // its overlay clears the flag as it starts
    h->frames(1);
    ASSERT_FALSE(PopupOpen);
    d.popScene();
    h->frames(1);
    ASSERT_EQ(h->sceneName(), "Fixture_View");
    EXPECT_TRUE(PopupOpen);
    // The parent ignores touches under its popup, and the popup still closes.
    h->tap(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->wait(0.6);  // the popup finishes its scale-in, frozen while the sub-scene ran
    tapNode(stn->Close_Btn);
    h->wait(1);
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(stn->Setting_Open, 0);
}

TEST_F(PopupGuardTest, AFingerWhoseLiftWasNeverDeliveredDoesNotKeepTheToolFromTheNextOne) {
    holdTheThumb();
    h->engine().events().setEnabled(false);
    h->up(Fixture_View::kThumbAt.x, Fixture_View::kThumbAt.y);  // lost while input is off
    h->engine().events().setEnabled(true);
    ASSERT_TRUE(view->Tool_Busy);
    h->down(300, 300);
    h->frames(1);
    h->move(target().x, target().y);
    h->frames(1);
    EXPECT_EQ(view->Active_Tool->getPosition(), target());
    h->wait(1.2);
    EXPECT_EQ(view->Tool_Step, 1);  // the drop counted
}

}  // namespace
