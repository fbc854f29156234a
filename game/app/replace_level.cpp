#include "app/replace_level.h"

#include <iterator>

#include "engine/director.h"
#include "scenes/care/bath_view.h"
#include "scenes/care/doctor_view.h"
#include "scenes/care/dressup_view.h"
#include "scenes/care/hair_salon.h"
#include "scenes/kitchen/puppy_eating_view.h"
#include "scenes/massage/massage_view.h"
#include "scenes/play/color_page_selection.h"
#include "scenes/play/home_making.h"
#include "scenes/play/play_view.h"
#include "scenes/play/toy_room_view.h"
#include "services/game_state.h"
#include "shell/level_screen.h"

using engine::Transition;

namespace {

struct Level_Entry {
    engine::Scene* (*createScene)();
    Transition transition;
};

// Indexed by level; 0 is the level screen.
const Level_Entry kLevels[] = {
    {LevelScreen::createScene, Transition::fadeTiledTopRight(1)},
    {Bath_View::createScene, Transition::fadeTiledTopRight(1)},
    {Doctor_View::createScene, Transition::fadeTiledUp(1)},
    {HairSalon::createScene, Transition::fadeTiledTopRight(1)},
    {Massage_View::createScene, Transition::fadeTiledUp(1)},
    {Dressup_View::createScene, Transition::fadeTiledDown(1)},
    {PuppyEating_View::createScene, Transition::fadeTiledTopRight(1)},
    {HomeMaking::createScene, Transition::fadeTiledBottomLeft(1)},
    {ToyRoom_View::createScene, Transition::fadeTiledBottomLeft(1)},
    {Play_View::createScene, Transition::fadeTiledDown(1)},
    {ColorPage_Selection::createScene, Transition::fadeTiledBottomLeft(1)},
};

const Level_Entry* entry(int level) {
    if (level < 0 || level >= static_cast<int>(std::size(kLevels))) return nullptr;
    return &kLevels[level];
}

}  // namespace

std::optional<Transition> Level_Transition(int level) {
    if (const Level_Entry* e = entry(level)) return e->transition;
    return std::nullopt;
}

engine::Scene* Create_Level_Scene(int level) {
    const Level_Entry* e = entry(level);
    return e ? e->createScene() : nullptr;
}

void Replace_Level() {
    const Level_Entry* e = entry(Selected_Level);
    if (!e) return;
    // The scene is made before the transition starts, while the old one is still shown. It takes the
    // place of the whole stack: a parent paused under a sub-scene is released, not left behind.
    engine::Scene* scene = e->createScene();
    engine::Director::getInstance()->replaceAllScenes(scene, e->transition);
}
