#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "desktop/image.h"
#include "harness/harness.h"

namespace {

// The player itself, as `scripts/play --screenshot` runs it: no display is needed.
TEST(Screenshot, PlayerWritesAPictureOfWhatItShowsThatIsNotBlank) {
    harness::TempDir dir;
    const std::filesystem::path file = dir.path() / "shot.png";
    const std::string command =
        std::string("'") + PUPPY_PLAYER + "' --screenshot '" + file.string() + "' --at 15 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::string error;
    std::optional<desktop::Image> shot = desktop::loadPng(file, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 540);
    EXPECT_EQ(shot->height, 960);
    EXPECT_GT(shot->distinctColours(), 1u);
    EXPECT_NE(shot->at(270, 480) >> 8, 0u) << "the middle of the screen is black";
}

TEST(Screenshot, BadArgumentsStopThePlayerWithAnError) {
    for (const char* args : {"--size 10x", "--at", "--at -1 --screenshot x.png", "--config nokey", "--frobnicate"}) {
        const std::string command = std::string("'") + PUPPY_PLAYER + "' " + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
    }
}

}  // namespace
