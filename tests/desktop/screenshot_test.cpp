/*
 * Runs the player program through the shell and checks what it leaves behind: its exit status, its
 * text output and the PNG it writes. Picture tests use take, which runs the player and decodes the
 * file, then background, which compares one pixel with an image's placeholder colour. Tests of
 * messages and exit codes mostly use run or runWith, which capture both output streams. The files
 * the tests write go into the fixture's temporary directory.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "desktop/image.h"
#include "desktop/placeholder.h"
#include "harness/harness.h"

namespace {

// A path in single quotes, for the shell.
std::string quoted(const std::filesystem::path& path) {
    // The quotes keep spaces and other special characters literal; the path itself must hold no
    // single quote, as none is escaped.
    std::string out = "'";
    out += path.string();
    out += '\'';
    return out;
}

// The player itself, as `scripts/play --screenshot` runs it: no display is needed.
class ScreenshotTest : public ::testing::Test {
protected:
    desktop::Image take(const std::string& args) {
        const std::filesystem::path file = dir.path() / "shot.png";
        // Removes an earlier picture, so that a run that writes nothing cannot pass with the old
        // one.
        std::filesystem::remove(file);
        const std::string command =
            std::string("'") + PUPPY_PLAYER + "' --screenshot '" + file.string() + "' " + args + " 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::string error;
        std::optional<desktop::Image> shot = desktop::loadPng(file, error);
        EXPECT_TRUE(shot) << error;
        // ASSERT cannot be used in a function that returns a value, so a failed load is reported
        // above and an empty image is returned.
        return shot.value_or(desktop::Image{});
    }

    // The colour at a window pixel is that of the named background image's placeholder: a screen-sized
    // box, so a see-through one over black.
    static ::testing::AssertionResult background(const desktop::Image& shot, int x, int y, const std::string& image) {
        const engine::Color3B c = desktop::placeholderColour(image);
        auto channel = [](std::uint8_t v, int shift) {
            return static_cast<std::uint32_t>(v * desktop::kSeeThroughFillAlpha / 255) << shift;
        };
        // The fill over black is each channel times alpha over 255, rounded down: with an alpha of
        // 128, a channel of 200 would give 100.
        const std::uint32_t want = channel(c.r, 16) | channel(c.g, 8) | channel(c.b, 0);
        // Drops the alpha in the lowest byte, leaving 0xRRGGBB like the wanted colour.
        const std::uint32_t got = shot.at(x, y) >> 8;
        // Channels are compared one by one, each allowed to be off by 2. They are cast to int so
        // that a negative difference stays negative until abs.
        bool close = true;
        for (int shift : {16, 8, 0})
            close = close &&
                    std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) <= 2;
        if (close) return ::testing::AssertionSuccess();
        // snprintf cuts a longer message to fit.
        char text[128];
        std::snprintf(text, sizeof text, "at (%d, %d): #%06x, not the colour of %s (#%06x)", x, y, got, image.c_str(),
                      want);
        return ::testing::AssertionFailure() << text;
    }

    struct Run {
        int status = -1;  // the exit code, or -1 when the player did not exit normally
        std::string out, err;
    };
    // The player with these arguments, its standard output and error kept.
    Run run(const std::string& args) { return runWith("", args); }
    // The same, the player started by `launcher` (an environment, a time limit).
    Run runWith(const std::string& launcher, const std::string& args) {
        // Each run overwrites these two files, but their text is copied into the result, so an
        // earlier Run stays valid.
        const std::filesystem::path out = dir.path() / "stdout.txt", err = dir.path() / "stderr.txt";
        // The arguments are passed unquoted for the shell to split, so callers must quote any path
        // in them.
        const std::string command =
            launcher + " '" + PUPPY_PLAYER + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        auto read = [](const std::filesystem::path& file) {
            std::stringstream text;
            text << std::ifstream(file).rdbuf();
            return text.str();
        };
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
    }

    // GoogleTest makes a new fixture object for each test, so tests do not share this directory.
    harness::TempDir dir;
};

TEST_F(ScreenshotTest, TitleScreenAfterTheLoadingScreenIsNotBlank) {
    const desktop::Image shot = take("--at 16");
    // Fatal, because the probe below reads row 930 and needs the full picture size.
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GT(shot.distinctColours(), 8u);
    // A corner of the title's background, clear of its buttons and puppies.
    EXPECT_TRUE(background(shot, 30, 930, "MS_BG.jpg"));
}

TEST_F(ScreenshotTest, TapOnPlayLeadsToThePuppyScreen) {
    // The tap comes at 16 seconds, when the test above finds the title showing; the picture three
    // seconds later leaves time for the change of screen.
    const desktop::Image shot = take("--tap 320,200@16 --at 19");
    EXPECT_TRUE(background(shot, 270, 940, "LS_BG.png"));
}

TEST_F(ScreenshotTest, TheTouchesOfARunnerScriptPlayAsTheTapsDo) {
    const std::filesystem::path script = dir.path() / "play.script";
    // The temporary stream closes at the end of the statement, so the script is on disk before the
    // player starts. Its wait and tap match --tap 320,200@16.
    std::ofstream(script) << "# the play button, as a tap\nseed 7\nstart\nwait 16\ntap 320 200\n";
    const desktop::Image shot = take("--input '" + script.string() + "' --at 19");
    EXPECT_TRUE(background(shot, 270, 940, "LS_BG.png"));
    // A script the runner would refuse is refused here too.
    std::ofstream(script) << "tap 320\n";
    const Run bad = run("--screenshot '" + (dir.path() / "bad.png").string() + "' --input '" + script.string() + "'");
    // The tap lacks its second coordinate; a bad script ends with the same status as bad
    // arguments.
    EXPECT_EQ(bad.status, 2) << bad.err;
    EXPECT_NE(bad.err.find("--input: "), std::string::npos) << bad.err;
}

TEST_F(ScreenshotTest, BadArgumentsStopThePlayerWithAnError) {
    for (const char* args : {"--size 10x", "--at", "--at -1", "--config nokey", "--tap 1,2", "--frobnicate"}) {
        const std::string command = std::string("'") + PUPPY_PLAYER + "' " + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // The exit code has a meaning only after a normal exit, so that is checked first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
    }
    // Well formed, unlike the 1,2 in the list, which has no time after it.
    const std::string windowTap = std::string("'") + PUPPY_PLAYER + "' --tap 1,2@3 >/dev/null 2>&1";
    const int status = std::system(windowTap.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "--tap without --screenshot";
}

TEST_F(ScreenshotTest, WithoutADisplayTheWindowRunSaysSoInOneLineAndEnds) {
    // No display server to reach, or a video driver that shows nothing.
    for (const char* driver : {"", "offscreen", "dummy"}) {
        // Unsetting these variables hides any real display of the machine running the test. The
        // empty entry also unsets the driver choice, so SDL picks for itself.
        const std::string env = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ") +
                                (*driver ? std::string("SDL_VIDEODRIVER=") + driver : "-u SDL_VIDEODRIVER");
        // The time limit ends a player that opens a window and keeps running; timeout then exits
        // with 124, which fails the status check.
        const Run window = runWith(env + " timeout 60", "--memory-settings");
        EXPECT_EQ(window.status, 1) << driver << "\n" << window.err;
        EXPECT_EQ(std::count(window.err.begin(), window.err.end(), '\n'), 1) << driver << "\n" << window.err;
        EXPECT_NE(window.err.find("no display"), std::string::npos) << window.err;
        EXPECT_NE(window.err.find("--screenshot FILE --at SECONDS"), std::string::npos) << window.err;
    }
}

TEST_F(ScreenshotTest, TheTerminalStaysQuietUnlessAskedToSayMore) {
    const std::string file = (dir.path() / "quiet.png").string();
    // Compares the whole error output, so a single extra line fails.
    EXPECT_EQ(run("--screenshot '" + file + "' --at 1").err, "puppy-care: wrote " + file + "\n");
    const Run verbose = run("--verbose --screenshot '" + file + "' --at 1");
    EXPECT_NE(verbose.err.find("simulated Java side: "), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("main: native library started"), std::string::npos) << verbose.err;
}

TEST_F(ScreenshotTest, ThePrivacyPolicyButtonPrintsItsAddress) {
    // The tap's 1020 is beyond the 960 rows of the default picture: taps are not given in window
    // pixels.
    const Run r = run("--privacy-url https://example.test/privacy --screenshot '" + (dir.path() / "p.png").string() +
                      "' --tap 50,1020@16 --at 17");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("the game asks to open https://example.test/privacy"), std::string::npos) << r.err;
}

TEST_F(ScreenshotTest, APictureThatCannotBeWrittenIsAnErrorExit) {
    // A missing folder fails at once; a full disk (/dev/full) only when the last bytes are flushed.
    for (const char* target : {"/nonexistent/o.png", "/dev/full"}) {
        const Run r = run(std::string("--screenshot ") + target + " --at 1");
        EXPECT_EQ(r.status, 1) << target << "\n" << r.err;
        // The success message must not appear when the write failed, even if it failed only at the
        // final flush.
        EXPECT_EQ(r.err.find("wrote"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(std::string("cannot write ") + target), std::string::npos) << r.err;
    }
}

TEST_F(ScreenshotTest, EveryOptionTheHelpListsIsAccepted) {
    std::ofstream(dir.path() / "input.script") << "start\nwait 0.2\ntap 320 200\n";
    // One valid value per option, empty for those that take none. A new option in the help needs
    // an entry here.
    const std::map<std::string, std::string> sample = {
        {"--size", "320x568"},
        {"--seed", "7"},
        {"--data-dir", quoted(dir.path() / "data")},
        {"--memory-settings", ""},
        {"--assets", quoted(PUPPY_ASSETS_DIR "/catalog")},
        {"--banner-height", "50"},
        {"--ads-ready-after", "1.5"},
        {"--config", "0=3,1,2,4,5,6,7,8,9"},
        {"--privacy-url", "https://example.test/privacy"},
        {"--screenshot", quoted(dir.path() / "all.png")},
        {"--at", "1"},
        {"--tap", "320,200@0.5"},
        {"--input", quoted(dir.path() / "input.script")},
        {"--verbose", ""},
    };
    const Run help = run("--help");
    ASSERT_EQ(help.status, 0);
    std::istringstream lines(help.out);
    std::string line, args;
    int listed = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("  --", 0) != 0) continue;
        // For a line starting "  --size ", the next space is at 8, so the six characters from 2 on
        // give "--size".
        const std::string option = line.substr(2, line.find(' ', 2) - 2);
        ++listed;
        auto it = sample.find(option);
        // Fatal, since the iterator is used just below.
        ASSERT_NE(it, sample.end()) << option << " is listed by --help but has no sample value here";
        args += " " + option + " " + it->second;
    }
    // The reverse check: a sample whose option is no longer listed makes the counts differ.
    EXPECT_EQ(listed, static_cast<int>(sample.size())) << help.out;
    // The options are tried together in one run, so the samples must be valid in combination too.
    const Run all = run(args);
    EXPECT_EQ(all.status, 0) << args << "\n" << all.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "all.png"));
}

}  // namespace
