#include <algorithm>
#include <cmath>

#include "engine/audio_engine.h"
#include "level_fixture.h"
#include "scenes/care/hair_salon.h"
#include "scenes/care/zoom_hair_salon.h"

namespace {

using engine::Vec2;

class HairSalonTest : public LevelTest {
protected:
    void startFromLevelScreen() {
        Start_Level(3);
        attach();
    }
    void startDirect() {
        Start_Direct(3);
        attach();
    }
    void attach() {
        view = Running<HairSalon>();
        ASSERT_NE(view, nullptr);
        stn = HS_STN;
    }
    bool playUntil(int step) { return player->Play_Until(step) || (ADD_FAILURE() << player->Stuck(), false); }
    bool playToTheEnd() { return player->Play_To_The_End() || (ADD_FAILURE() << player->Stuck(), false); }
    // Plays on until the hair wash runs, then until it has popped back.
    Zoom_HairSalon* waitForTheWash() {
        waitFor([&] { return Running<Zoom_HairSalon>() != nullptr; }, 5);
        return Running<Zoom_HairSalon>();
    }
    Vec2 layerToWorld(Vec2 p) const { return view->convertToWorldSpace(p); }

    HairSalon* view = nullptr;
    Setting_Panel* stn = nullptr;
};

TEST_F(HairSalonTest, PlayedFromTheLevelScreenThroughTheHairWashToTheLevelCompletePopupThroughTouchesAlone) {
    startFromLevelScreen();
    ASSERT_EQ(view->Tool_Step, -1);
    ASSERT_TRUE(playToTheEnd()) << "stopped in step " << view->Tool_Step;
    EXPECT_TRUE(PopupOpen);
    EXPECT_EQ(view->Tool_Step, 9);
    bool ended = false;
    for (const auto& e : h->events("analytics", mark)) ended |= e["name"] == "HairSalon_End";
    EXPECT_TRUE(ended);
    bool washed = false;
    for (const auto& e : h->events("scene", mark)) washed |= e["op"] == "push" && e["name"] == "Zoom_HairSalon";
    EXPECT_TRUE(washed);
    EXPECT_EQ(view->Roller_Count, 6);
    EXPECT_TRUE(view->Head_Pin->isVisible());
    EXPECT_TRUE(view->Mouth_Bone->isVisible());
    EXPECT_TRUE(view->Hair_Colour_Layer->isVisible());
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(HairSalonTest, TheFirstHintTapsTheSprayAndOnlyAWhiteThumbnailAtRestCanBePicked) {
    startDirect();
    h->wait(1.2);
    const Vec2 spray = worldOf(view->Tool_Thumb[1]);
    const Vec2 shampoo = worldOf(view->Tool_Thumb[2]);
    // Still popping in.
    ASSERT_GT(view->Tool_Thumb[1]->getNumberOfRunningActions(), 0);
    h->tap(spray.x, spray.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->wait(0.35);
    ASSERT_EQ(view->Tool_Step, 0);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
    EXPECT_EQ(hint().points.front(), (spray + Vec2{0, 25}));
    h->wait(1);
    // Grey.
    const size_t at = h->mark();
    h->tap(shampoo.x, shampoo.y);
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    EXPECT_EQ(view->Tool_No, 0);
    h->down(spray.x, spray.y);
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_EQ(view->Tool_No, 1);
    EXPECT_TRUE(h->played("Spray.mp3", at));
    h->up(spray.x, spray.y);
}

}  // namespace
