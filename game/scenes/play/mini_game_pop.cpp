/*
 * Lets a single popScene through, behind a flag raised before the call and not lowered.
 */
#include "scenes/play/mini_game_pop.h"

#include "engine/director.h"
#include "engine/log.h"

void Mini_Game_Pop::Pop() {
    if (Popped_) {
        engine::log("mini-game: already popped, a second pop is dropped");
        return;
    }
    Popped_ = true;
    engine::Director::getInstance()->popScene();
}
