/*
 * Checks that the massage can be replayed from a text script, both one recorded on the spot and
 * the one kept on disk. Both end in replay, which starts from a reset game state and runs its
 * check while the session is still alive.
 */
#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the massage in the headless runner, from start-up through the menus,
// both oil recipes' scenes to the level-complete popup:
// `scripts/headless scripts/massage.script`.
class MassageScriptTest : public LevelScriptTest {
protected:
    // Needs the live level, so it belongs inside replay's check; the null test comes first because
    // the other conditions may read through the pointer.
    static bool levelComplete() { return MV_STN && MV_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(MassageScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(4);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("massage.script",
                "The massage played through touches alone, from start-up through the menus, both oil recipes'\n"
                "# scenes and the thirteen steps to its level-complete popup.",
                recorded);
}

TEST_F(MassageScriptTest, TheKeptScriptPlaysTheMassageFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(scriptPath("massage.script"));
    ASSERT_TRUE(in) << "no massage.script";
    replay(in, "massage.script", [&] {
        EXPECT_TRUE(levelComplete());
        const std::string t = trace.str();
        EXPECT_NE(t.find("\"Massage_View_End\""), std::string::npos);
        // The quotes are part of the search, so MassageOilMaking1_View is not found inside
        // MassageOilMaking1_View1.
        for (const char* scene :
             {"\"MassageOilMaking1_View\"", "\"MassageOilMaking1_View1\"", "\"MassageOilMaking2_View\"",
              "\"MassageOilMaking2_View1\"", "\"MassageOilMaking2_View2\""})
            EXPECT_NE(t.find(scene), std::string::npos) << scene;
        EXPECT_EQ(t.find("asset-missing"), std::string::npos);
    });
}

}  // namespace
