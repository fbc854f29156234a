#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/platform_entry.h"
#include "engine/director.h"
#include "harness/level_player.h"
#include "harness/playground_child.h"
#include "java_side_fixture.h"
#include "scenes/play/color_page_selection.h"
#include "scenes/play/color_view.h"
#include "scenes/play_guide.h"
#include "services/game_state.h"
#include "shell/character_selection.h"
#include "shell/level_screen.h"
#include "shell/setting_panel.h"

namespace {

using engine::Vec2;

// The class of each level's scene, as the trace names it; 0 is the level screen.
const char* const kLevelScene[] = {"LevelScreen",  "Bath_View",    "Doctor_View",        "HairSalon",
                                   "Massage_View", "Dressup_View", "PuppyEating_View",   "HomeMaking",
                                   "ToyRoom_View", "Play_View",    "ColorPage_Selection"};

// The free-play level, which has no end of its own: the child leaves it through the overlay.
constexpr int kPlayground = 9;

// The whole game from one launch on a new phone, as a child plays it: the loading screen, the title,
// a puppy, the level screen, then every level the level order shows, one after the other.
class WholeGameTest : public JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        h = std::make_unique<harness::Harness>(options(data));
        driver = std::make_unique<harness::Harness_Driver>(*h);
        player = std::make_unique<harness::Level_Player>(*driver);
    }
    void TearDown() override {
        player.reset();
        driver.reset();
        h.reset();  // fails the test if any asset the game named is not in the catalog
        JavaSideTest::TearDown();
    }

    engine::Director& director() { return h->engine().director(); }
    engine::Node* layer() {
        engine::Scene* scene = h->runningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr;
    }
    template <class L>
    L* running() {
        return dynamic_cast<L*>(layer());
    }
    // Waits until `name` runs on its own, its transition over.
    bool settledOn(const std::string& name, double seconds = 10) {
        return player->Wait_For([&] { return h->sceneName() == name && !director().isTransitionRunning(); }, seconds);
    }
    static Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    void tapNode(const engine::Node* n) {
        const Vec2 p = worldOf(n);
        h->tap(p.x, p.y);
    }

    // From the launch to the level screen taking touches, with the second puppy.
    void launchToTheLevelScreen() {
        Platform_Entry(nullptr);
        ASSERT_TRUE(h->boot(App_Launch_Handle()));
        ASSERT_EQ(h->sceneName(), "Loading_Screen");
        ASSERT_TRUE(settledOn("MainScreen", 80));
        h->wait(3.5);  // the play button pops in
        h->tap(320, 200);
        ASSERT_TRUE(settledOn("Character_Selection"));
        h->wait(2);  // the puppies pop in
        tapNode(running<Character_Selection>()->Puppy_Pick[1]);
        EXPECT_EQ(Character_No, 2);
        ASSERT_TRUE(settledOn("LevelScreen"));
        h->wait(3.05);  // nothing reacts for the first 3 s
    }

    // Taps the level's thumbnail on the level screen.
    void tapThumbnail(int level) {
        auto* screen = running<LevelScreen>();
        ASSERT_NE(screen, nullptr) << "on " << h->sceneName();
        ASSERT_TRUE(screen->Level_Thumb[level]->isVisible()) << level;
        tapNode(screen->Level_Thumb[level]);
    }
    // Back on the level screen (a level left through the overlay), ready for a tap.
    void expectTheLevelScreen() {
        ASSERT_TRUE(settledOn("LevelScreen")) << "on " << h->sceneName();
        EXPECT_EQ(director().getSceneCount(), 1u);
        h->wait(3.05);
    }

    // The level has come in: it runs alone on the stack, and it is the level's own scene, one a child
    // can play, with its overlay. (Every sub-scene on the way is played by the level player too, which
    // goes on only where a scene shows what to do.)
    void expectTheLevelStarted(int level) {
        ASSERT_TRUE(settledOn(kLevelScene[level])) << "level " << level << ", on " << h->sceneName();
        EXPECT_EQ(Selected_Level, level);
        EXPECT_EQ(director().getSceneCount(), 1u) << "a scene was left behind under level " << level;
        const auto* guide = dynamic_cast<const Play_Guide*>(layer());
        ASSERT_NE(guide, nullptr) << kLevelScene[level] << " is no activity a child can play";
        EXPECT_NE(guide->Guide_Overlay(), nullptr) << kLevelScene[level];
        started.push_back(level);
    }

    // Leaves the running activity the way a child does without finishing it: the overlay's level
    // button, then YES in the exit popup.
    void leaveThroughTheOverlay() {
        Play_Guide* guide = player->Attach();
        ASSERT_NE(guide, nullptr) << h->sceneName() << " has no guide";
        Setting_Panel* overlay = guide->Guide_Overlay();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(player->Wait_For([&] { return overlay->Level_Btn->isVisible() && !PopupOpen; }, 10));
        tapNode(overlay->Level_Btn);
        ASSERT_TRUE(player->Wait_For([&] { return overlay->Exit_Open == 1 && PopupOpen; }, 2));
        h->wait(0.8);  // the popup has scaled in
        tapNode(overlay->Yes_Item);
        expectTheLevelScreen();
    }

    // Plays the level to its level-complete popup and waits until its buttons take a tap.
    void playToThePopup(int level) {
        ASSERT_TRUE(player->Play_To_The_End()) << "level " << level << ": " << player->Stuck();
        Setting_Panel* overlay = player->Guide()->Guide_Overlay();
        ASSERT_TRUE(player->Wait_For(
            [&] { return overlay->LC_Next->getNumberOfRunningActions() == 0 && overlay->LC_Next->getScale() > 1; }, 5))
            << "level " << level;
        popup = overlay;
    }

    // Plays every level the order shows, from the level screen: each built level to its popup and
    // on with Next; the playground is left through the overlay for the level screen, where the next
    // level's thumbnail is tapped. After the last level's popup, Next starts the first
    // level of the order again.
    void playTheOrder() {
        const std::vector<int> order(Show_Lvl_Thumb + 1, Show_Lvl_Thumb + 1 + Total_Show_Lvl);
        bool onTheLevelScreen = true;
        for (size_t k = 0; k < order.size(); ++k) {
            const int level = order[k];
            SCOPED_TRACE("level " + std::to_string(level) + " at slot " + std::to_string(k + 1));
            if (onTheLevelScreen) {
                tapThumbnail(level);
                EXPECT_EQ(Click_LVL, static_cast<int>(k + 1));
            }
            expectTheLevelStarted(level);
            if (HasFatalFailure()) return;
            if (level == kPlayground) {
                // The playground takes no touch, the overlay's included, until its puppy has walked in.
                ASSERT_TRUE(player->Wait_For([&] { return !player->Guide()->Guide_Settling(); }, 15));
                // A ride, and out.
                Playground_Child child(*player);
                ASSERT_TRUE(child.Ride(1));
                leaveThroughTheOverlay();
                onTheLevelScreen = true;
            } else {
                playToThePopup(level);
                if (HasFatalFailure()) return;
                tapNode(popup->LC_Next);
                onTheLevelScreen = false;
            }
            if (HasFatalFailure()) return;
        }
        if (!onTheLevelScreen) {
            SCOPED_TRACE("Next after the last level");
            expectTheLevelStarted(order.front());
        }
    }

    // The colouring book, which the level screen does not list: the bath's previous-level control
    // opens its page picker, a page opens the colouring scene, a stroke is painted, and the child
    // leaves through the overlay.
    void colourAPageFromTheBath() {
        if (h->sceneName() != "Bath_View") {
            tapThumbnail(1);
            expectTheLevelStarted(1);
        }
        ASSERT_TRUE(player->Wait_For([] { return BV_STN && BV_STN->Previous_Btn->isVisible(); }, 3));
        h->wait(1);
        tapNode(BV_STN->Previous_Btn);
        ASSERT_TRUE(settledOn("ColorPage_Selection"));
        EXPECT_EQ(Selected_Level, 10);
        EXPECT_EQ(director().getSceneCount(), 1u);
        auto* picker = running<ColorPage_Selection>();
        ASSERT_TRUE(player->Wait_For([&] { return !picker->Guide_Settling(); }, 10));
        tapNode(picker->Page_Thumb[1]);
        ASSERT_TRUE(settledOn("Color_View"));
        auto* page = running<Color_View>();
        ASSERT_TRUE(player->Wait_For([&] { return !page->Guide_Settling(); }, 10));
        h->wait(0.5);
        h->down(150, 600);
        player->Glide({150, 600}, {450, 620}, 0.5);
        h->up(450, 620);
        h->wait(0.5);
        EXPECT_EQ(page->Guide_Step(), 1);
        leaveThroughTheOverlay();
    }

    // Every settings write of the launch, as "key=value".
    std::vector<std::string> settingsWritten() const {
        std::vector<std::string> out;
        for (const auto& e : h->events("setting")) out.push_back(e["key"].get<std::string>() + "=" + e["value"].dump());
        return out;
    }
    // The writes of a first launch: the switches, the clothing items on offer, the marker last.
    static std::vector<std::string> firstRunWrites() {
        std::vector<std::string> out = {"SoundOn=true", "MusicOn=true"};
        for (int category = 1; category <= 7; ++category)
            for (int item = 1; item <= 10; ++item) {
                const bool open = item == 1 || item == 2 || item == 3 || item == 5 || item == 7 || item == 9;
                out.push_back("Dress_Item_Lock_" + std::to_string(category) + "_" + std::to_string(item) + "=" +
                              (open ? "true" : "false"));
            }
        out.push_back("First_Time=true");
        return out;
    }

    // Every asset the launch named is in the catalog.
    void expectNoMissingAsset() {
        EXPECT_TRUE(h->events("asset-missing").empty());
        EXPECT_TRUE(h->missingAssets().empty());
    }

    harness::TempDir data;
    std::unique_ptr<harness::Harness> h;
    std::unique_ptr<harness::Harness_Driver> driver;
    std::unique_ptr<harness::Level_Player> player;
    Setting_Panel* popup = nullptr;
    std::vector<int> started;
};

TEST_F(WholeGameTest, OneLaunchPlaysEveryLevelInTheDefaultOrderAndTheColouringBook) {
    launchToTheLevelScreen();
    ASSERT_FALSE(HasFatalFailure());
    // No order from the remote configuration: levels 1 to 9, all shown.
    ASSERT_EQ(std::vector<int>(Show_Lvl_Thumb + 1, Show_Lvl_Thumb + 1 + Total_Show_Lvl),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    playTheOrder();
    ASSERT_FALSE(HasFatalFailure());
    colourAPageFromTheBath();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));

    expectNoMissingAsset();
    // The first run's defaults, then the page picker's first visit: its marker and every page's lock.
    std::vector<std::string> expected = firstRunWrites();
    expected.push_back("Page_Lock=true");
    const std::set<int> locked = {2, 4, 6, 8, 11, 13, 15, 16};
    for (int page = 1; page <= 16; ++page)
        expected.push_back("Color_Page_Lock_" + std::to_string(page) + "=" + (locked.count(page) ? "-1" : "1"));
    EXPECT_EQ(settingsWritten(), expected);
}

TEST_F(WholeGameTest, OneLaunchPlaysARemoteOrderThatHidesSomeLevelsAndReordersTheRest) {
    side->answer("Show_Level_call", 0, "7,2,9,4,1,3,8,6,5");
    side->answer("Show_Level_call", 2, "true,false,true,true,true,false,true,true,true");
    launchToTheLevelScreen();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<int> shown = {7, 9, 4, 1, 8, 6, 5};
    ASSERT_EQ(std::vector<int>(Show_Lvl_Thumb + 1, Show_Lvl_Thumb + 1 + Total_Show_Lvl), shown);
    auto* screen = running<LevelScreen>();
    EXPECT_FALSE(screen->Level_Thumb[2]->isVisible());
    EXPECT_FALSE(screen->Level_Thumb[3]->isVisible());
    playTheOrder();
    ASSERT_FALSE(HasFatalFailure());
    // After the last level, Next came round to the first of the order.
    std::vector<int> expected = shown;
    expected.push_back(shown.front());
    EXPECT_EQ(started, expected);

    expectNoMissingAsset();
    EXPECT_EQ(settingsWritten(), firstRunWrites());
}

}  // namespace
