#pragma once

#include <string>

#include "analytics/analytics.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/key_value_store.h"
#include "fixture_activity.h"
#include "java_side_fixture.h"
#include "services/game_state.h"

// A level-like scene with the overlay, on the runner's Java side, with the settings a first run
// leaves (sound and music on).
class OverlayTest : public JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        h = std::make_unique<harness::Harness>(options());
        h->engine().store().setBoolForKey("SoundOn", true);
        h->engine().store().setBoolForKey("MusicOn", true);
        analytics::Client::start();
        runFixtureScene(*h);  // sets the design resolution
        Selected_Level = 1;
        h->engine().director().replaceScene(Fixture_View::createScene());
        view = dynamic_cast<Fixture_View*>(h->runningScene()->getChildren().front().get());
        stn = Fixture_View::STN;
        mark = h->mark();
    }
    void TearDown() override {
        h.reset();
        JavaSideTest::TearDown();
    }

    // Taps a node of the overlay at its centre, in design space.
    void tapNode(engine::Node* n) {
        engine::Vec2 p = n->getParent()->convertToWorldSpace(n->getPosition());
        h->tap(p.x, p.y);
    }
    bool calledJava(const std::string& method, size_t since) const {
        for (const auto& c : javaCalls(*h, since)) {
            if (c.rfind(method + "(", 0) == 0) return true;
        }
        return false;
    }

    std::unique_ptr<harness::Harness> h;
    Fixture_View* view = nullptr;
    Setting_Panel* stn = nullptr;
    size_t mark = 0;
};
