// scripts/install-deps on machines faked by stand-ins for dpkg-query, apt-get and id, first on the
// PATH: which packages are installed, which of them apt cannot install, and who runs it.
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

namespace fs = std::filesystem;

void writeTool(const fs::path& file, const std::string& body) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable.
    std::ofstream(file) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// A file that does not exist reads as an empty string. A machine on which apt-get installs nothing
// has no log, and so matches an empty expectation.
std::string read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// One row of the table below. The rows fill the fields by position, so the order of the fields
// matters.
struct Machine {
    const char* what;
    bool root;
    std::string missing;        // packages dpkg-query reports as not installed
    std::string uninstallable;  // packages apt-get fails on
    int status;                 // what install-deps exits with
    // Pieces of text that must each occur somewhere in the output, in any order.
    std::vector<std::string> says;
    std::string installs;  // what apt-get is asked to install, one "install ..." line a call
};

// googletest finds this through the namespace of Machine and uses it to show the row's name in
// messages.
void PrintTo(const Machine& m, std::ostream* out) { *out << m.what; }

class InstallDepsTest : public ::testing::TestWithParam<Machine> {
protected:
    void SetUp() override {
        const fs::path bin = dir.path() / "bin";
        fs::create_directories(bin);
        // Compares only the last argument with the words of FAKE_MISSING, so it answers for one
        // package a call: exit 1 if listed, the installed status otherwise.
        writeTool(bin / "dpkg-query",
                  "for p in $FAKE_MISSING; do [ \"$p\" = \"${@: -1}\" ] && exit 1; done\n"
                  "printf 'install ok installed'\n");
        // An update succeeds without a trace. For other calls the options are left out of the log,
        // so the expectations hold whichever flags are passed. The line is logged before the
        // failure is decided, so a refused install appears there too, as "install cmake
        // libgtest-dev" does in the fourth row.
        writeTool(bin / "apt-get",
                  "[ \"$1\" = update ] && exit 0\n"
                  "args=(); for a in \"$@\"; do case \"$a\" in -*) ;; *) args+=(\"$a\");; esac; done\n"
                  "echo \"${args[*]}\" >>\"$FAKE_LOG\"\n"
                  "for a in \"${args[@]}\"; do for u in $FAKE_UNINSTALLABLE; do [ \"$a\" = \"$u\" ] && exit 100; done; "
                  "done\nexit 0\n");
        // Prints the chosen user number whatever it is asked: 0 for root, 1000 for anyone else.
        writeTool(bin / "id", "echo \"$FAKE_UID\"\n");
    }

    int run(const Machine& m) {
        const std::string command =
            "cd '" + std::string(PUPPY_SOURCE_DIR) + "' && PATH='" + (dir.path() / "bin").string() +
            ":/usr/bin:/bin' FAKE_MISSING='" + m.missing + "' FAKE_UNINSTALLABLE='" + m.uninstallable +
            "' FAKE_UID=" + (m.root ? "0" : "1000") + " FAKE_LOG='" + (dir.path() / "apt.log").string() +
            "' scripts/install-deps >'" + (dir.path() / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status that has to be unpacked. A run ended by a signal gives
        // -1, which no row expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // googletest builds a new fixture for each row, so logs and output do not carry over from one
    // machine to the next.
    harness::TempDir dir;
};

TEST_P(InstallDepsTest, InstallsWhatItCanAndFailsOnlyWithoutWhatTheBuildNeeds) {
    const Machine& m = GetParam();
    // Has to come first: the run writes the two files read below.
    EXPECT_EQ(run(m), m.status);
    const std::string out = read(dir.path() / "out.txt");
    for (const std::string& line : m.says) EXPECT_NE(out.find(line), std::string::npos) << line << "\n---\n" << out;
    EXPECT_EQ(read(dir.path() / "apt.log"), m.installs) << out;
}

// Serves as the list of missing packages and as text expected in the output, so the order of the
// names matters.
const std::string kWindow = "libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core";

// Needed packages go to apt-get in one call and must succeed, or the status is 1. Optional ones
// are asked for in separate calls by group, and a refusal costs only a message. Without root
// nothing is installed: the script prints the command to run and fails only if a needed package is
// absent.
INSTANTIATE_TEST_SUITE_P(
    Machines, InstallDepsTest,
    ::testing::Values(
        Machine{"complete", true, "", "", 0, {"all build packages are present"}, ""},
        Machine{"root, no SDL2 or JDK to be had",
                true,
                "libsdl2-dev openjdk-17-jdk-headless",
                "libsdl2-dev openjdk-17-jdk-headless",
                0,
                {"could not install libsdl2-dev; going on without the desktop player and its tests",
                 "could not install openjdk-17-jdk-headless; going on without the Java bridge tests in a Java VM",
                 "install-deps: done"},
                "install libsdl2-dev\ninstall openjdk-17-jdk-headless\n"},
        Machine{"root, a needed package and an optional one missing, both to be had",
                true,
                "cmake libsdl2-mixer-dev",
                "",
                0,
                {"install-deps: done"},
                "install cmake\ninstall libsdl2-mixer-dev\n"},
        Machine{"root, a needed package that cannot be installed",
                true,
                "cmake libgtest-dev libsdl2-dev",
                "libgtest-dev",
                1,
                {"could not install cmake libgtest-dev, which the build needs"},
                "install cmake libgtest-dev\n"},
        Machine{"not root, only optional packages missing",
                false,
                kWindow,
                "",
                0,
                {"optional, for the desktop player and its tests: " + kWindow,
                 "sudo apt-get update && sudo apt-get install -y " + kWindow},
                ""},
        Machine{"not root, a needed package missing",
                false,
                "ninja-build openjdk-17-jdk-headless",
                "",
                1,
                {"the build needs: ninja-build",
                 "sudo apt-get update && sudo apt-get install -y ninja-build openjdk-17-jdk-headless"},
                ""}),
    [](const ::testing::TestParamInfo<Machine>& info) {
        std::string name;
        // Test names may not hold spaces or commas, so "not root, only" becomes "not_root__only".
        // Rows must still differ after this. The cast is needed because isalnum is undefined for
        // negative values.
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
