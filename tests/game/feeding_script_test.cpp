#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the feeding in the headless runner, from start-up through the menus,
// both kitchens and the five dishes to the level-complete popup: `scripts/headless scripts/feeding.script`.
class FeedingScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return PETV_STN && PETV_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(FeedingScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(6);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("feeding.script",
                "The feeding played through touches alone, from start-up through the menus, the egg custard's\n"
                "# and the milkshake's kitchens and the five dishes to its level-complete popup.",
                recorded);
}

TEST_F(FeedingScriptTest, TheKeptScriptPlaysTheFeedingFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(scriptPath("feeding.script"));
    ASSERT_TRUE(in) << "no feeding.script";
    replay(in, "feeding.script", [&] {
        EXPECT_TRUE(levelComplete());
        const std::string t = trace.str();
        EXPECT_NE(t.find("\"PuppyEating_View_End\""), std::string::npos);
        for (const char* scene : {"\"Eggcusted_View\"", "\"Juice_Making_View\"", "\"Juice_Making1_View\""})
            EXPECT_NE(t.find(scene), std::string::npos) << scene;
        EXPECT_EQ(t.find("asset-missing"), std::string::npos);
    });
}

}  // namespace
