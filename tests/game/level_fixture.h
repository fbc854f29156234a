#pragma once

#include <memory>

#include "app/replace_level.h"
#include "harness/level_player.h"
#include "menu_fixture.h"
#include "shell/level_screen.h"
#include "shell/setting_panel.h"

// A level started as a child starts it, from the level screen, with a player that can finish it
// through touches alone. Every level is shown, in its own slot, and no interstitial comes on the way.
class LevelTest : public MenuTest {
protected:
    using Vec2 = engine::Vec2;

    void SetUp() override {
        MenuTest::SetUp();
        Total_Show_Lvl = 9;
        for (int k = 1; k <= 9; ++k) Show_Lvl_Thumb[k] = k;
        Full_AD_Delay = 1000;
        Banner_AD_Delay = 1000;
        driver = std::make_unique<harness::Harness_Driver>(*h);
        player = std::make_unique<harness::Level_Player>(*driver);
    }
    void TearDown() override {
        player.reset();
        driver.reset();
        MenuTest::TearDown();
    }

    // Taps the level's thumbnail on the level screen and waits until the level runs.
    void Start_Level(int level) {
        show(LevelScreen::createScene());
        h->wait(3.05);
        auto* screen = dynamic_cast<LevelScreen*>(h->runningScene()->getChildren().front().get());
        ASSERT_NE(screen, nullptr);
        tapNode(screen->Level_Thumb[level]);
        ASSERT_NE(player->Attach(), nullptr);
        mark = h->mark();
    }
    // Starts the level the way the overlay's replay does.
    void Start_Direct(int level) {
        Selected_Level = level;
        Replace_Level();
        ASSERT_NE(player->Attach(), nullptr);
        mark = h->mark();
    }
    // The running scene's layer, if it is an L.
    template <class L>
    L* Running() const {
        engine::Scene* scene = h->runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<L*>(scene->getChildren().front().get());
    }

    Hint_Gesture hint() { return player->Hint(); }
    // Plays on until the scene's guide reaches `step`, failing the test where the player got stuck.
    bool playUntil(int step) { return player->Play_Until(step) || (ADD_FAILURE() << player->Stuck(), false); }
    bool waitFor(const std::function<bool()>& condition, double seconds) {
        return player->Wait_For(condition, seconds);
    }
    bool waitForHint(double seconds = 3) {
        return waitFor([&] { return hint().kind != Hint_Gesture::Kind::None; }, seconds);
    }
    static Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    std::unique_ptr<harness::Harness_Driver> driver;
    std::unique_ptr<harness::Level_Player> player;
    size_t mark = 0;
};
