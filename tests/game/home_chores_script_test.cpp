#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the home chores in the headless runner, from start-up through the
// menus to the level-complete popup that the Done button opens: `scripts/headless scripts/home_chores.script`.
class HomeChoresScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return HM_STN && HM_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(HomeChoresScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(7);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("home_chores.script",
                "The home chores played through touches alone, from start-up through the menus to the\n"
                "# level-complete popup that the Done button opens.",
                recorded);
}

TEST_F(HomeChoresScriptTest, TheKeptScriptPlaysTheHomeChoresFromStartUpToTheirLevelCompletePopup) {
    std::ifstream in(scriptPath("home_chores.script"));
    ASSERT_TRUE(in) << "no home_chores.script";
    replay(in, "home_chores.script", [&] {
        EXPECT_TRUE(levelComplete());
        EXPECT_NE(trace.str().find("\"HomeMaking_Start\""), std::string::npos);
        EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
    });
}

}  // namespace
