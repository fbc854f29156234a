#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the toy room in the headless runner, from start-up through the
// menus, all six toys and the three mini-games to the level-complete popup that the overlay's Done
// opens: `scripts/headless scripts/toy_room.script`.
class ToyRoomScriptTest : public LevelScriptTest {
protected:
    static bool levelComplete() { return TRV_STN && TRV_STN->LC_Shown > 0 && PopupOpen; }
};

TEST_F(ToyRoomScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(8);
    std::istringstream in(recorded);
    replay(in, "recorded", [] { EXPECT_TRUE(levelComplete()); });
    keepIfAsked("toy_room.script",
                "The toy room played through touches alone, from start-up through the menus, its six toys\n"
                "# and its three mini-games to the level-complete popup that the overlay's Done opens.",
                recorded);
}

TEST_F(ToyRoomScriptTest, TheKeptScriptPlaysTheToyRoomFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(scriptPath("toy_room.script"));
    ASSERT_TRUE(in) << "no toy_room.script";
    replay(in, "toy_room.script", [&] {
        EXPECT_TRUE(levelComplete());
        const std::string t = trace.str();
        EXPECT_NE(t.find("\"ToyRoom_View_Start\""), std::string::npos);
        for (const char* game : {"Popit_View", "Drag_and_Match", "Piano_View"})
            EXPECT_NE(t.find("\"op\":\"push\",\"name\":\"" + std::string(game) + "\""), std::string::npos) << game;
        EXPECT_EQ(t.find("asset-missing"), std::string::npos);
    });
}

}  // namespace
