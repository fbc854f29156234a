/*
 * Plays the road from the loading screen to a level twice and checks the scene switches the engine
 * traces. The first test runs a script file through the headless runner and parses the trace text
 * it writes, one JSON event a line. The second drives a harness by hand with its own Java answers
 * and reads the trace from memory. Both pass their events through the same helper, which turns
 * scene events into short strings with their times, so order, transition and duration are compared
 * at once.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform_entry.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "java_side_fixture.h"
#include "services/java_side_setup.h"

namespace {

class MenuRoadTest : public JavaSideTest {};

// The scene switches of a trace as "name transition duration" with the time they happened.
struct Switch {
    double t;
    std::string what;
};
// Keeps the trace's order and skips other events. The stream prints a double in its shortest usual
// form, so a duration of 1.0 reads "1" and 0.3 reads "0.3", as the expected strings have it.
std::vector<Switch> switches(const std::vector<engine::Json>& events) {
    std::vector<Switch> out;
    for (const engine::Json& e : events) {
        if (e["ev"] != "scene") continue;
        std::ostringstream what;
        what << e["name"].get<std::string>() << " " << e["transition"].get<std::string>() << " "
             << e["duration"].get<double>();
        out.push_back({e["t"].get<double>(), what.str()});
    }
    return out;
}

TEST_F(MenuRoadTest, TheRunnerPlaysFromLoadingToALevelInTheConfiguredOrder) {
    std::ifstream file(PUPPY_ASSETS_DIR "/../scripts/menu_road.script");
    ASSERT_TRUE(file);
    const headless::ParsedScript script = headless::parseScript(file, "menu_road.script");
    ASSERT_EQ(script.error, "");
    headless::RunnerHooks hooks;
    hooks.createApplication = [] {
        Platform_Entry(nullptr);
        return App_Launch_Handle();
    };
    Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
    std::ostringstream traceOut, messages;
    ASSERT_EQ(headless::runScript(script, harness::defaultOptions(), hooks, traceOut, messages), 0) << messages.str();

    std::vector<engine::Json> events;
    std::istringstream lines(traceOut.str());
    for (std::string line; std::getline(lines, line);) events.push_back(engine::Json::parse(line));
    for (const engine::Json& e : events) EXPECT_NE(e["ev"], "asset-missing") << e.dump();

    const auto road = switches(events);
    // Stops the test on a wrong count, as the lines below index up to road[4].
    ASSERT_EQ(road.size(), 5u);
    EXPECT_EQ(road[0].what, "Loading_Screen none 0");
    // The interstitial never became ready: 2 s, then 101 steps of 0.6 s.
    EXPECT_EQ(road[1].what, "MainScreen fade-tiled-down 1");
    EXPECT_NEAR(road[1].t, 62.6, 0.1);
    EXPECT_EQ(road[2].what, "Character_Selection fade-tiled-up 0.3");
    EXPECT_EQ(road[3].what, "LevelScreen fade-tiled-down 1");
    // Slot 1 holds level 3, the hair salon; with a 30 s interstitial delay there is no ad yet.
    EXPECT_EQ(road[4].what, "HairSalon fade-tiled-top-right 1");

    // The dump on the level screen: level 2 hidden, the others in the configured slots.
    std::vector<std::string> thumbs;
    for (const engine::Json& e : events) {
        // The string check comes before the conversion on the next line, which would throw on an
        // image that is null.
        if (e["ev"] != "node" || !e["image"].is_string()) continue;
        const std::string image = e["image"];
        if (image.rfind("LS_Thumb_", 0) != 0 || !e["visible"].get<bool>()) continue;
        // The prefix is 9 characters long, so the character at index 9 is the level's digit. The
        // casts cut off fractions: level 3 drawn at x 113.5 would still read "3@113".
        thumbs.push_back(image.substr(9, 1) + "@" + std::to_string(static_cast<int>(e["wx"].get<double>())) + "," +
                         std::to_string(static_cast<int>(e["wy"].get<double>())));
    }
    // The list is compared unsorted, so the order in which the dump names the thumbs counts too.
    EXPECT_EQ(thumbs, (std::vector<std::string>{"1@318,802", "3@113,802", "4@528,802", "5@113,567", "6@318,567",
                                                "7@528,567", "8@213,330", "9@447,330"}));
}

TEST_F(MenuRoadTest, AReadyInterstitialShortensTheLoadingAndTheFirstLevelComesAfterAnAd) {
    side->answer("Show_Level_call", 0, "3,1,2,4,5,6,7,8,9");
    // The flags follow the order list, not the level numbers: the third is false and the third
    // entry is level 2, which leaves 3, 1, 4 in the first three slots.
    side->answer("Show_Level_call", 2, "true,true,false,true,true,true,true,true,true");
    side->answer("isLoadinterstitialAd", "YES");
    harness::Harness h(options());
    ASSERT_TRUE(launch(h));
    h.wait(8.1);
    EXPECT_EQ(h.sceneName(), "MainScreen");
    h.wait(4.1);
    h.tap(320, 200);
    h.wait(3.5);
    EXPECT_EQ(h.sceneName(), "Character_Selection");
    h.tap(478, 709);
    EXPECT_EQ(Character_No, 2);
    h.wait(5.2);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    const size_t tap = h.mark();
    h.tap(528, 802);  // slot 3: level 4, as level 2 is hidden
    h.wait(1.3);
    EXPECT_EQ(Selected_Level, 4);
    EXPECT_EQ(Click_LVL, 3);
    const auto road = switches(h.trace());
    ASSERT_EQ(road.size(), 5u);
    EXPECT_NEAR(road[1].t, 8.0, 0.1);
    // No remote delays: the pacing allows an interstitial, which covers a switch of 0 s.
    EXPECT_EQ(road[4].what, "Massage_View fade-tiled-up 0");
    bool asked = false;
    // Only calls made after the mark count, and the whole text must match, so the
    // isLoadinterstitialAd query cannot pass for the ad itself.
    for (const auto& c : javaCalls(h, tap)) asked |= c == "interstitialAd()";
    EXPECT_TRUE(asked);
}

}  // namespace
