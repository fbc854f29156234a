#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/platform_entry.h"
#include "engine/director.h"
#include "engine/log.h"
#include "harness/level_player.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "java_side_fixture.h"
#include "services/game_state.h"
#include "services/java_side_setup.h"
#include "shell/level_screen.h"

// A runner script session as a level player's fingers: every command is a script line, run as
// written, so that the script kept replays the very same run.
class Script_Driver : public harness::Player_Driver {
public:
    explicit Script_Driver(headless::ScriptSession& session) : session_(session) {}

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
        headless::ParsedScript parsed = headless::parseScript(in, "recorded", session_.platform() != nullptr);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        for (const auto& c : parsed.commands) session_.execute(c);
    }

    headless::ScriptSession& session_;
    std::string script_;
    int pendingFrames_ = 0;
};

// A level played in the headless runner from start-up, through the menus and the first puppy, to the
// end its test asks for; and the script of that play kept in scripts/ for `scripts/headless`.
class LevelScriptTest : public JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        engine::setLogEcho(nullptr);  // log lines are in the trace
        hooks.createApplication = [] {
            Platform_Entry(nullptr);
            return App_Launch_Handle();
        };
        wireJavaSide();
        options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
    }
    void wireJavaSide() { Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback)); }

    static std::string scriptPath(const std::string& name) { return PUPPY_ASSETS_DIR "/../scripts/" + name; }

    // Plays the menus to the level screen, taps the level's thumbnail and hands the level to `play`
    // (by default the level player to the level-complete popup). Returns the script of it all.
    std::string record(int level, const std::function<bool(harness::Level_Player&)>& play = {}) {
        headless::ScriptSession session(options, hooks, trace, messages);
        Script_Driver driver(session);
        for (const char* line :
             {"seed 7", "start", "wait 64", "wait 3.5", "tap 320 200", "wait 3.5", "tap 163 709", "wait 5.5"})
            driver.run(line);
        auto* screen = dynamic_cast<LevelScreen*>(driver.runningScene()->getChildren().front().get());
        EXPECT_NE(screen, nullptr);
        if (!screen) return {};
        const engine::Node* thumb = screen->Level_Thumb[level];
        const engine::Vec2 at = thumb->getParent()->convertToWorldSpace(thumb->getPosition());
        char tap[64];
        std::snprintf(tap, sizeof tap, "tap %.0f %.0f", static_cast<double>(at.x), static_cast<double>(at.y));
        driver.run(tap);
        harness::Level_Player player(driver);
        EXPECT_NE(player.Attach(), nullptr);
        const bool played = play ? play(player) : player.Play_To_The_End();
        EXPECT_TRUE(played) << player.Stuck();
        driver.frames(30);
        return driver.script();
    }

    // Runs a script in a fresh run; `check` looks at the end it reached, before the run is torn down.
    void replay(std::istream& in, const std::string& name, const std::function<void()>& check) {
        Reset_Game_State();
        wireJavaSide();
        headless::ParsedScript script = headless::parseScript(in, name);
        ASSERT_TRUE(script.error.empty()) << script.error;
        headless::ScriptSession session(options, hooks, trace, messages);
        for (const auto& c : script.commands) {
            if (c.verb == "dump") continue;
            session.execute(c);
        }
        check();
    }

    // With PUPPY_WRITE_SCRIPTS=1 in the environment, a recording replaces the kept script (after a
    // change to the level or the menus meant to change what a play does).
    static void keepIfAsked(const std::string& name, const std::string& what, const std::string& recorded) {
        if (!std::getenv("PUPPY_WRITE_SCRIPTS")) return;
        std::ofstream out(scriptPath(name), std::ios::trunc);
        out << "# " << what
            << "\n# Recorded by the game tests (PUPPY_WRITE_SCRIPTS=1 game_tests --gtest_filter=*Script*);\n"
               "# replay with scripts/headless scripts/"
            << name << "\n"
            << recorded << "dump\n";
    }

    headless::RunnerHooks hooks;
    headless::Options options;
    std::ostringstream trace, messages;
};
