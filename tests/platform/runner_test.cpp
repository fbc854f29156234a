#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "demo_app.h"
#include "harness/harness.h"
#include "headless/script_runner.h"

namespace {

namespace fs = std::filesystem;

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
                             "up", "drag", "key", "reward", "background", "foreground", "relaunch", "dump"})
        EXPECT_NE(r.out.find(std::string("  ") + verb), std::string::npos) << verb;
    EXPECT_NE(r.out.find("{\"ev\":\"hint\",\"kind\":K,\"points\":[[X,Y],...]}"), std::string::npos) << r.out;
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

// A bad line's error names the script and the line: "test.script:N: ...".
void expectLineError(const RunResult& r, const std::string& script) {
    EXPECT_EQ(r.code, 2) << script;
    EXPECT_EQ(r.err.rfind("test.script:", 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty()) << "nothing runs when a line is bad: " << script;
}

TEST(RunnerTest, EveryWhiteSpaceByteSeparatesWordsAndABlankLineIsSkipped) {
    struct Case {
        const char* what;
        std::string script;
        bool valid;
    } cases[] = {
        {"carriage returns only", "\r\r\n", true},
        {"vertical tab", "\v\n", true},
        {"form feed", "\f\f\n", true},
        {"every blank", " \t\v\f\r\n", true},
        {"blanks before a comment", "\v\f# note\n", true},
        {"a form feed between words", "start\nwait\f0.1\n", true},
        {"a vertical tab after the verb", "start\v\nframes\v2\v\n", true},
        {"a carriage return inside a word", "start\nwa\rit 1\n", false},
        {"a NUL byte", std::string("start\nwait\0 1\n", 14), false},
        {"a byte beyond ASCII", "start\n\xff\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = runText(c.script);
        if (c.valid) {
            EXPECT_EQ(r.code, 0) << r.err;
        } else {
            expectLineError(r, c.script);
            EXPECT_EQ(r.err.find('\0'), std::string::npos) << "an error shows unprintable bytes escaped";
        }
    }
}

TEST(RunnerTest, NumbersAreCheckedAgainstWhatTheCommandCanDo) {
    const char* refused[] = {
        "start\nframes 4294967295\n",  // far more frames than a run can hold
        "start\nframes 5184001\n",     // more than a day of frames
        "start\nframes -1\n",         "start\nframes 2.5\n",
        "start\ntap 1e300 5\n",  // not a float
        "start\ndown 5 -1000001\n",   "start\ndrag 0 0 0 2e6 1\n",
        "start\nwait 1e300\n",        "start\nwait nan\n",
        "start\nkey 100001\n",        "seed 4294967296\nstart\n",
        "window 16385 100\n",         "answer Show_Level_call(2147483648) 1\n",
    };
    for (const char* script : refused) expectLineError(runText(script), script);

    const char* accepted[] = {
        "start\nframes 0\n",
        "start\ntap -1000000 1000000\n",  // off the screen: the platform ignores it with a log line
        "seed 4294967295\nstart\n",
        "answer Show_Level_call(-2147483648) 1\n",
    };
    for (const char* script : accepted) EXPECT_EQ(runText(script).code, 0) << script;
}

TEST(RunnerTest, TheSeedOptionTakesOnlyAWholeNumberThatFits) {
    for (const char* seed : {"-1", "4294967296", "12abc", "''", "0x10"})
        EXPECT_NE(runProgram("", std::string("--seed ") + seed).code, 0) << seed;
    EXPECT_EQ(runProgram("start\n", "--seed 4294967295").code, 0);
}

TEST(RunnerTest, WhatIsLoggedWhileTheEngineStartsReachesTheTrace) {
    harness::TempDir dir;
    std::ofstream(dir.path() / "settings.json") << "{damaged";
    RunResult r = runProgram("data-dir " + dir.path().string() + "\nstart\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"t\":0.0,\"ev\":\"log\",\"text\":\"settings file ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("is unreadable"), std::string::npos);
}

TEST(RunnerTest, ACatalogThatDoesNotLoadIsAnErrorExit) {
    struct Case {
        const char* what;
        const char* file;  // the catalog file written, or none for a folder that is not there
        const char* error;
    } cases[] = {
        {"a malformed catalog file", "{\"images\": {\"A.png\": [1]}}", "A.png"},
        {"a catalog file that is no JSON", "{images", "not a JSON object"},
        {"no catalog folder", nullptr, "folder not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TempDir dir;
        fs::path catalog = dir.path() / "catalog";
        if (c.file) {
            fs::create_directory(catalog);
            std::ofstream(catalog / "broken.json") << c.file;
        }
        RunResult r = runProgram("start\nwait 1\n", "--assets " + catalog.string());
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.err.find("the asset catalog did not load"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("\"ev\":\"scene\""), std::string::npos) << "the game must not run";
    }
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(RunnerTest, ASecondDownIsDroppedAndTheFirstFingerStillLifts) {
    // The second down must not take the touch over: the first finger's up ends the touch, so the
    // later down is a new touch that the ball hops to.
    RunResult r = runText("start\ndown 100 200\ndown 300 400\nmove 120 220\nup 120 220\nwait 1\ntap 150 150\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count(r.out, "Demo_Hop.mp3"), 2u) << r.out;
}

// The lines of a trace from the first one holding `part` on.
std::string from(const std::string& trace, const std::string& part) {
    const size_t at = trace.find(part);
    return at == std::string::npos ? std::string() : trace.substr(trace.rfind('\n', at) + 1);
}

TEST(RunnerTest, RelaunchReachesTheLoadingScreensLaterStart) {
    struct Case {
        const char* what;
        const char* script;
        const char* backTo;  // the scene the later start goes back to, 5 s on
    } cases[] = {
        {"in the bath",
         "start\nwait 67.5\ntap 320 200\nwait 3.5\ntap 163 709\nwait 5.5\ntap 113 802\nwait 3\n"
         "relaunch\nwait 5.5\n",
         "\"name\":\"Bath_View\",\"transition\":\"fade\",\"duration\":0.0"},
        {"after the exit popup's YES ended the game",
         "start\nwait 67\nkey back\nwait 0.6\ntap 220 310\nwait 1\ntap 320 200\nrelaunch\nwait 5.5\n",
         "\"name\":\"MainScreen\",\"transition\":\"fade\",\"duration\":0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = runProgram(c.script);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string later = from(r.out, "launched again in the same process");
        ASSERT_FALSE(later.empty()) << r.out;
        // The launch ran again: the loading screen, with the rectangle banner instead of a counter,
        // then back where the child was without a visible fade.
        EXPECT_EQ(count(later, "\"op\":\"run\",\"name\":\"Loading_Screen\""), 1u);
        EXPECT_NE(later.find("\"method\":\"showRectangleBanner\""), std::string::npos);
        EXPECT_NE(later.find(c.backTo), std::string::npos) << later;
        // What the process holds stays: the settings of the first run are not written again.
        EXPECT_EQ(count(r.out, "\"key\":\"First_Time\""), 1u);
    }
}

// The README's example of the remote level configuration, given to the game as the runner gives
// remote values, shows every level on the level screen.
TEST(RunnerTest, TheReadmesRemoteConfigurationExampleGivesAPlayableLevelScreen) {
    std::ifstream readme(PUPPY_SOURCE_DIR "/README.md");
    const std::string text(std::istreambuf_iterator<char>(readme), {});
    const size_t example = text.find("`scripts/play --config ");
    ASSERT_NE(example, std::string::npos) << "the README shows no --config example";
    std::istringstream words(text.substr(example + 1, text.find('`', example + 1) - example - 1));
    std::string script, word;
    while (words >> word) {
        if (word != "--config" || !(words >> word)) continue;
        const size_t equals = word.find('=');
        ASSERT_NE(equals, std::string::npos) << word;
        script += "answer Show_Level_call(" + word.substr(0, equals) + ") " + word.substr(equals + 1) + "\n";
    }
    // The menu road: the loading count, the title's play button, the first puppy, the level screen.
    script += "start\nwait 67.5\ntap 320 200\nwait 3.5\ntap 163 709\nwait 5.5\ndump\n";
    RunResult r = runProgram(script);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"name\":\"LevelScreen\""), std::string::npos);
    size_t thumbnails = 0;
    for (int level = 1; level <= 9; ++level) {
        const std::string image = "\"image\":\"LS_Thumb_" + std::to_string(level) + ".png\"";
        const size_t at = r.out.find(image);
        if (at != std::string::npos && r.out.find("\"visible\":true", at) < r.out.find('\n', at)) ++thumbnails;
    }
    EXPECT_EQ(thumbnails, 9u) << script;
}

// Simulated seconds a valid script lets pass, to keep the fuzzed runs short.
double simulatedSeconds(const headless::ParsedScript& script) {
    double seconds = 0;
    for (const auto& c : script.commands) {
        if (c.verb == "wait" || c.verb == "drag") seconds += std::stod(c.words.back());
        if (c.verb == "frames") seconds += std::stod(c.words[0]) / 60;
    }
    return seconds;
}

// Mutated scripts from a fixed seed: any bytes give a clean error naming a line of the script, or
// a run that ends normally (the sanitizer build catches what a run may do wrong on the way).
TEST(RunnerTest, MutatedScriptsGiveACleanErrorOrARun) {
    const std::string base = std::string(kPlay) +
                             "answer Show_Level_call(2) true,true\nbackground\nwait 0.5\nforeground\n"
                             "down 10 10\nmove 20 20\nup 20 20\nreward earned\nframes 3\n";
    const std::vector<std::string> oddBytes = {
        "\r",   "\v",   "\f",          "\t", " ", "\n", "#", "(", ")", "-", ".", "e", "9", ",", std::string(1, '\0'),
        "\xff", "\x80", "\xef\xbb\xbf"};
    const std::vector<std::string> oddNumbers = {
        "4294967295",           "-1", "1e300", "nan", "inf",        "0x10", "1e-300",
        "99999999999999999999", "-0", "86401", "",    "2147483648", "0.5"};
    std::mt19937 rng(20240611);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    int ran = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        std::string text = base;
        for (int m = 0, n = 1 + static_cast<int>(pick(4)); m < n; ++m) {
            const size_t at = pick(text.size() + 1);
            switch (pick(5)) {
                case 0:
                    text.insert(at, oddBytes[pick(oddBytes.size())]);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1 + pick(3));
                    break;
                case 2: {
                    // A number of the script swapped for an odd one.
                    const size_t digit = text.find_first_of("0123456789", at);
                    if (digit == std::string::npos) break;
                    const size_t end = text.find_first_not_of("0123456789.", digit);
                    text.replace(digit, end - digit, oddNumbers[pick(oddNumbers.size())]);
                    break;
                }
                case 3: {
                    // A line repeated somewhere else.
                    const size_t from = text.rfind('\n', at == 0 ? 0 : at - 1);
                    const size_t lineStart = from == std::string::npos ? 0 : from + 1;
                    const size_t lineEnd = text.find('\n', lineStart);
                    const std::string line = text.substr(lineStart, lineEnd - lineStart + 1);
                    text.insert(pick(text.size() + 1), line);
                    break;
                }
                default:
                    text.resize(at);
                    break;
            }
        }
        std::istringstream in(text);
        headless::ParsedScript script = headless::parseScript(in, "test.script");
        if (!script.error.empty()) {
            ++refused;
            EXPECT_EQ(script.error.rfind("test.script:", 0), 0u) << script.error;
            EXPECT_TRUE(script.commands.empty());
            continue;
        }
        if (simulatedSeconds(script) > 10) continue;
        ++ran;
        RunResult r = runText(text);
        EXPECT_EQ(r.code, 0) << r.err << "\n" << text;
    }
    // Both outcomes occurred, so the mutations reach the parser's checks and the runs.
    EXPECT_GT(ran, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
