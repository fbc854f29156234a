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
#include "engine/log.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "monkey.h"
#include "services/game_state.h"
#include "services/java_side_setup.h"

namespace {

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
        headless::RunnerHooks hooks;
        hooks.createApplication = [] {
            Platform_Entry(nullptr);
            return App_Launch_Handle();
        };
        Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
        bool clean = true;
        std::string missing;
        hooks.onStop = [&](headless::Platform& p) {
            const auto& names = p.engine().assets().missing();
            if (!names.empty()) {
                clean = false;
                missing = names.front();
            }
        };
        headless::Options options;
        options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
        std::ostringstream trace, messages;
        EXPECT_EQ(headless::runScript(script, options, hooks, trace, messages), 0) << entry.path() << messages.str();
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

}  // namespace
