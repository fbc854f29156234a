#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/platform_entry.h"
#include "bath_player.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "java_side_fixture.h"
#include "services/game_state.h"
#include "services/java_side_setup.h"

namespace {

// The committed script that plays the bath in the headless runner, from start-up through the menus
// to the level-complete popup: `scripts/headless scripts/bath.script`.
const char* const kScript = PUPPY_ASSETS_DIR "/../scripts/bath.script";

// A runner script session as the bath player's fingers: every command is a script line, run as
// written, so the kept script replays the very same run.
class Script_Bath_Driver : public Bath_Driver {
public:
    explicit Script_Bath_Driver(headless::ScriptSession& session) : session_(session) {}

    void down(engine::Vec2 p) override { run("down " + point(p)); }
    void move(engine::Vec2 p) override { run("move " + point(p)); }
    void up(engine::Vec2 p) override { run("up " + point(p)); }
    void frames(int n) override {
        pendingFrames_ += n;
        execute("frames " + std::to_string(n));
    }
    engine::Scene* runningScene() override {
        return session_.platform() ? session_.platform()->engine().director().getRunningScene() : nullptr;
    }

    void run(const std::string& line) {
        flushFrames();
        script_ += line + "\n";
        execute(line);
    }
    std::string script() {
        flushFrames();
        return script_;
    }

private:
    static std::string point(engine::Vec2 p) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f", static_cast<double>(p.x), static_cast<double>(p.y));
        return text;
    }
    void flushFrames() {
        if (pendingFrames_ > 0) script_ += "frames " + std::to_string(pendingFrames_) + "\n";
        pendingFrames_ = 0;
    }
    void execute(const std::string& line) {
        std::istringstream in(line);
        headless::ParsedScript parsed = headless::parseScript(in, "bath", session_.platform() != nullptr);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        for (const auto& c : parsed.commands) session_.execute(c);
    }

    headless::ScriptSession& session_;
    std::string script_;
    int pendingFrames_ = 0;
};

class BathScriptTest : public JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        engine::setLogEcho(nullptr);  // log lines are in the trace
        hooks.createApplication = [] {
            Platform_Entry(nullptr);
            return App_Launch_Handle();
        };
        Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
        options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
    }
    bool levelComplete() const { return BV_STN && BV_STN->LC_Shown > 0 && PopupOpen; }

    headless::RunnerHooks hooks;
    headless::Options options;
    std::ostringstream trace, messages;
};

// Plays the bath with the player, keeping what it did as a script, and replays that script in a
// fresh run: a recorded play must replay to the same end. With PUPPY_WRITE_BATH_SCRIPT=1 the
// recording also replaces scripts/bath.script (after a change to the bath or the menus).
TEST_F(BathScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    std::string recorded;
    {
        headless::ScriptSession session(options, hooks, trace, messages);
        Script_Bath_Driver driver(session);
        // The menu road: loading, title, the first puppy, then the bath's thumbnail in the first slot.
        for (const char* line : {"seed 7", "start", "wait 64", "wait 3.5", "tap 320 200", "wait 3.5", "tap 163 709",
                                 "wait 5.5", "tap 113 802"})
            driver.run(line);
        Bath_Player player(driver);
        ASSERT_NE(player.attach(), nullptr);
        ASSERT_TRUE(player.playToTheEnd());
        driver.frames(30);
        recorded = driver.script();
    }
    Reset_Game_State();
    Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
    std::istringstream in(recorded);
    headless::ParsedScript script = headless::parseScript(in, "recorded");
    ASSERT_TRUE(script.error.empty()) << script.error;
    {
        headless::ScriptSession replay(options, hooks, trace, messages);
        for (const auto& c : script.commands) replay.execute(c);
        EXPECT_TRUE(levelComplete());
    }
    if (std::getenv("PUPPY_WRITE_BATH_SCRIPT")) {
        std::ofstream out(kScript, std::ios::trunc);
        out << "# The bath played through touches alone, from start-up through the menus to its level-complete\n"
               "# popup. Recorded by the game tests (PUPPY_WRITE_BATH_SCRIPT=1 game_tests\n"
               "# --gtest_filter=BathScriptTest.*); replay with scripts/headless scripts/bath.script\n"
            << recorded << "dump\n";
    }
}

TEST_F(BathScriptTest, TheScriptPlaysTheBathFromStartUpToItsLevelCompletePopup) {
    std::ifstream in(kScript);
    ASSERT_TRUE(in) << "no " << kScript;
    headless::ParsedScript script = headless::parseScript(in, "bath.script");
    ASSERT_TRUE(script.error.empty()) << script.error;
    headless::ScriptSession session(options, hooks, trace, messages);
    for (const auto& c : script.commands) {
        if (c.verb == "dump") continue;
        session.execute(c);
    }
    EXPECT_TRUE(levelComplete());
    EXPECT_NE(trace.str().find("\"Bath_View_End\""), std::string::npos);
    EXPECT_EQ(trace.str().find("asset-missing"), std::string::npos);
}

}  // namespace
