#pragma once

#include "engine/action.h"
#include "engine/node.h"

// What the massage and its oil recipes share.
namespace massage {

// Drops falling one after another into `layer`, for a drop sprite to run: four times it shows,
// falls `fall` points in 0.5 s with "Drop_Effets.mp3" (its id into `soundId`), fades out, and the
// layer grows by a quarter of its full size in 0.3 s; each drop takes 1 s, so after the fourth the
// layer stands at its full size. The sprite waits where it started, invisible.
engine::Action* Drops_Into(engine::Node* layer, float fall, unsigned* soundId);

}  // namespace massage
