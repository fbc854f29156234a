#pragma once

#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "harness/harness.h"

#include <cmath>

// The frame number at which simulated time `t` was reached.
inline long framesAt(double t) { return std::lround(t / static_cast<double>(headless::Platform::kFrameTime)); }

// Options for a window of the given pixel size and no catalog.
inline headless::Options windowOf(float width, float height) {
    headless::Options o;
    o.window = {width, height};
    return o;
}

// The game's window: the current frame size stretched to 640 x 1136.
inline engine::View* makeDesignView() {
    auto* view = engine::View::create("Kennel_Garden");
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ExactFit);
    return view;
}

// An engine with a small catalog of its own and one running scene holding one layer.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : h(options()) {
        std::string error;
        h.engine().assets().loadText(R"({
            "images": {"Box.png": [100, 50], "Wide.png": [200, 40], "Frame1.png": [10, 10],
                       "Frame2.png": [20, 20], "Frame3.png": [30, 30]},
            "sounds": {"Click.mp3": 0.5, "Loop.mp3": 2.0}
        })",
                                     "fixture", error);
        director()->setOpenGLView(makeDesignView());
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director()->runWithScene(scene);
    }

    static headless::Options options() {
        headless::Options o;  // no project catalog: each test names its own assets
        return o;
    }

    engine::Director* director() { return &h.engine().director(); }
    engine::EventDispatcher& events() { return h.engine().events(); }
    engine::Sprite* addSprite(const std::string& image = "Box.png", engine::Node* parent = nullptr) {
        auto* s = engine::Sprite::create(image);
        (parent ? parent : layer)->addChild(s);
        return s;
    }
    // A fresh scene with one layer, not yet running.
    static engine::Scene* makeScene(engine::Layer** layerOut = nullptr) {
        auto* s = engine::Scene::create();
        auto* l = engine::Layer::create();
        s->addChild(l);
        if (layerOut) *layerOut = l;
        return s;
    }

    harness::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};
