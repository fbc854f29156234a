/*
 * Checks the settings store, audio, asset catalog and random draws through the values they return,
 * the events they leave in the trace, the log lines and the files on disk. Most tests run against
 * a headless engine held by a harness. A restart is played by ending one harness and starting
 * another on the same temporary folder, so the folder must outlive both and the first must be gone
 * before the second reads.
 */
#include <fstream>
#include <set>

#include "engine/audio_engine.h"
#include "engine/key_value_store.h"
#include "engine/random.h"
#include "engine_fixture.h"

namespace {

using namespace engine;

// A file that cannot be opened comes back as an empty string, so existence has to be checked
// separately.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

headless::Options withData(const std::filesystem::path& dir) {
    headless::Options o;
    o.dataDir = dir;
    return o;
}

TEST(KeyValueStoreTest, ValuesSurviveARestartWithTheirTypes) {
    harness::TempDir dir;
    {
        harness::Harness h(withData(dir.path()));
        auto& store = h.engine().store();
        EXPECT_FALSE(store.getBoolForKey("First_Time"));  // never written reads false
        store.setBoolForKey("SoundOn", true);
        store.setIntegerForKey("Color_Page_Lock_3", -1);
        store.setFloatForKey("Volume", 0.25f);
        store.setStringForKey("Name", "Puppy \"one\"");
        EXPECT_TRUE(store.flush());
        // One event for each of the four writes, in order, so index 1 is the integer. Reading
        // First_Time adds none.
        EXPECT_EQ(h.events("setting").size(), 4u);
        EXPECT_EQ(h.events("setting")[1]["value"], -1);
        EXPECT_EQ(h.events("flush").size(), 1u);
    }
    harness::Harness h(withData(dir.path()));
    auto& store = h.engine().store();
    EXPECT_TRUE(store.getBoolForKey("SoundOn"));
    EXPECT_EQ(store.getIntegerForKey("Color_Page_Lock_3"), -1);
    EXPECT_FLOAT_EQ(store.getFloatForKey("Volume"), 0.25f);
    EXPECT_EQ(store.getStringForKey("Name"), "Puppy \"one\"");
}

TEST(KeyValueStoreTest, UnflushedWritesAreNotOnDiskAndNoTemporaryFileIsLeft) {
    harness::TempDir dir;
    harness::Harness h(withData(dir.path()));
    auto& store = h.engine().store();
    store.setBoolForKey("A", true);
    store.flush();
    store.setBoolForKey("B", true);
    // A was written before the flush and B after it, so only A may be in the file; B so far lives
    // in memory.
    const std::string onDisk = readFile(store.filePath());
    EXPECT_NE(onDisk.find("\"A\""), std::string::npos);
    EXPECT_EQ(onDisk.find("\"B\""), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
}

TEST(KeyValueStoreTest, ACorruptFileIsKeptAsideAndTheGameStartsFromDefaults) {
    // Among them: text that is not JSON, a list at the top level, an entry that is not an object,
    // and a bool holding a number.
    const char* bad[] = {"{not json", "[1, 2]", "{\"SoundOn\": 7}", "{\"SoundOn\": {\"type\": \"bool\", \"value\": 3}}",
                         ""};
    for (const char* content : bad) {
        harness::TempDir dir;
        const auto file = dir.path() / KeyValueStore::kFileName;
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the engine starts.
        std::ofstream(file) << content;
        harness::Harness h(withData(dir.path()));
        auto& store = h.engine().store();
        EXPECT_FALSE(store.getBoolForKey("SoundOn")) << content;
        auto aside = file;
        // += appends to the file name itself; / would name something inside it.
        aside += ".corrupt";
        EXPECT_TRUE(std::filesystem::exists(aside)) << content;
        EXPECT_EQ(readFile(aside), content);
        ASSERT_EQ(h.logLines().size(), 1u) << content;
        EXPECT_NE(h.logLines()[0].find("unreadable"), std::string::npos);
        store.setBoolForKey("SoundOn", true);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readFile(aside), content);  // the damaged file is never overwritten
    }
}

TEST(KeyValueStoreTest, AFlushThatCannotWriteSaysSoAndKeepsTheOldFile) {
    harness::TempDir dir;
    harness::Harness h(withData(dir.path()));
    auto& store = h.engine().store();
    store.setBoolForKey("A", true);
    ASSERT_TRUE(store.flush());
    // The settings file's name taken by a folder with something in it makes the rename fail.
    const auto file = store.filePath();
    std::filesystem::rename(file, dir.path() / "kept.json");
    std::filesystem::create_directories(file / "in-the-way");
    store.setBoolForKey("A", false);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(h.logLines().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "left behind: " << entry.path();
}

class AudioTest : public EngineTest {};

TEST_F(AudioTest, EffectIdsStartAtOneAndStoppingUnknownOrFinishedOnesIsHarmless) {
    auto& audio = h.engine().audio();
    unsigned a = audio.playEffect("Click.mp3");
    unsigned b = audio.playEffect("Loop.mp3", true);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    audio.stopEffect(0);
    audio.stopEffect(99);
    h.wait(1);
    EXPECT_FALSE(audio.isEffectPlaying(a));  // 0.5 s long
    audio.stopEffect(a);
    EXPECT_TRUE(audio.isEffectPlaying(b));  // loops
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(b));
    // Stopping ids 0 and 99 and the finished effect left no event; the single stop is the loop
    // ended by stopAllEffects.
    auto stops = h.events("sound-stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["id"], 2);
    auto sounds = h.events("sound");
    EXPECT_EQ(sounds[1]["loop"], true);
}

TEST_F(AudioTest, MusicAndVolumesShowInTheTrace) {
    auto& audio = h.engine().audio();
    audio.playBackgroundMusic("Loop.mp3", true);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(0.001f);
    EXPECT_EQ(h.events("music")[0]["file"], "Loop.mp3");
    EXPECT_EQ(h.events("volume")[0]["music"], 0.5);
    // 0.5 is exact in binary and can be compared as is; 0.001 stored as a float differs slightly
    // from the double.
    EXPECT_NEAR(h.events("volume")[1]["effects"].get<double>(), 0.001, 1e-6);
}

TEST(AssetCatalogTest, MissingNamesAreRecordedOnceAndQueriesAreNotFaults) {
    harness::Harness h(headless::Options{});
    h.allowMissingAssets();
    auto& assets = h.engine().assets();
    std::string error;
    ASSERT_TRUE(assets.loadText(R"({"images": {"A.png": [1, 2]}, "particles": {"P.plist": -1},
                                     "files": ["Font.ttf"]})",
                                "t", error))
        << error;
    EXPECT_TRUE(FileUtils::isFileExist("Font.ttf"));
    EXPECT_FALSE(FileUtils::isFileExist("Frame9.png"));
    // Asking whether a file exists is not a use of it: Frame9.png is absent, yet not recorded.
    // Only the Sprite::create calls below add an entry, and the second one for the same name adds
    // nothing.
    EXPECT_TRUE(assets.missing().empty());
    EXPECT_EQ(assets.particleDuration("P.plist"), -1);
    Sprite::create("Nope.png");
    Sprite::create("Nope.png");
    EXPECT_EQ(assets.missing(), (std::vector<std::string>{"Nope.png"}));
    EXPECT_EQ(h.events("asset-missing").size(), 1u);
}

TEST(AssetCatalogTest, ConflictingOrMalformedEntriesAreRejected) {
    harness::Harness h(headless::Options{});
    auto& assets = h.engine().assets();
    std::string error;
    ASSERT_TRUE(assets.loadText(R"({"images": {"A.png": [1, 2]}})", "one", error));
    // Repeating an identical entry is accepted; the same name with another size is refused, with
    // the name in the error.
    EXPECT_TRUE(assets.loadText(R"({"images": {"A.png": [1, 2]}})", "same", error));
    EXPECT_FALSE(assets.loadText(R"({"images": {"A.png": [3, 2]}})", "two", error));
    EXPECT_NE(error.find("A.png"), std::string::npos);
    EXPECT_FALSE(assets.loadText(R"({"images": {"B.png": [3]}})", "three", error));
    EXPECT_FALSE(assets.loadText("[]", "four", error));
    // A skeleton listed again with its origin elsewhere in its bounds, or with an origin that is no point.
    const char* dog = R"({"skeletons": {"D.json": {"atlas": "D.atlas", "size": [10, 20], "origin": [0.5, 0.1]}}})";
    ASSERT_TRUE(assets.loadText(dog, "five", error));
    EXPECT_TRUE(assets.loadText(dog, "same dog", error));
    // Leaving the origin out counts as a conflict with the origin loaded before.
    EXPECT_FALSE(assets.loadText(R"({"skeletons": {"D.json": {"atlas": "D.atlas", "size": [10, 20]}}})", "six", error));
    EXPECT_FALSE(assets.loadText(R"({"skeletons": {"E.json": {"size": [1, 2], "origin": [0.5]}}})", "seven", error));
}

TEST(AssetCatalogTest, TheProjectCatalogLoads) {
    AssetCatalog catalog;
    std::string error;
    // The macro has to expand to a string literal, since it is joined to the path at compile time.
    EXPECT_TRUE(catalog.loadFolder(PUPPY_ASSETS_DIR "/catalog", error)) << error;
    EXPECT_GT(catalog.imageCount(), 0u);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    std::vector<int> first, second;
    for (auto* out : {&first, &second}) {
        headless::Options o;
        o.seed = 42;
        // Each pass builds a new harness, so both passes start from the seed.
        harness::Harness h(o);
        for (int i = 0; i < 20; ++i) out->push_back(random_int(1, 3));
        out->push_back(static_cast<int>(engine::arc4random() % 5));
    }
    EXPECT_EQ(first, second);
    // The last draw is left out: it comes from arc4random() % 5 and may be 0 or 4, outside the 1
    // to 3 that random_int yields with both ends included.
    std::set<int> seen(first.begin(), first.end() - 1);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

}  // namespace
