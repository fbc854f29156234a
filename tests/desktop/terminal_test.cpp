// What the player tells the person at the keyboard, what it lets through from the libraries, the
// addresses it hands to the browser, and its mute key.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/mutable_audio.h"
#include "desktop/terminal.h"
#include "desktop/url_opener.h"
#include "harness/harness.h"

namespace {

// The table pairs a line with the verdict wanted from showsWhenQuiet. Both lines that pass report
// trouble with the settings file, where the person could lose saved choices; the dropped ones
// include real problems too, such as the missing audio device, so being an error is not enough to
// be shown.
TEST(QuietTerminalTest, OnlyTheGamesLinesAboutItsSettingsFileShow) {
    const std::pair<const char*, bool> cases[] = {
        {"settings file /x/settings.json is unreadable; kept it as /x/settings.json.corrupt and started from defaults",
         true},
        {"could not write settings to /x/settings.json.tmp", true},
        {"simulated Java side: hideBanner()", false},
        {"remote configuration: the level order is missing a level", false},
        {"no audio device: ALSA: Couldn't open audio device", false},
        {"main: native library started, creating the application", false},
    };
    for (const auto& [line, shown] : cases) EXPECT_EQ(desktop::showsWhenQuiet(line), shown) << line;
}

// Standard error sent to a file for the test's length, so what reaches it can be read.
class StandardErrorTest : public ::testing::Test {
protected:
    // The flush comes before the switch so that text already buffered goes to the real standard
    // error and not into the file the test reads.
    void SetUp() override {
        std::fflush(stderr);
        // A second descriptor to the original standard error is the only way back to it once dup2
        // has replaced the first.
        saved_ = dup(STDERR_FILENO);
        std::FILE* f = std::fopen(file_.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // After dup2 the descriptor itself refers to the open file, so closing f on the next line
        // does not end the redirection.
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
    }
    // Buffered text is flushed while the file is still in place, then the original is put back and
    // the spare descriptor closed, so later tests write where they did before.
    void TearDown() override {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // Reads the file from its start each time, so the result is everything written since SetUp and
    // not just the newest text. An empty file gives an empty string.
    std::string reached() {
        std::fflush(stderr);
        std::stringstream text;
        text << std::ifstream(file_).rdbuf();
        return text.str();
    }
    // As a library writes: straight to the descriptor, past any buffer of ours.
    static void libraryWrites(const std::string& text) { ASSERT_GE(write(STDERR_FILENO, text.data(), text.size()), 0); }

    // Must stay above file_: members are initialised in the order they are declared, and the path
    // is built from this directory.
    harness::TempDir dir_;
    std::string file_ = (dir_.path() / "stderr.txt").string();
    int saved_ = -1;
};

TEST_F(StandardErrorTest, HeldBackLinesAreDroppedOrPassedOnAtTheEnd) {
    {
        // The inner braces matter, because the held text is dropped or passed on when this object
        // is destroyed at the closing one. With false it is dropped, with true it is passed on.
        desktop::HeldStandardError held(false);
        libraryWrites("ALSA lib pcm.c: Unknown PCM default\n");
    }
    EXPECT_EQ(reached(), "");
    {
        desktop::HeldStandardError held(true);
        libraryWrites("a driver's word\n");
        EXPECT_EQ(reached(), "");  // not while held
    }
    EXPECT_EQ(reached(), "a driver's word\n");
    // Once the holder is gone the descriptor has to lead to the file again, so this line arrives
    // at once and lands behind the released one.
    libraryWrites("after\n");
    EXPECT_EQ(reached(), "a driver's word\nafter\n");
}

TEST(UrlOpenerTest, OnlyPlainHttpsAddressesReachTheBrowser) {
    const std::pair<const char*, bool> cases[] = {
        {"https://kennelgarden.example/privacy-policy", true},
        {"https://example.test/p?q=1&r=2#top", true},
        {"http://kennelgarden.example/privacy-policy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n--new-window", false},
        {"https://example.test/\x7f", false},
        {"https://exa\xc3\xa9mple.test/", false},
        {" https://example.test/", false},
        {"HTTPS://example.test/", false},
        {"", false},
    };
    for (const auto& [url, opened] : cases) {
        // Fresh lists for each row, so the counts below belong to one address only.
        std::vector<std::string> browsed, said;
        // The comma expression records the address and then yields true, which stands for a
        // browser that started.
        desktop::UrlOpener opener([&](const std::string& u) { return browsed.push_back(u), true; },
                                  [&](const std::string& line) { said.push_back(line); });
        EXPECT_EQ(opener.open(url), opened) << url;
        // Checks for exactly one launch with the address unchanged, or no launch at all for a
        // refused one.
        EXPECT_EQ(browsed, opened ? std::vector<std::string>{url} : std::vector<std::string>{}) << url;
        // A refused address must also produce one line, though its wording is not checked here.
        // The assertion stops the test before said[0] could be read from an empty list.
        ASSERT_EQ(said.size(), 1u) << url;
        // The person at the keyboard learns the address, so it can be opened by hand.
        if (opened) {
            EXPECT_EQ(said[0], std::string("opening ") + url + " in the browser");
        }
    }
}

TEST(UrlOpenerTest, WithoutABrowserOrWhenItFailsTheAddressIsPrinted) {
    std::vector<std::string> said;
    auto say = [&](const std::string& line) { said.push_back(line); };
    // A null launcher means there is no browser to try, so one line with the address is enough and
    // open returns false.
    EXPECT_FALSE(desktop::UrlOpener(nullptr, say).open("https://example.test/p"));
    // Here the launcher exists but reports failure, so two lines follow: the usual announcement,
    // then the address again with the news that nothing started.
    EXPECT_FALSE(desktop::UrlOpener([](const std::string&) { return false; }, say).open("https://example.test/q"));
    EXPECT_EQ(said, (std::vector<std::string>{
                        "the game asks to open https://example.test/p (no browser is started without a window)",
                        "opening https://example.test/q in the browser",
                        "could not start a browser; the address is https://example.test/q"}));
}

// Speakers that write down what they are told.
class RecordingSpeakers : public engine::AudioOutput {
public:
    // The unnamed flag is not written down, so the expected lists say nothing about it.
    void playMusic(const std::string& file, bool) override { heard.push_back("music " + file); }
    void stopMusic() override { heard.push_back("stop music"); }
    // std::to_string gives six decimals, so 0.5 becomes "0.500000" and the first four characters
    // "0.50". Cutting there also hides the small error of a value such as 0.8f.
    void setMusicVolume(float v) override { heard.push_back("music volume " + std::to_string(v).substr(0, 4)); }
    void playEffect(unsigned id, const std::string& file, bool) override {
        heard.push_back("effect " + std::to_string(id) + " " + file);
    }
    void stopEffect(unsigned id) override { heard.push_back("stop effect " + std::to_string(id)); }
    void setEffectsVolume(float v) override { heard.push_back("effects volume " + std::to_string(v).substr(0, 4)); }
    // One list for all calls, so a test can check the order between music, effects and volumes.
    std::vector<std::string> heard;
};

TEST(MutableAudioTest, MutedEverythingPlaysAtZeroAndUnmutedAtTheGamesLastVolumes) {
    RecordingSpeakers speakers;
    desktop::MutableAudio sound(&speakers);
    sound.setMusicVolume(0.5f);
    sound.setMuted(true);
    sound.playMusic("BG_Home.mp3", true);
    sound.setEffectsVolume(0.8f);  // the game's settings go on changing while muted
    sound.playEffect(3, "Tap_Button.mp3", false);
    sound.setMuted(false);
    // Muting sends two zero volumes, and playback calls still pass through while muted. The 0.8
    // set during the mute is remembered and not forwarded, so it first appears as the last entry,
    // when unmuting restores both volumes.
    EXPECT_EQ(speakers.heard, (std::vector<std::string>{"music volume 0.50", "music volume 0.00", "effects volume 0.00",
                                                        "music BG_Home.mp3", "effect 3 Tap_Button.mp3",
                                                        "music volume 0.50", "effects volume 0.80"}));
    desktop::MutableAudio silent(nullptr);  // no sound card: the key still answers
    silent.setMuted(true);
    EXPECT_TRUE(silent.muted());
}

}  // namespace
