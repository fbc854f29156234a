/*
 * Plays the whole playground once while recording it as a script, replays that recording, and
 * separately replays the script kept on disk. Both replays end in the same check, which takes the
 * rides from the trace text and the final scene from the director.
 */
#include <algorithm>

#include "harness/playground_child.h"
#include "level_script.h"
#include "shell/setting_panel.h"

namespace {

// The committed script that plays the playground in the headless runner, from start-up through the
// menus: every ride in turn, then out through the back key's exit popup to the level screen:
// `scripts/headless scripts/playground.script`.
class PlaygroundScriptTest : public LevelScriptTest {
protected:
    // The seven rides, then the back key and YES.
    static bool playAndLeave(harness::Level_Player& player) {
        if (!Playground_Child(player).Ride_All()) return false;
        // The back key is sent as a script command, which needs the concrete driver type. With a
        // driver of another type this reference cast throws std::bad_cast.
        auto& script = dynamic_cast<Script_Driver&>(player.driver());
        script.run("key back");
        if (!player.Wait_For([] { return PopupOpen; }, 1)) return false;
        // Gives the popup 60 frames after it is flagged open, before the position of YES is read
        // and tapped.
        player.driver().frames(60);
        const engine::Node* yes = PLYV_STN->Yes_Item;
        player.driver().tap(yes->getParent()->convertToWorldSpace(yes->getPosition()));
        return player.Wait_For([&] { return player.driver().runningScene()->layerClassName() == "LevelScreen"; }, 3);
    }
    std::vector<std::string> rideLines() const {
        std::vector<std::string> rides;
        std::istringstream in(trace.str());
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find("\"You Intrect With ");
            // The searched text is 18 characters long with its opening quote, so the two
            // characters after it are the ride's digit and a space, as in "1 ".
            if (at != std::string::npos) rides.push_back(line.substr(at + 18, 2));
        }
        return rides;
    }
    void checkTheEnd() const {
        // Comparing whole lists fixes the order too: a skipped, repeated or swapped ride fails.
        EXPECT_EQ(rideLines(), (std::vector<std::string>{"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 "}));
        EXPECT_NE(trace.str().find("\"Play_View_Start\""), std::string::npos);
        EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->layerClassName(), "LevelScreen");
    }
};

TEST_F(PlaygroundScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(9, playAndLeave);
    std::istringstream in(recorded);
    // Drops the text gathered while recording, so checkTheEnd counts only the replay's rides.
    trace.str("");
    replay(in, "recorded", [&] { checkTheEnd(); });
    keepIfAsked("playground.script",
                "The playground played through touches alone, from start-up through the menus: every ride\n"
                "# in turn, reached with the arrows or by dragging the world, then out through the back key's\n"
                "# exit popup to the level screen.",
                recorded);
}

TEST_F(PlaygroundScriptTest, TheKeptScriptRidesEveryRideAndLeavesForTheLevelScreen) {
    std::ifstream in(scriptPath("playground.script"));
    ASSERT_TRUE(in) << "no playground.script";
    replay(in, "playground.script", [&] { checkTheEnd(); });
}

}  // namespace
