#include "harness/harness.h"
#include "level_script.h"
#include "scenes/care/dressup_view.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the dress-up in the headless runner, from start-up through the
// menus to the level-complete popup, with the locked cap bought by a rewarded ad on the way:
// `scripts/headless scripts/dressup.script`.
class DressupScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return DV_STN && DV_STN->LC_Shown > 0 && PopupOpen; }
    static Dressup_View* running(Script_Driver& driver) {
        engine::Scene* scene = driver.runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Dressup_View*>(scene->getChildren().front().get());
    }
    static void tapNode(Script_Driver& driver, const engine::Node* n) {
        driver.tap(n->getParent()->convertToWorldSpace(n->getPosition()));
        driver.frames(1);
    }

    // Three categories by the hints, then the cap's locked item 4 with its reward, then the rest.
    static bool playWithAReward(harness::Level_Player& player) {
        auto& driver = static_cast<Script_Driver&>(player.driver());
        if (!player.Play_Until(3)) return false;
        Dressup_View* view = running(driver);
        if (!view) return false;
        auto settled = [&] { return !view->Guide_Settling(); };
        // The guide's next tap is the cap's category.
        if (!player.Wait_For(settled, 5) || !view->Guide_Aim()) return false;
        driver.tap(*view->Guide_Aim());
        driver.frames(1);
        if (!player.Wait_For(settled, 5) || view->Side_Category != 4) return false;
        tapNode(driver, view->Item_Thumb[4]);
        driver.frames(30);
        driver.run("reward earned");
        driver.frames(2);
        if (!view->Category_Dressed[4]) return false;
        return player.Play_To_The_End();
    }
};

TEST_F(DressupScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(5, playWithAReward);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("dressup.script",
                "The dress-up played through touches alone, from start-up through the menus to its level-complete\n"
                "# popup; the locked item 4 of the caps is bought with a rewarded ad on the way.",
                recorded);
}

TEST_F(DressupScriptTest, TheKeptScriptDressesThePuppyAndASecondLaunchFindsTheBoughtItemFree) {
    harness::TempDir data;
    options.dataDir = data.path();
    std::ifstream in(scriptPath("dressup.script"));
    ASSERT_TRUE(in) << "no dressup.script";
    replay(in, "dressup.script", [&] {
        EXPECT_TRUE(levelComplete());
        EXPECT_NE(trace.str().find("\"key\":\"Dress_Item_Lock_4_4\",\"value\":true"), std::string::npos);
        EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
    });

    // The app started again on the same data folder: the cap's item 4 waits free in its panel.
    Reset_Game_State();
    wireJavaSide();
    record(5, [](harness::Level_Player& player) {
        auto& driver = static_cast<Script_Driver&>(player.driver());
        Dressup_View* view = running(driver);
        if (!view) return false;
        auto settled = [&] { return !view->Guide_Settling(); };
        if (!player.Wait_For(settled, 5)) return false;
        tapNode(driver, view->Category_Thumb[4]);
        if (!player.Wait_For(settled, 5)) return false;
        EXPECT_EQ(view->Side_Category, 4);
        EXPECT_TRUE(view->Item_Unlocked[4][4]);
        EXPECT_FALSE(view->Lock_Badge[4]->isVisible());
        EXPECT_FALSE(view->Item_Unlocked[4][6]);
        return view->Item_Unlocked[4][4];
    });
}

}  // namespace
