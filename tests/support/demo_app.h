#pragma once

#include <memory>

#include "engine/application.h"

namespace demo {

// A small application of the tests' own that exercises the platform the way the game will: a
// design resolution, music, a settings write, a scene with a touch listener and a back key, and a
// fade to a second scene. It stands in for the game in the runner until the game's scenes exist.
std::unique_ptr<engine::Application> createDemoApplication();

}  // namespace demo
