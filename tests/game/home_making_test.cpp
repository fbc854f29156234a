#include <algorithm>

#include "level_fixture.h"
#include "scenes/play/home_making.h"
#include "skeleton/skeleton_animation.h"

namespace {

using engine::Vec2;

class HomeMakingTest : public LevelTest {
protected:
    void startDirect() {
        Start_Direct(7);
        view = Running<HomeMaking>();
        ASSERT_NE(view, nullptr);
    }
    bool playUntil(int step) { return player->Play_Until(step) || (ADD_FAILURE() << player->Stuck(), false); }

    HomeMaking* view = nullptr;
};

TEST_F(HomeMakingTest, PlayedFromTheLevelScreenToTheLevelCompletePopupThroughTouchesAlone) {
    Start_Level(7);
    view = Running<HomeMaking>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(player->Play_To_The_End()) << player->Stuck() << " in step " << view->Tool_Step;
    EXPECT_TRUE(PopupOpen);
    EXPECT_TRUE(h->missingAssets().empty());
    // What the chores left behind.
    EXPECT_EQ(view->Tool_Step, 17);
    EXPECT_EQ(view->Leaf_Count, 8);
    EXPECT_EQ(view->Trash_Count, 6);
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 255);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(view->Wood_Slot[n]->isVisible()) << n;
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(view->Home_Item[n]->isVisible()) << n;
    EXPECT_EQ(view->Character_Skeleton->getPosition(), Vec2(360, 385));
    EXPECT_FLOAT_EQ(view->Water_Fill->getScale(), 1);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(view->Bowl_Food[n]->isVisible()) << n;
    EXPECT_TRUE(view->Done_Shown);
    EXPECT_TRUE(h->played("Phase_complete.mp3", mark));
    // The overlay logged the start; Done ends the level without an end event.
    std::vector<std::string> logged;
    for (const auto& e : h->events("analytics")) logged.push_back(e["name"]);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "HomeMaking_Start"), logged.end());
    EXPECT_EQ(std::find(logged.begin(), logged.end(), "HomeMaking_End"), logged.end());
}

}  // namespace
