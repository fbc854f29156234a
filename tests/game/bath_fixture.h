#pragma once

#include <memory>

#include "app/replace_level.h"
#include "bath_player.h"
#include "menu_fixture.h"
#include "shell/level_screen.h"

// The harness's fingers and clock for the bath player.
class Harness_Bath_Driver : public Bath_Driver {
public:
    explicit Harness_Bath_Driver(harness::Harness& h) : h_(h) {}
    void down(engine::Vec2 p) override { h_.down(p.x, p.y); }
    void move(engine::Vec2 p) override { h_.move(p.x, p.y); }
    void up(engine::Vec2 p) override { h_.up(p.x, p.y); }
    void frames(int n) override { h_.frames(n); }
    engine::Scene* runningScene() override { return h_.runningScene(); }

private:
    harness::Harness& h_;
};

// The bath, started from the level screen or the way the overlay's replay starts it, with a player
// that can finish it through touches alone.
class BathTest : public MenuTest {
protected:
    using Vec2 = engine::Vec2;

    void SetUp() override {
        MenuTest::SetUp();
        Total_Show_Lvl = 9;
        for (int k = 1; k <= 9; ++k) Show_Lvl_Thumb[k] = k;
        Full_AD_Delay = 1000;  // no interstitial on the way in
        Banner_AD_Delay = 1000;
        driver = std::make_unique<Harness_Bath_Driver>(*h);
        player = std::make_unique<Bath_Player>(*driver);
    }
    void TearDown() override {
        player.reset();
        driver.reset();
        MenuTest::TearDown();
    }

    // Taps the bath's thumbnail on the level screen and waits for the bath to run.
    void startFromLevelScreen() {
        show(LevelScreen::createScene());
        h->wait(3.05);
        auto* screen = dynamic_cast<LevelScreen*>(h->runningScene()->getChildren().front().get());
        ASSERT_NE(screen, nullptr);
        driver->tap(worldOf(screen->Level_Thumb[1]));
        attach();
    }
    // Starts the bath the way the overlay's replay does.
    void startDirect() {
        Selected_Level = 1;
        Replace_Level();
        attach();
    }
    void attach() {
        view = player->attach();
        ASSERT_NE(view, nullptr);
        stn = BV_STN;
        mark = h->mark();
    }

    Hint_Gesture hint() const { return player->hint(); }
    bool waitFor(const std::function<bool()>& condition, double seconds) { return player->waitFor(condition, seconds); }
    bool waitForHint() { return player->waitForHint(); }
    void waitForBar() { player->waitForBar(); }
    void glide(Vec2 from, Vec2 to, double seconds) { player->glide(from, to, seconds); }
    static Vec2 worldOf(const engine::Node* n) { return Bath_Player::worldOf(n); }
    bool playStep() { return player->playStep(); }
    bool playUntil(int step) { return player->playUntil(step); }
    bool playToTheEnd() { return player->playToTheEnd(); }

    std::unique_ptr<Harness_Bath_Driver> driver;
    std::unique_ptr<Bath_Player> player;
    Bath_View* view = nullptr;
    Setting_Panel* stn = nullptr;
    size_t mark = 0;
};
