#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the hair salon in the headless runner, from start-up through the
// menus, the salon and its hair wash to the level-complete popup: `scripts/headless
// scripts/hair_salon.script`.
class HairSalonScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return HS_STN && HS_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(HairSalonScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(3);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("hair_salon.script",
                "The hair salon played through touches alone, from start-up through the menus, the salon and\n"
                "# its hair wash to its level-complete popup.",
                recorded);
}

TEST_F(HairSalonScriptTest, TheKeptScriptPlaysTheSalonFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(scriptPath("hair_salon.script"));
    ASSERT_TRUE(in) << "no hair_salon.script";
    replay(in, "hair_salon.script", [&] {
        EXPECT_TRUE(levelComplete());
        EXPECT_NE(trace.str().find("\"HairSalon_End\""), std::string::npos);
        EXPECT_NE(trace.str().find("\"name\":\"Zoom_HairSalon\""), std::string::npos);
        EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
    });
}

}  // namespace
