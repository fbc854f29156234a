#pragma once

#include "engine/scene.h"

// Stand-ins for the scenes that are not built yet. Each carries the class name of the scene it
// stands for (so the trace names the right scene) over a plain backdrop, and nothing else: no
// overlay, no hints, no input. Whoever builds a scene deletes its line here and calls the real
// createScene() instead.
namespace stand_in {

// The second oil recipe, which the massage pushes over itself: it pops back 2 s after it starts, so
// that the massage can be played on to its end.
engine::Scene* MassageOilMaking2_View();

}  // namespace stand_in
