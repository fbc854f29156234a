// Random play of every reachable scene. Runs in the sanitizer build too, where a crash, a leak or
// undefined behaviour fails the run; the failing seed's script replays with scripts/headless.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/platform_entry.h"
#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/log.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "monkey.h"
#include "services/game_state.h"
#include "services/java_side_setup.h"
#include "services/promo_hub.h"
#include "shell/setting_panel.h"
#include "touch_targets.h"

namespace {

// The game as the runner starts it, with the runner's Java side.
headless::RunnerHooks Game_Hooks() {
    headless::RunnerHooks hooks;
    hooks.createApplication = [] {
        Platform_Entry(nullptr);
        return App_Launch_Handle();
    };
    Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
    return hooks;
}

headless::Options Game_Options() {
    headless::Options options;
    options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
    return options;
}

constexpr std::uint32_t kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr double kMinutesPerSeed = 4;

class MonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyTest, PlaysWithoutFaults) {
    const std::uint32_t seed = GetParam();
    Monkey_Options options;
    options.seed = seed;
    options.simulatedSeconds = kMinutesPerSeed * 60;
    options.scriptFile = std::filesystem::temp_directory_path() /
                         ("puppy-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed) + ".script");
    std::cerr << "monkey seed " << seed << ": its script grows in " << options.scriptFile
              << " (replay with scripts/headless FILE)\n";
    Monkey_Result r = Run_Monkey(options);
    EXPECT_TRUE(r.ok) << "seed " << seed << ": " << r.failure << "\nreplay with scripts/headless, script:\n"
                      << r.script;
    EXPECT_GE(r.simulated, options.simulatedSeconds - 1);
    RecordProperty("simulated_seconds", static_cast<int>(r.simulated));
    RecordProperty("launches", r.launches);
    RecordProperty("scenes", static_cast<int>(r.reach.scenes.size()));
    std::cout << "monkey seed " << seed << ", headed first for level " << r.firstLevel << ", " << r.launches
              << " launches:\n"
              << r.reach.Report();
    if (r.ok) std::filesystem::remove(options.scriptFile);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(kSeeds));

// A set of runs, each heading first for another level of the level table, reaches every scene of the
// game, the level-complete popup with each of its buttons, the rating call and a rewarded ad.
TEST(MonkeyReachTest, ReachesEverySceneAndPopup) {
    Monkey_Reach all;
    const int levels = Monkey_Reach::Level_Count();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level) {
        Monkey_Options options;
        options.seed = 1000 + static_cast<std::uint32_t>(level);
        options.firstLevel = level;
        options.simulatedSeconds = 10 * 60;
        Monkey_Result r = Run_Monkey(options);
        EXPECT_TRUE(r.ok) << "seed " << options.seed << " (first level " << level << "): " << r.failure
                          << "\nreplay with scripts/headless, script:\n"
                          << r.script;
        all.Add(r.reach);
    }
    std::cout << "monkey reach over " << levels << " runs, " << all.seconds / 60 << " simulated minutes:\n"
              << all.Report();
    for (const auto& what : all.Unreached()) ADD_FAILURE() << "not reached: " << what;
    for (const char* mark : {"level-complete popup", "level-complete Level", "level-complete Replay",
                             "level-complete Next", "rating call", "rewarded ad", "reward earned in a scene"})
        EXPECT_GT(all.Mark(mark), 0) << mark;
}

// Every script a monkey run once failed on is kept and must now play through cleanly. A script
// may say what its trace must hold ("# expect: TEXT") and must not hold ("# expect-not: TEXT").
TEST(MonkeyRegressionTest, KeptScriptsPlayCleanly) {
    engine::setLogEcho(nullptr);
    const std::filesystem::path folder = PUPPY_MONKEY_REGRESSIONS;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".script") continue;
        Reset_Game_State();
        std::ifstream in(entry.path());
        headless::ParsedScript script = headless::parseScript(in, entry.path().filename().string());
        ASSERT_TRUE(script.error.empty()) << script.error;
        headless::RunnerHooks hooks = Game_Hooks();
        bool clean = true;
        std::string missing;
        hooks.onStop = [&](headless::Platform& p) {
            const auto& names = p.engine().assets().missing();
            if (!names.empty()) {
                clean = false;
                missing = names.front();
            }
        };
        std::ostringstream trace, messages;
        EXPECT_EQ(headless::runScript(script, Game_Options(), hooks, trace, messages), 0)
            << entry.path() << messages.str();
        EXPECT_TRUE(clean) << entry.path() << ": missing asset " << missing;
        std::ifstream again(entry.path());
        std::string line;
        while (std::getline(again, line)) {
            const std::string expect = "# expect: ", expectNot = "# expect-not: ";
            if (line.rfind(expect, 0) == 0) {
                EXPECT_NE(trace.str().find(line.substr(expect.size())), std::string::npos)
                    << entry.path() << ": " << line;
            }
            if (line.rfind(expectNot, 0) == 0) {
                EXPECT_EQ(trace.str().find(line.substr(expectNot.size())), std::string::npos)
                    << entry.path() << ": " << line;
            }
        }
    }
}

// The probe that a popup left open too long gets: an exit popup that began to grow and froze as the
// app went to the background is answered, the taps landing on its buttons where they stand once the
// app is back and the popup has grown, not where the frozen frame showed them.
TEST(ButtonProbeTest, AnswersAPopupFrozenMidwayInTheBackground) {
    engine::setLogEcho(nullptr);
    Reset_Game_State();
    PromoHub::removePromoHubRewardListener();
    headless::RunnerHooks hooks = Game_Hooks();
    std::ostringstream trace, messages;
    headless::ScriptSession session(Game_Options(), hooks, trace, messages);
    auto run = [&](const std::string& lines) {
        std::istringstream in(lines);
        headless::ParsedScript parsed = headless::parseScript(in, "probe", session.platform() != nullptr);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        for (const auto& c : parsed.commands) session.execute(c);
    };
    auto scene = [&] { return session.platform()->engine().director().getRunningScene(); };
    run("answer isLoadinterstitialAd YES\nstart\nwait 12\n");
    ASSERT_FALSE(session.finished());
    ASSERT_EQ(scene()->layerClassName(), "MainScreen");
    const Setting_Panel* overlay = Find_Overlay(scene());
    ASSERT_NE(overlay, nullptr);

    run("key back\n");
    for (int i = 0; i < 120 && overlay->Exit_Open != 1; ++i) run("frames 1\n");
    ASSERT_EQ(overlay->Exit_Open, 1);
    run("frames 1\nbackground\nwait 3\n");
    const float frozen = overlay->Exit_Popup->getScale();
    ASSERT_GT(frozen, 0.0f);
    ASSERT_LT(frozen, 0.5f);

    Button_Probe probe;
    probe.Start();
    bool background = true;
    int taps = 0;
    for (int i = 0; i < 400 && !session.finished() && overlay->Exit_Open == 1; ++i) {
        const std::string line = probe.Next(scene(), background);
        if (line.empty()) break;
        if (line == "foreground") background = false;
        if (line.rfind("tap ", 0) == 0) ++taps;
        run(line + "\n");
    }
    // Yes on the title screen ends the game; No closes the popup.
    EXPECT_TRUE(session.finished() || overlay->Exit_Open == 0)
        << "the probe tapped " << taps << " points and the exit popup is still open";
}

}  // namespace
