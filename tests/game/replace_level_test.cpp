/*
 * Sets the global Selected_Level, calls Replace_Level() and compares the scene events recorded
 * since a mark with a table of the levels 0 to 10. Numbers outside that range must yield no scene
 * event, no transition and no new scene object.
 */
#include <string>

#include "app/replace_level.h"
#include "game_fixture.h"

namespace {

class ReplaceLevelTest : public GameTest {};

TEST_F(ReplaceLevelTest, EachLevelHasItsSceneAndTransition) {
    struct Case {
        int level;
        const char* scene;
        const char* transition;
    };
    const Case cases[] = {
        {0, "LevelScreen", "fade-tiled-top-right"},
        {1, "Bath_View", "fade-tiled-top-right"},
        {2, "Doctor_View", "fade-tiled-up"},
        {3, "HairSalon", "fade-tiled-top-right"},
        {4, "Massage_View", "fade-tiled-up"},
        {5, "Dressup_View", "fade-tiled-down"},
        {6, "PuppyEating_View", "fade-tiled-top-right"},
        {7, "HomeMaking", "fade-tiled-bottom-left"},
        {8, "ToyRoom_View", "fade-tiled-bottom-left"},
        {9, "Play_View", "fade-tiled-down"},
        {10, "ColorPage_Selection", "fade-tiled-bottom-left"},
    };
    harness::Harness h(options());
    ASSERT_TRUE(launch(h));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Selected_Level = c.level;
        // Taken before the call, so that the single event checked below is this level's own and
        // not one left by an earlier round.
        const size_t since = h.mark();
        Replace_Level();
        const auto scenes = h.events("scene", since);
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0]["op"], "replace");
        EXPECT_EQ(scenes[0]["name"], c.scene);
        EXPECT_EQ(scenes[0]["transition"], c.transition);
        EXPECT_EQ(scenes[0]["duration"], 1.0);
        EXPECT_TRUE(h.engine().director().isTransitionRunning());
        // The transition runs for 1.0 s, so 1.1 s takes it past its end and the next round starts
        // with none running.
        h.wait(1.1);
        EXPECT_FALSE(h.engine().director().isTransitionRunning());
        EXPECT_EQ(h.sceneName(), c.scene);
        EXPECT_EQ(h.engine().director().getSceneCount(), 1u);
    }
}

TEST_F(ReplaceLevelTest, OutOfRangeLevelsLeaveTheSceneAlone) {
    harness::Harness h(options());
    ASSERT_TRUE(launch(h));
    engine::Scene* before = h.runningScene();
    // -1 and 11 are the nearest numbers on either side of the table's 0 to 10; 1000 lies far
    // beyond it.
    for (int level : {-1, 11, 1000}) {
        Selected_Level = level;
        const size_t since = h.mark();
        Replace_Level();
        h.wait(1.1);
        EXPECT_TRUE(h.events("scene", since).empty()) << level;
        EXPECT_EQ(h.runningScene(), before);
        EXPECT_FALSE(Level_Transition(level).has_value());
        EXPECT_EQ(Create_Level_Scene(level), nullptr);
    }
}

}  // namespace
