#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "demo_app.h"
#include "harness/harness.h"
#include "headless/script_runner.h"

namespace {

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// Runs a script through the library's runner with the demo application.
RunResult runText(const std::string& text, headless::Options options = harness::defaultOptions()) {
    std::istringstream in(text);
    headless::ParsedScript script = headless::parseScript(in, "test.script");
    headless::RunnerHooks hooks;
    hooks.createApplication = [] { return demo::createDemoApplication(); };
    std::ostringstream out, err;
    int code = headless::runScript(script, options, hooks, out, err);
    return {code, out.str(), err.str()};
}

// Runs the real runner program, as scripts/headless does.
RunResult runProgram(const std::string& text, const std::string& extraArgs = "") {
    harness::TempDir dir;
    const auto script = dir.path() / "s.script";
    std::ofstream(script) << text;
    const auto errFile = dir.path() / "err.txt";
    std::string command =
        std::string(PUPPY_RUNNER) + " " + script.string() + " " + extraArgs + " 2>" + errFile.string();
    RunResult r{0, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.out.append(buffer.data(), n);
    r.code = pclose(pipe);
    std::ifstream e(errFile);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

const char* kPlay = R"(# a short game
seed 7
start
wait 0.5
tap 100 200
drag 100 200 300 400 0.25
wait 1
key back
wait 1.5
dump
)";

TEST(RunnerTest, TheSameScriptAndSeedGiveAByteIdenticalTrace) {
    RunResult a = runProgram(kPlay, "--seed 3");
    RunResult b = runProgram(kPlay, "--seed 3");
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // The program runs the game itself.
    EXPECT_NE(a.out.find("\"ev\":\"scene\",\"op\":\"run\",\"name\":\"Loading_Screen\""), std::string::npos);
    EXPECT_NE(a.out.find("\"ev\":\"node\",\"path\":\"Scene\""), std::string::npos);
}

TEST(RunnerTest, ABadLineStopsTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* line;
    } cases[] = {
        {"start\nwait 1\njump 3\n", "test.script:3"},
        {"start\ntap 10\n", "test.script:2"},
        {"tap 10 10\n", "test.script:1"},
        {"start\nwait abc\n", "test.script:2"},
        {"start\nwindow 10 10\n", "test.script:2"},
        {"window 0 100\n", "test.script:1"},
        {"start\nkey sideways\n", "test.script:2"},
        {"start\nreward maybe\n", "test.script:2"},
        {"answer Show_Level_call(x) 1\n", "test.script:1"},
    };
    for (const auto& c : cases) {
        RunResult r = runText(c.script);
        EXPECT_NE(r.code, 0) << c.script;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "nothing runs when a line is bad: " << c.script;
    }
}

TEST(RunnerTest, HelpListsTheCommands) {
    RunResult r = runProgram("", "--help");
    EXPECT_EQ(r.code, 0);
    for (const char* verb : {"window", "seed", "data-dir", "answer", "start", "wait", "frames", "tap", "down", "move",
                             "up", "drag", "key", "reward", "background", "foreground", "dump"})
        EXPECT_NE(r.out.find(std::string("  ") + verb), std::string::npos) << verb;
}

TEST(RunnerTest, InTheBackgroundTimePassesWithoutFrames) {
    RunResult r = runText("start\ntap 100 200\nbackground\nwait 5\nforeground\nwait 1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The 0.5 s hop had one frame before the background and ends 29 frames after it, the 5 s between
    // adding time but no frames.
    EXPECT_NE(r.out.find("{\"t\":5.5,\"ev\":\"log\",\"text\":\"hop done\"}"), std::string::npos) << r.out;
}

TEST(RunnerTest, NoInputReachesTheGameInTheBackground) {
    RunResult r = runText("start\nbackground\ntap 100 200\nkey back\nforeground\ntap 100 200\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("ignoring a touch while the app is in the background"), std::string::npos);
    EXPECT_NE(r.out.find("ignoring a key while the app is in the background"), std::string::npos);
    size_t hops = 0;
    for (size_t at = r.out.find("Demo_Hop.mp3"); at != std::string::npos; at = r.out.find("Demo_Hop.mp3", at + 1))
        ++hops;
    EXPECT_EQ(hops, 1u);  // only the tap after coming back
}

TEST(RunnerTest, TheDataFolderKeepsSettingsBetweenRuns) {
    harness::TempDir dir;
    const std::string script = "data-dir " + dir.path().string() + "\nstart\n";
    runText(script);
    RunResult second = runText(script);
    EXPECT_NE(second.out.find("\"key\":\"Demo_Launches\",\"value\":2"), std::string::npos) << second.out;
}

}  // namespace
