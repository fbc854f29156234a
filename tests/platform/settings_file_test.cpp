// The settings file against what a phone can throw at it: values its type cannot hold, things at
// its path that are not a file, folders it cannot write, a second process saving at the same time
// and a process killed in the middle of a save.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/key_value_store.h"
#include "harness/harness.h"

namespace {

using engine::KeyValueStore;
namespace fs = std::filesystem;

// Read in binary, since the tests compare damaged files byte for byte.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

headless::Options withData(const fs::path& dir) {
    headless::Options o;
    o.dataDir = dir;
    return o;
}

fs::path asideOf(const fs::path& file) {
    auto aside = file;
    aside += ".corrupt";
    return aside;
}

// Does not follow links, so a pipe, a folder or a link to nowhere counts as present. Nothing is
// thrown, and a status that cannot be determined also counts as present.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

std::vector<std::string> linesWith(const harness::Harness& h, const std::string& part) {
    std::vector<std::string> out;
    for (const auto& line : h.logLines())
        if (line.find(part) != std::string::npos) out.push_back(line);
    return out;
}

TEST(SettingsFileTest, AValueItsTypeCannotHoldIsLeftOutAndTheRestOfTheFileIsKept) {
    const char* kept = R"("SoundOn": {"type": "bool", "value": true})";
    // The first two exceed the largest float, about 3.4e38. The integers miss the 32-bit range of
    // -2147483648 to 2147483647; the last is 2^64 - 1, which a careless narrowing would turn into
    // -1.
    const char* refused[] = {
        R"({"type": "float", "value": 1e300})",  // infinity as a float
        R"({"type": "float", "value": -1e39})",
        R"({"type": "float", "value": null})",  // what a non-finite float used to be written as
        R"({"type": "int", "value": 3000000000})",
        R"({"type": "int", "value": -3000000000})",
        R"({"type": "int", "value": 18446744073709551615})",
    };
    for (const char* value : refused) {
        SCOPED_TRACE(value);
        harness::TempDir dir;
        const fs::path file = dir.path() / KeyValueStore::kFileName;
        writeFile(file, std::string("{") + kept + ", \"Odd\": " + value + "}");
        {
            harness::Harness h(withData(dir.path()));
            KeyValueStore& store = h.engine().store();
            EXPECT_TRUE(store.getBoolForKey("SoundOn"));
            EXPECT_FALSE(store.hasKey("Odd"));
            EXPECT_EQ(linesWith(h, "\"Odd\" holds a value its type cannot hold").size(), 1u);
            EXPECT_FALSE(present(asideOf(file)));
            EXPECT_TRUE(store.flush());
        }
        harness::Harness again(withData(dir.path()));
        EXPECT_TRUE(again.engine().store().getBoolForKey("SoundOn"));
        // The save wrote the file without Odd, so the second start has nothing to report. The
        // streamed message is evaluated only on failure, when the list is not empty, so front() is
        // valid.
        EXPECT_TRUE(again.logLines().empty()) << again.logLines().front();
    }
}

TEST(SettingsFileTest, AFloatThatIsNotFiniteIsRefusedAndTheFileStaysReadable) {
    harness::TempDir dir;
    {
        harness::Harness h(withData(dir.path()));
        KeyValueStore& store = h.engine().store();
        store.setFloatForKey("Volume", 0.5f);
        store.setFloatForKey("Volume", static_cast<float>(1e300));
        store.setFloatForKey("Other", std::nanf(""));
        EXPECT_EQ(linesWith(h, "refusing a float").size(), 2u);
        EXPECT_FLOAT_EQ(store.getFloatForKey("Volume"), 0.5f);
        EXPECT_TRUE(store.flush());
    }
    harness::Harness again(withData(dir.path()));
    EXPECT_FLOAT_EQ(again.engine().store().getFloatForKey("Volume"), 0.5f);
    EXPECT_TRUE(again.logLines().empty());
}

TEST(SettingsFileTest, OnlyARegularFileOfASaneSizeIsRead) {
    // Each case puts something else at the settings path. The large file is an object of 2^20
    // spaces between braces, 1048578 bytes: valid JSON, so only its size can be the reason for
    // refusing it.
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
    } unreadable[] = {
        {"a pipe, which would block the start", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a link to a device without end", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"a file over a megabyte", [](const fs::path& f) { writeFile(f, "{" + std::string(1 << 20, ' ') + "}"); }},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.what);
        harness::TempDir dir;
        const fs::path file = dir.path() / KeyValueStore::kFileName;
        c.make(file);
        harness::Harness h(withData(dir.path()));
        EXPECT_TRUE(h.engine().store().values().empty());
        EXPECT_EQ(linesWith(h, "is unreadable").size(), 1u);
        // Only the name is checked: reading the moved pipe or device link back would block or
        // never end.
        EXPECT_TRUE(present(asideOf(file)));
        h.engine().store().setBoolForKey("SoundOn", true);
        EXPECT_TRUE(h.engine().store().flush());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }

    // A link to a settings file is followed like the file itself.
    harness::TempDir dir;
    writeFile(dir.path() / "elsewhere.json", R"({"SoundOn": {"type": "bool", "value": true}})");
    fs::create_symlink(dir.path() / "elsewhere.json", dir.path() / KeyValueStore::kFileName);
    harness::Harness h(withData(dir.path()));
    EXPECT_TRUE(h.engine().store().getBoolForKey("SoundOn"));
    EXPECT_TRUE(h.logLines().empty());
}

TEST(SettingsFileTest, AnUnreadableFileThatCannotBeMovedAsideIsReportedAndNeverSavedOver) {
    harness::TempDir dir;
    const fs::path file = dir.path() / KeyValueStore::kFileName;
    writeFile(file, "{damaged");
    // A folder with something in it takes the name the file would be kept under.
    fs::create_directories(asideOf(file) / "in-the-way");
    harness::Harness h(withData(dir.path()));
    ASSERT_EQ(h.logLines().size(), 1u);
    EXPECT_NE(h.logLines()[0].find("could not be moved aside"), std::string::npos) << h.logLines()[0];
    EXPECT_EQ(h.logLines()[0].find("kept it as"), std::string::npos);
    h.engine().store().setBoolForKey("SoundOn", true);
    // With no copy set aside, saving would destroy the only one, so the flush must fail and leave
    // the bytes alone.
    EXPECT_FALSE(h.engine().store().flush());
    EXPECT_EQ(readFile(file), "{damaged");
}

TEST(SettingsFileTest, AFolderThatCannotBeWrittenIsReportedOnceUntilASaveSucceeds) {
    harness::TempDir dir;
    // The data folder's path is taken by a file: no settings file can be made there.
    const fs::path folder = dir.path() / "data";
    writeFile(folder, "");
    harness::Harness h(withData(folder));
    KeyValueStore& store = h.engine().store();
    for (int i = 0; i < 73; ++i) {
        store.setIntegerForKey("Count", i);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(linesWith(h, "could not write settings").size(), 1u);
    // With the file gone the path is free, and the flush makes the folder itself. The success is
    // logged once; the further flush adds nothing, which leaves two lines in all.
    fs::remove(folder);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(linesWith(h, "saved to").size(), 1u);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(h.logLines().size(), 2u);
}

TEST(SettingsFileTest, AWriteThatFailsMidwayKeepsTheOldFile) {
    harness::TempDir dir;
    harness::Harness h(withData(dir.path()));
    KeyValueStore& store = h.engine().store();
    store.setBoolForKey("A", true);
    ASSERT_TRUE(store.flush());
    const std::string before = readFile(store.filePath());
    // A file-size limit below the new file's size makes its write fail part of the way.
    store.setStringForKey("Long", std::string(4096, 'x'));
    ::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write
    // returns an error that the store can handle.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered: it can be raised again up to the hard limit, while an
    // unprivileged process cannot restore a lowered hard limit.
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked after the limit is restored, because the limit holds for the
    // whole process, including whatever the test framework writes to a file.
    const bool flushed = store.flush();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(readFile(store.filePath()), before);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), KeyValueStore::kFileName) << "left behind: " << entry.path();
}

// A child process that saves its settings `flushes` times (forever when negative), each save with a
// new generation and a check value that must match it, then exits: with status 1 if a save failed.
pid_t startSaver(const fs::path& folder, int flushes, int writer) {
    // The parent returns at once with the child's id and has to wait for it; the rest runs in the
    // child alone. The inner block destroys the engine before _exit, which skips the exit handlers
    // and stream buffers copied from the parent.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    bool allSaved = true;
    {
        engine::EngineConfig config;
        config.dataDir = folder;
        engine::Engine engine(config);
        KeyValueStore& store = engine.store();
        // Counting goes on from the saved generation, so it grows from one saver to the next.
        int generation = store.getIntegerForKey("Generation");
        // Writer 0 fills with 'a' and writer 1 with 'b', 16384 characters each time, so a
        // shortened file shows.
        const std::string filler(16 * 1024, static_cast<char>('a' + writer));
        for (int i = 0; flushes < 0 || i < flushes; ++i) {
            ++generation;
            store.setIntegerForKey("Generation", generation);
            store.setIntegerForKey("Check", generation * 7);
            store.setStringForKey("Filler", filler);
            if (!store.flush()) allSaved = false;
        }
    }
    ::_exit(allSaved ? 0 : 1);
}

// Whether a saver ended by itself with every save made.
bool savedAll(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Whatever is at the path at any moment is a whole settings file.
bool wholeSettingsFile(const fs::path& file) {
    // With exceptions off, a missing, empty or cut-off file parses to a discarded value and counts
    // as not whole.
    const nlohmann::json doc = nlohmann::json::parse(readFile(file), nullptr, false);
    // Generation 3 must come with Check 21, so a mix of two saves shows. Only the length of Filler
    // is compared, as either writer may have saved last.
    return !doc.is_discarded() && doc.is_object() && doc.contains("Generation") &&
           doc["Check"]["value"] == doc["Generation"]["value"].get<int>() * 7 &&
           doc["Filler"]["value"].get<std::string>().size() == 16 * 1024;
}

TEST(SettingsFileTest, TwoProcessesSavingIntoOneFolderNeverLeaveHalfAFile) {
    harness::TempDir dir;
    const fs::path file = dir.path() / KeyValueStore::kFileName;
    // One finished save first: from here on a file exists, so any read that fails is a real break.
    int status = 0;
    ::waitpid(startSaver(dir.path(), 1, 0), &status, 0);
    ASSERT_TRUE(savedAll(status));
    ASSERT_TRUE(wholeSettingsFile(file));
    const pid_t first = startSaver(dir.path(), 150, 0);
    const pid_t second = startSaver(dir.path(), 150, 1);
    int reads = 0, broken = 0;
    for (int running = 2; running > 0;) {
        ++reads;
        if (!wholeSettingsFile(file)) ++broken;
        for (pid_t child : {first, second}) {
            // WNOHANG gives 0 while the child runs and its id once when it has ended; a child
            // already collected gives -1. So running drops exactly once per child.
            if (::waitpid(child, &status, WNOHANG) != child) continue;
            --running;
            // Neither process's save is lost to the other's.
            EXPECT_TRUE(savedAll(status)) << "a save of writer " << (child == first ? 0 : 1) << " failed";
        }
    }
    EXPECT_EQ(broken, 0) << "of " << reads << " reads";
    EXPECT_TRUE(wholeSettingsFile(file));
}

TEST(SettingsFileTest, AProcessKilledWhileSavingLeavesTheLastWholeFile) {
    harness::TempDir dir;
    const fs::path file = dir.path() / KeyValueStore::kFileName;
    ::waitpid(startSaver(dir.path(), 1, 0), nullptr, 0);
    int lastGeneration = 1;
    // The counter varies the writer and the delay: 200 microseconds for 0, 597 for 1, 370 for 10,
    // and never above 3999. It hides the function of the same name, hence ::kill.
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t saver = startSaver(dir.path(), -1, kill % 2);
        // Killed at a different moment of its saves each time: after 0.2 to 4 ms.
        ::usleep(static_cast<useconds_t>(200 + (kill * 397) % 3800));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        ASSERT_TRUE(wholeSettingsFile(file)) << "after kill " << kill;
        harness::Harness h(withData(dir.path()));
        EXPECT_TRUE(h.logLines().empty()) << h.logLines().front();
        const int generation = h.engine().store().getIntegerForKey("Generation");
        // Equal is allowed: a saver killed before its first save leaves the generation as it was.
        EXPECT_GE(generation, lastGeneration);
        lastGeneration = generation;
    }
}

// Mutated settings files from a fixed seed: each is read whole (values its types cannot hold left
// out) and then survives a save and a restart unchanged, or is kept aside byte for byte.
TEST(SettingsFileTest, MutatedFilesAreReadAndRoundTripOrAreKeptAside) {
    const std::string base = R"({
 "Character_No": {"type": "int", "value": 3},
 "MusicOn": {"type": "bool", "value": true},
 "Name": {"type": "string", "value": "Puppy \"one\" \u00e9"},
 "Volume": {"type": "float", "value": 0.25}
}
)";
    // -2147483648 still fits an int and 3000000000 does not; 1e-50 is below the smallest float;
    // NaN is no JSON at all.
    const std::vector<std::string> oddValues = {"1e300", "3000000000",           "-0",    "null", "1e-50",
                                                "NaN",   "18446744073709551616", "\"3\"", "true", "[]",
                                                "{}",    "-2147483648"};
    // The zero byte is built by count, because a literal holding it would end there and give an
    // empty string.
    const std::vector<std::string> oddBytes = {"\"", "{", "}", ",", ":", "\\", std::string(1, '\0'), "\xff", " ", "\n"};
    // The standard fixes the output of mt19937 but not that of the distributions, so picking by
    // remainder gives the same files with every library.
    std::mt19937 rng(7001);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    int keptAside = 0, read = 0;
    for (int i = 0; i < 300; ++i) {
        std::string text = base;
        for (int m = 0, n = 1 + static_cast<int>(pick(3)); m < n; ++m) {
            // May equal the length, which puts an insertion at the end. The + 1 also keeps pick
            // from dividing by zero once a cut has emptied the text.
            const size_t at = pick(text.size() + 1);
            switch (pick(4)) {
                case 0:
                    text.insert(at, oddBytes[pick(oddBytes.size())]);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1 + pick(4));
                    break;
                case 2: {
                    const size_t value = text.find("\"value\": ", at);
                    if (value == std::string::npos) break;
                    // 9 is the length of the searched text, quotes, colon and space included. If
                    // an earlier mutation removed the closing brace, end is npos and the
                    // replacement runs to the end of the text.
                    const size_t start = value + 9;
                    const size_t end = text.find('}', start);
                    text.replace(start, end - start, oddValues[pick(oddValues.size())]);
                    break;
                }
                default:
                    text.resize(at);
                    break;
            }
        }
        SCOPED_TRACE(text);
        harness::TempDir dir;
        const fs::path file = dir.path() / KeyValueStore::kFileName;
        writeFile(file, text);
        std::map<std::string, KeyValueStore::Value> values;
        {
            harness::Harness h(withData(dir.path()));
            values = h.engine().store().values();
            if (present(asideOf(file))) {
                ++keptAside;
                EXPECT_TRUE(values.empty());
                EXPECT_EQ(readFile(asideOf(file)), text);
                continue;
            }
            ++read;
            ASSERT_TRUE(h.engine().store().flush());
        }
        harness::Harness again(withData(dir.path()));
        EXPECT_EQ(again.engine().store().values(), values);
        // The first start may have logged left-out values; the save dropped them, so the second
        // logs nothing.
        EXPECT_TRUE(again.logLines().empty()) << again.logLines().front();
    }
    // Both outcomes have to occur, or half of the test would have checked nothing.
    EXPECT_GT(keptAside, 0);
    EXPECT_GT(read, 0);
}

}  // namespace
