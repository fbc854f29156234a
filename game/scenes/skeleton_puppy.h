#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "skeleton/skeleton_animation.h"

// The skeleton puppy the play scenes draw (the home chores, the toy room, the shape match, the
// playground): puppy `puppyNo` (1..4; the child's is Character_No) from "Dog_<n>.json" with its atlas
// "Dog_<n>.atlas" at skeleton scale 1, hung on `parent` at `at` and z-order `z`, scaled by `scale`,
// and looping `animation` on track 0. A scene that mirrors it or hides it does so afterwards.
skeleton::SkeletonAnimation* Add_Skeleton_Puppy(engine::Node* parent, int puppyNo, engine::Vec2 at, float scale,
                                                const std::string& animation, int z = 0);
