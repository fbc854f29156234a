#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics.h"
#include "app/layout_globals.h"
#include "engine/director.h"
#include "engine/key_value_store.h"
#include "java_side_fixture.h"
#include "services/game_state.h"

// The menu screens on the runner's Java side, with the settings a first run leaves (sound and
// music on). A test starts the screen it looks at with show().
class MenuTest : public JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        restart({640, 1136});
    }
    // A fresh engine on a window of that size, with its layout globals, keeping its settings in `data`
    // when given (a later launch on the same phone), else in memory.
    void restart(engine::Size window, const harness::TempDir* data = nullptr) {
        h.reset();
        h = std::make_unique<harness::Harness>(data ? options(*data, window) : options(window));
        h->engine().store().setBoolForKey("SoundOn", true);
        h->engine().store().setBoolForKey("MusicOn", true);
        analytics::Client::start();
        runFixtureScene(*h);  // sets the design resolution
        Compute_Layout_Globals(window);
    }
    void TearDown() override {
        h.reset();
        JavaSideTest::TearDown();
    }

    // Runs the scene at once, with no transition, and lets its first frame pass.
    void show(engine::Scene* scene) {
        h->engine().director().replaceScene(scene);
        h->frames(1);
    }
    // Taps a node at its centre, wherever it is drawn.
    void tapNode(const engine::Node* n) {
        const engine::Vec2 p = n->getParent()->convertToWorldSpace(n->getPosition());
        h->tap(p.x, p.y);
    }
    // The levels the configuration shows, in order.
    static std::vector<int> shownLevels() {
        return std::vector<int>(Show_Lvl_Thumb + 1, Show_Lvl_Thumb + 1 + Total_Show_Lvl);
    }
    // The last scene switch since `since`, as "name transition duration".
    std::string lastSwitch(size_t since) const {
        const auto scenes = h->events("scene", since);
        if (scenes.empty()) return "none";
        const engine::Json& s = scenes.back();
        char duration[32];
        std::snprintf(duration, sizeof duration, "%g", s["duration"].get<double>());
        return s["name"].get<std::string>() + " " + s["transition"].get<std::string>() + " " + duration;
    }
    bool calledJava(const std::string& method, size_t since) const {
        for (const auto& c : javaCalls(*h, since))
            if (c.rfind(method + "(", 0) == 0) return true;
        return false;
    }

    std::unique_ptr<harness::Harness> h;
};
