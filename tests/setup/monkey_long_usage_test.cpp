// The longer monkey campaign, started by hand: without usable arguments it explains itself
// instead of starting hours of play.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

TEST(MonkeyLongTest, WithoutUsableArgumentsItPrintsItsUsage) {
    harness::TempDir dir;
    const std::string err = (dir.path() / "err.txt").string();
    for (const char* args : {"", "seven", "5 3", "1 2 0", "1 2 soon", "1 2 3 4", "-1"}) {
        const std::string command = std::string("'") + PUPPY_MONKEY_LONG + "' " + args + " >/dev/null 2>'" + err + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "[" << args << "]";
        std::stringstream text;
        text << std::ifstream(err).rdbuf();
        EXPECT_EQ(text.str().rfind("usage: monkey-long FIRST_SEED [LAST_SEED [MINUTES]]", 0), 0u) << text.str();
    }
}

}  // namespace
