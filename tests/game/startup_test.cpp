/*
 * Checks what one launch does to the layout globals, the window, the stored settings, the volumes
 * and the first scene. A test builds a harness, seeds the store or the globals where it needs to,
 * launches, then reads the globals, the engine and the harness's event trace. The trace keeps
 * events in order, so it also shows sequence, and a position taken with mark() separates what a
 * launch did from the set-up before it. Globals outlive a harness within a test, so tests that
 * loop over cases call Reset_Game_State before each new harness.
 */
#include <string>
#include <vector>

#include "analytics/analytics.h"
#include "app/game_application.h"
#include "app/platform_entry.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/key_value_store.h"
#include "game_fixture.h"

namespace {

using engine::Json;

class StartupTest : public GameTest {};

// A window and the layout values expected from it. For 1080x2340 the width sets the scale, 1080 /
// 640 = 1.6875, so the window is 2340 / 1.6875 = 1386.67 design points tall: the Y scale is 1136 /
// 1386.67 = 0.81923 and the gap (1386.67 - 1136) / 2 = 125.33. For 1536x2048 the height sets it,
// giving 852 points across and an X scale of 640 / 852 = 0.75117.
struct LayoutCase {
    engine::Size window;
    float maxScaleY, newMaxScaleX, newMaxGapHeight;
};

TEST_F(StartupTest, LayoutGlobalsFollowTheWindowShape) {
    const LayoutCase cases[] = {
        {{640, 1136}, 1, 1, 0},                // exactly the design shape
        {{1080, 2340}, 0.81923f, 1, 125.33f},  // a tall phone
        {{1536, 2048}, 1, 0.75117f, 0},        // a tablet, wider than the design
        {{1080, 1920}, 0.99844f, 1, 0.889f},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        Reset_Game_State();
        harness::Harness h(options(c.window));
        ASSERT_TRUE(launch(h));
        EXPECT_EQ(Device_SIZE, c.window);
        EXPECT_FLOAT_EQ(Max_ScaleX, 1);
        // The table's values are rounded, hence a tolerance here and an exact match for the
        // globals expected to stay at 1 or 0.
        EXPECT_NEAR(Max_ScaleY, c.maxScaleY, 1e-4);
        EXPECT_FLOAT_EQ(New_Max_ScaleY, Max_ScaleY);
        EXPECT_NEAR(New_Max_ScaleX, c.newMaxScaleX, 1e-4);
        EXPECT_NEAR(New_Max_Gap_HEIGHT, c.newMaxGapHeight, 0.01);
        EXPECT_EQ(Max_Gap_WIDTH, 0);
        EXPECT_EQ(Max_Gap_HEIGHT, 0);
        EXPECT_EQ(New_Max_Gap_WIDTH, 0);
    }
}

TEST_F(StartupTest, StartUpPreparesTheWindowThenRunsTheLoadingScreen) {
    harness::Harness h(options({1080, 2340}));
    // Raised beforehand, so that finding them false afterwards proves the launch cleared them.
    IS_FULL_AD = IS_BANNER_AD = true;
    ASSERT_TRUE(launch(h));
    engine::Director& director = h.engine().director();
    ASSERT_NE(director.getOpenGLView(), nullptr);
    EXPECT_EQ(director.getOpenGLView()->getName(), "Kennel_Garden");
    EXPECT_EQ(director.getOpenGLView()->getDesignResolutionSize(), engine::Size(640, 1136));
    EXPECT_FALSE(director.isDisplayStats());
    // The interval is a float widened to double; 1.0 / 60 computed in double would not compare
    // equal.
    EXPECT_EQ(director.getAnimationInterval(), static_cast<double>(0.016666668f));
    EXPECT_FALSE(IS_FULL_AD);
    EXPECT_FALSE(IS_BANNER_AD);
    EXPECT_NE(analytics::Client::instance(), nullptr);

    // Music, then its volume, then the effects volume, and only then the first scene.
    std::vector<std::string> order;
    for (const Json& e : h.trace()) {
        const std::string ev = e["ev"];
        if (ev == "music") order.push_back("music " + e["file"].get<std::string>() + (e["loop"] ? " loop" : ""));
        // Both volumes share one event type; only the music one carries a "music" field.
        if (ev == "volume") order.push_back(e.contains("music") ? "music volume" : "effects volume");
        if (ev == "scene") order.push_back(e["op"].get<std::string>() + " " + e["name"].get<std::string>());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"music BG_Home.mp3 loop", "music volume", "effects volume",
                                               "run Loading_Screen"}));
    EXPECT_EQ(h.sceneName(), "Loading_Screen");
    EXPECT_EQ(h.events("scene")[0]["transition"], "none");
}

// The settings writes of a launch, each paired with whether a flush followed it at once.
std::vector<std::pair<std::string, bool>> writes(const harness::Harness& h) {
    std::vector<std::pair<std::string, bool>> out;
    const auto& all = h.trace();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]["ev"] != "setting") continue;
        // Only the very next event counts as the flush, and a setting that ends the trace counts
        // as unflushed.
        const bool flushed = i + 1 < all.size() && all[i + 1]["ev"] == "flush";
        out.emplace_back(all[i]["key"].get<std::string>(), flushed);
    }
    return out;
}

TEST_F(StartupTest, FirstLaunchStoresTheDefaultsWithTheMarkerLast) {
    // Declared outside the block so the stored data outlives the first harness and the second
    // launch reads it.
    harness::TempDir data;
    {
        harness::Harness h(options(data));
        ASSERT_TRUE(launch(h));
        const auto w = writes(h);
        // Two switches, 7 categories of 10 clothing items, and the marker: 2 + 70 + 1 = 73.
        ASSERT_EQ(w.size(), 73u);
        // As many flushes as writes, so with each write followed by its own there is no flush to
        // spare.
        EXPECT_EQ(h.events("flush").size(), 73u);
        for (const auto& [key, flushed] : w) EXPECT_TRUE(flushed) << key;
        EXPECT_EQ(w[0].first, "SoundOn");
        EXPECT_EQ(w[1].first, "MusicOn");
        EXPECT_EQ(w[2].first, "Dress_Item_Lock_1_1");
        EXPECT_EQ(w[71].first, "Dress_Item_Lock_7_10");
        // Written last, so a first run cut short is done again whole.
        EXPECT_EQ(w[72].first, "First_Time");

        engine::KeyValueStore& store = h.engine().store();
        for (int item = 1; item <= 10; ++item) {
            // True under a "Lock" key means the item is available; 4, 6, 8 and 10 start out false.
            const bool available = item == 1 || item == 2 || item == 3 || item == 5 || item == 7 || item == 9;
            EXPECT_EQ(store.getBoolForKey("Dress_Item_Lock_4_" + std::to_string(item)), available) << item;
        }
        EXPECT_EQ(h.engine().audio().getBackgroundMusicVolume(), 1);
        EXPECT_EQ(h.engine().audio().getEffectsVolume(), 1);
        // The child changes something before the next launch.
        store.setBoolForKey("Dress_Item_Lock_4_4", true);
        store.flush();
    }
    harness::Harness again(options(data));
    ASSERT_TRUE(launch(again));
    EXPECT_TRUE(again.events("setting").empty());
    EXPECT_TRUE(again.events("flush").empty());
    // Item 4 is false by default, so true here means the defaults were not written over it.
    EXPECT_TRUE(again.engine().store().getBoolForKey("Dress_Item_Lock_4_4"));
}

TEST_F(StartupTest, FirstRunCutShortIsDoneAgainWhole) {
    harness::TempDir data;
    {
        // A launch that stopped after the clothing keys of category 2: no marker was written.
        harness::Harness h(options(data));
        engine::KeyValueStore& store = h.engine().store();
        store.setBoolForKey("SoundOn", true);
        store.setBoolForKey("MusicOn", true);
        store.setBoolForKey("Dress_Item_Lock_1_1", true);
        store.flush();
    }
    harness::Harness h(options(data));
    ASSERT_TRUE(launch(h));
    // The keys already present are written again too, not just the absent ones.
    EXPECT_EQ(writes(h).size(), 73u);
    EXPECT_TRUE(h.engine().store().getBoolForKey("Dress_Item_Lock_7_9"));
    EXPECT_TRUE(h.engine().store().getBoolForKey("First_Time"));
}

TEST_F(StartupTest, StoredSwitchesSetTheVolumes) {
    struct Case {
        bool soundOn, musicOn;
        float effects, music;
    };
    // Sound switched off leaves the effects at 0.001, while music switched off goes to exactly 0.
    const Case cases[] = {{true, true, 1, 1}, {false, true, 0.001f, 1}, {true, false, 1, 0}, {false, false, 0.001f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sound ") + (c.soundOn ? "on" : "off") + ", music " + (c.musicOn ? "on" : "off"));
        Reset_Game_State();
        harness::Harness h(options());
        engine::KeyValueStore& store = h.engine().store();
        // With the marker present the launch reads the switches below instead of storing defaults
        // over them.
        store.setBoolForKey("First_Time", true);
        store.setBoolForKey("SoundOn", c.soundOn);
        store.setBoolForKey("MusicOn", c.musicOn);
        // Taken after the seeding, whose own setting events would otherwise fail the check for no
        // writes.
        const size_t since = h.mark();
        ASSERT_TRUE(launch(h));
        EXPECT_TRUE(h.events("setting", since).empty());
        const auto music = h.events("music", since);
        // The track is started even with music off; only its volume differs.
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0]["file"], "BG_Home.mp3");
        EXPECT_EQ(music[0]["loop"], true);
        EXPECT_FLOAT_EQ(h.engine().audio().getEffectsVolume(), c.effects);
        EXPECT_FLOAT_EQ(h.engine().audio().getBackgroundMusicVolume(), c.music);
    }
}

TEST_F(StartupTest, BackgroundOnlyStopsTheFrameLoop) {
    harness::Harness h(options());
    ASSERT_TRUE(launch(h));
    engine::Node* probe = engine::Node::create();
    h.runningScene()->addChild(probe);
    // A one-second move of 100 points: about half is done when the app goes to the background, and
    // the two seconds spent there would finish it if frames still ran.
    probe->runAction(engine::MoveBy::create(1, {100, 0}));
    h.wait(0.5);
    const float x = probe->getPositionX();

    const size_t since = h.mark();
    h.platform().background();
    EXPECT_FALSE(h.engine().director().isAnimating());
    h.wait(2);
    EXPECT_EQ(probe->getPositionX(), x);
    h.platform().foreground();
    EXPECT_TRUE(h.engine().director().isAnimating());
    for (const Json& e : h.trace()) {
        // Skips events before the mark by comparing addresses, which relies on trace() returning
        // the same contiguous storage on each call.
        if (&e < &h.trace()[since]) continue;
        EXPECT_NE(e["ev"], "music");
        EXPECT_NE(e["ev"], "music-stop");
        EXPECT_NE(e["ev"], "volume");
        EXPECT_NE(e["ev"], "sound-stop");
    }
    // Longer than the half second left, so the move ends at its full 100.
    h.wait(1);
    EXPECT_FLOAT_EQ(probe->getPositionX(), 100);
}

TEST_F(StartupTest, LaunchAgainInTheSameProcessKeepsTheStateAndTheWindow) {
    harness::Harness h(options({1080, 2340}));
    ASSERT_TRUE(launch(h));
    engine::View* view = h.engine().director().getOpenGLView();
    // Values a fresh start would not have, to show that the second launch leaves them alone.
    First_Time_Enter = true;
    Selected_Level = 3;
    IS_FULL_AD = IS_BANNER_AD = true;

    const size_t since = h.mark();
    ASSERT_TRUE(h.boot(App_Launch_Handle()));
    EXPECT_EQ(h.engine().director().getOpenGLView(), view);
    EXPECT_TRUE(h.events("setting", since).empty());
    EXPECT_TRUE(First_Time_Enter);
    EXPECT_EQ(Selected_Level, 3);
    EXPECT_FALSE(IS_FULL_AD);
    EXPECT_FALSE(IS_BANNER_AD);
    EXPECT_EQ(h.sceneName(), "Loading_Screen");
    // The new loading screen takes the place of the old one instead of being stacked on it.
    EXPECT_EQ(h.engine().director().getSceneCount(), 1u);
}

TEST_F(StartupTest, PlatformEntryKeepsExactlyOneApplication) {
    harness::Harness h(options());
    const size_t since = h.mark();
    Platform_Entry(nullptr);
    Game_Application* first = App_Instance();
    ASSERT_NE(first, nullptr);
    Platform_Entry(nullptr);
    EXPECT_NE(App_Instance(), nullptr);
    const auto lines = h.logLines(since);
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("main: ", 0), 0u);
    // The application left by the second entry call must still be able to launch.
    ASSERT_TRUE(h.boot(App_Launch_Handle()));
    EXPECT_EQ(h.sceneName(), "Loading_Screen");
}

}  // namespace
