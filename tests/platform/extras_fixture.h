#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "harness/harness.h"

// A running scene with one layer over a small catalog of the widgets', emitters' and skeletons'
// own assets, so the engine extras are tested without the game's catalog.
class ExtrasTest : public ::testing::Test {
protected:
    ExtrasTest() : h(headless::Options{}) {
        std::string error;
        const bool loaded = h.engine().assets().loadText(R"({
            "images": {"Btn.png": [100, 60], "Btn_Down.png": [110, 66], "Btn_Off.png": [100, 60],
                       "Bar.png": [40, 300], "Stamp.png": [20, 20], "Stencil.png": [200, 200],
                       "Page.png": [640, 1136]},
            "particles": {"Burst.plist": 1.0, "Smoke.plist": -1, "Blink.plist": 0.25},
            "skeletons": {"Dog_1.json": {"atlas": "Dog_1.atlas", "size": [240, 300],
                          "animations": {"idle_Normal": 2.0, "idle_walk": 1.0, "idle_happy": 1.5,
                                         "idle_Leg_up": 0.5}},
                          "Dog_2.json": {"atlas": "Dog_2.atlas", "size": [200, 400], "origin": [0.5, 0.1],
                                         "animations": {"idle_Normal": 1.0}}},
            "files": ["Round.ttf"]
        })",
                                                         "extras fixture", error);
        EXPECT_TRUE(loaded) << error;
        engine::View* view = engine::View::create("Extras");
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ExactFit);
        h.engine().director().setOpenGLView(view);
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        h.engine().director().runWithScene(scene);
    }

    // Gives the layer a listener like a scene's: it claims every touch without swallowing it and
    // counts the touches that reach it in `layerTouches`.
    void watchLayerTouches() {
        auto* listener = engine::TouchListenerOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*) {
            ++layerTouches;
            return true;
        };
        h.engine().events().addEventListenerWithSceneGraphPriority(listener, layer);
    }

    // The dump entry of the node named `name` (null when none).
    engine::Json dumpEntry(const std::string& name) const {
        for (const auto& e : h.dump()) {
            if (e["name"] == name) return e;
        }
        return nullptr;
    }

    harness::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    int layerTouches = 0;
};
