#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "desktop/image.h"
#include "desktop/placeholder_colour.h"
#include "harness/harness.h"

namespace {

// The player itself, as `scripts/play --screenshot` runs it: no display is needed.
class ScreenshotTest : public ::testing::Test {
protected:
    desktop::Image take(const std::string& args) {
        const std::filesystem::path file = dir.path() / "shot.png";
        std::filesystem::remove(file);
        const std::string command =
            std::string("'") + PUPPY_PLAYER + "' --screenshot '" + file.string() + "' " + args + " 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::string error;
        std::optional<desktop::Image> shot = desktop::loadPng(file, error);
        EXPECT_TRUE(shot) << error;
        return shot.value_or(desktop::Image{});
    }

    // The colour at a window pixel is the placeholder colour of the named background image.
    static ::testing::AssertionResult background(const desktop::Image& shot, int x, int y, const std::string& image) {
        const engine::Color3B c = desktop::placeholderColour(image);
        const std::uint32_t want = static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
        const std::uint32_t got = shot.at(x, y) >> 8;
        if (got == want) return ::testing::AssertionSuccess();
        char text[128];
        std::snprintf(text, sizeof text, "at (%d, %d): #%06x, not the colour of %s (#%06x)", x, y, got, image.c_str(),
                      want);
        return ::testing::AssertionFailure() << text;
    }

    harness::TempDir dir;
};

TEST_F(ScreenshotTest, TitleScreenAfterTheLoadingScreenIsNotBlank) {
    const desktop::Image shot = take("--at 16");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GT(shot.distinctColours(), 8u);
    // A corner of the title's background, clear of its buttons and puppies.
    EXPECT_TRUE(background(shot, 30, 930, "MS_BG.jpg"));
}

TEST_F(ScreenshotTest, TapOnPlayLeadsToThePuppyScreen) {
    const desktop::Image shot = take("--tap 320,200@16 --at 19");
    EXPECT_TRUE(background(shot, 270, 940, "LS_BG.png"));
}

TEST_F(ScreenshotTest, BadArgumentsStopThePlayerWithAnError) {
    for (const char* args : {"--size 10x", "--at", "--at -1", "--config nokey", "--tap 1,2", "--frobnicate"}) {
        const std::string command = std::string("'") + PUPPY_PLAYER + "' " + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
    }
    const std::string windowTap = std::string("'") + PUPPY_PLAYER + "' --tap 1,2@3 >/dev/null 2>&1";
    const int status = std::system(windowTap.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "--tap without --screenshot";
}

}  // namespace
