#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the vet in the headless runner, from start-up through the menus
// to the level-complete popup: `scripts/headless scripts/vet.script`.
class VetScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return DOCTRV_STN && DOCTRV_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(VetScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(2);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("vet.script",
                "The vet played through touches alone, from start-up through the menus to its level-complete\n"
                "# popup.",
                recorded);
}

TEST_F(VetScriptTest, TheKeptScriptPlaysTheVetFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(scriptPath("vet.script"));
    ASSERT_TRUE(in) << "no vet.script";
    replay(in, "vet.script", [&] {
        EXPECT_TRUE(levelComplete());
        EXPECT_NE(trace.str().find("\"Doctor_View_End\""), std::string::npos);
        EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
    });
}

}  // namespace
