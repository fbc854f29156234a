#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the bath in the headless runner, from start-up through the menus
// to the level-complete popup: `scripts/headless scripts/bath.script`.
class BathScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return BV_STN && BV_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(BathScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(1);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("bath.script",
                "The bath played through touches alone, from start-up through the menus to its level-complete\n"
                "# popup.",
                recorded);
}

TEST_F(BathScriptTest, TheKeptScriptPlaysTheBathFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(scriptPath("bath.script"));
    ASSERT_TRUE(in) << "no bath.script";
    replay(in, "bath.script", [&] {
        EXPECT_TRUE(levelComplete());
        EXPECT_NE(trace.str().find("\"Bath_View_End\""), std::string::npos);
        EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
        // The hand's hints reach the trace, where scripts and outside tools follow them.
        EXPECT_NE(trace.str().find("\"ev\":\"hint\",\"kind\":"), std::string::npos);
    });
}

}  // namespace
