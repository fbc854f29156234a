#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/platform_entry.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "harness/harness.h"
#include "services/game_state.h"

// Every game test starts from the globals a freshly loaded library has.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }

    static headless::Options options(engine::Size window = {640, 1136}) {
        headless::Options o = harness::defaultOptions();
        o.window = window;
        return o;
    }
    static headless::Options options(const harness::TempDir& data, engine::Size window = {640, 1136}) {
        headless::Options o = options(window);
        o.dataDir = data.path();
        return o;
    }

    // Starts the game as the phone does: the platform entry, then the launch.
    static bool launch(harness::Harness& h) {
        Platform_Entry(nullptr);
        return h.boot(App_Launch_Handle());
    }

    // A running scene with one plain layer, for services tested on their own.
    static engine::Layer* runFixtureScene(harness::Harness& h) {
        engine::View* view = engine::View::create("Test");
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ExactFit);
        h.engine().director().setOpenGLView(view);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        h.engine().director().runWithScene(scene);
        return layer;
    }
};
