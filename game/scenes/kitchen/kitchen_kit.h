#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/progress_timer.h"

// Small helpers the kitchen's scenes (the feeding, the egg custard, the milkshake making and serving)
// share.
namespace kitchen {

// The drop box: the 50 x 50 square whose lower-left corner is the centre of the held tool's box.
engine::Rect Drop_Box(const engine::Node* tool);

// The 50 x 50 square whose lower-left corner is the centre of `node`'s box: a target on the board.
engine::Rect Centre_Square(const engine::Node* node);

// The node shows and moves by `by` over 1 s, `delay` seconds from now, easing out as it arrives (in)
// or easing in as it leaves (out). No sound: whatever comes with it plays its own.
void Glide_In(engine::Node* node, float delay, engine::Vec2 by);
void Glide_Out(engine::Node* node, float delay, engine::Vec2 by);

// A bar over `image` under `parent` at `at` that grows upwards from `midpoint`, at `percent`: what
// fills a glass, the jug or the oven's timer.
engine::ProgressTimer* Add_Rising_Bar(engine::Node* parent, const std::string& image, engine::Vec2 at,
                                      engine::Vec2 midpoint = {0, 0}, float percent = 0);

}  // namespace kitchen
