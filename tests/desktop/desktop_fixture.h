#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/image.h"
#include "desktop/placeholder.h"
#include "desktop/player.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "harness/harness.h"

// An application that only runs the scene a test builds, in the game's design resolution.
class FixtureApplication : public engine::Application {
public:
    explicit FixtureApplication(std::function<void(engine::Layer*)> build) : build_(std::move(build)) {}
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::View::create("Test"));
        director->getOpenGLView()->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ExactFit);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        build_(layer);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::function<void(engine::Layer*)> build_;
};

// An offscreen player at half the design size (one pixel for two design points), with a catalog
// of the test's own in a temporary asset folder.
class DesktopTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 568;

    void writeCatalog(const std::string& json) {
        std::filesystem::create_directories(assets.path() / "catalog");
        std::ofstream(assets.path() / "catalog" / "fixture.json") << json;
    }

    // Opens the player with `options` and runs `build` as the launched scene; the first frame is drawn.
    void start(std::function<void(engine::Layer*)> build) {
        desktop::PlayerOptions o = options;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        o.catalogDir = assets.path() / "catalog";
        o.say = [this](const std::string& line) { said.push_back(line); };
        player = std::make_unique<desktop::Player>(o);
        std::string error;
        ASSERT_TRUE(player->open(error)) << error;
        ASSERT_TRUE(player->launch(std::make_unique<FixtureApplication>(std::move(build))));
        shot = player->capture();
    }

    void redraw(int frames = 1) {
        player->frames(frames);
        shot = player->capture();
    }

    // The colour drawn at a design point, as 0xRRGGBB.
    std::uint32_t at(float x, float y) const {
        const int px = static_cast<int>(x * kWidth / 640.0f), py = static_cast<int>((1136.0f - y) * kHeight / 1136.0f);
        return shot.at(px, py) >> 8;
    }

    static std::uint32_t rgb(engine::Color3B c) {
        return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
    }
    // What a see-through placeholder's faint fill of that colour shows over `below`.
    static std::uint32_t seeThrough(engine::Color3B c, std::uint32_t below = 0) {
        auto mix = [&](std::uint8_t top, int shift) {
            const int under = static_cast<int>((below >> shift) & 0xFF);
            return static_cast<std::uint32_t>(under + (top - under) * desktop::kSeeThroughFillAlpha / 255) << shift;
        };
        return mix(c.r, 16) | mix(c.g, 8) | mix(c.b, 0);
    }

    // Whether two colours agree within a small rounding slack on every channel.
    static bool near(std::uint32_t a, std::uint32_t b, int slack = 3) {
        for (int shift : {16, 8, 0}) {
            const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
            if (std::abs(ca - cb) > slack) return false;
        }
        return true;
    }

    // The colour at a design point is `expected`, with the colours in hex when it is not.
    ::testing::AssertionResult shows(float x, float y, std::uint32_t expected, int slack = 3) const {
        const std::uint32_t got = at(x, y);
        if (near(got, expected, slack)) return ::testing::AssertionSuccess();
        char text[96];
        std::snprintf(text, sizeof text, "at (%g, %g): got #%06x, expected #%06x", x, y, got, expected);
        return ::testing::AssertionFailure() << text;
    }

    harness::TempDir assets;
    desktop::PlayerOptions options;  // what start() does not set itself
    std::vector<std::string> said;   // the player's own lines
    std::unique_ptr<desktop::Player> player;
    desktop::Image shot;
};
