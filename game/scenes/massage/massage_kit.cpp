/*
 * Builds one repeating action for a drop sprite; callbacks inside it play the sound and drive the
 * layer.
 */
#include "scenes/massage/massage_kit.h"

#include "engine/actions.h"
#include "services/effects.h"

using namespace engine;

namespace massage {

Action* Drops_Into(Node* layer, float fall, unsigned* soundId) {
    // `soundId` is written at each landing, so it must outlive the action.
    auto* sound = CallFunc::create([soundId] { *soundId = Play_Sound("Drop_Effets.mp3"); });
    // The layer's growth is read as each drop lands.
    auto* grow = CallFunc::create([layer] { layer->runAction(ScaleTo::create(0.3f, layer->getScale() + 0.25f)); });
    // From scale 0 the landings read 0, 0.25, 0.5 and 0.75.
    return Repeat::create(
        Sequence::create(FadeIn::create(0), MoveBy::create(0.5f, {0, -fall}), sound, FadeOut::create(0.2f), grow,
                         DelayTime::create(0.3f), MoveBy::create(0, {0, fall})),
        4);
}

}  // namespace massage
