// The feeding's puppy: the part-image puppy placed by its middle behind the table, its idle loops,
// its happy and normal mouths, the chew, the jump and the bark.
#include <string>

#include "engine/actions.h"
#include "engine/random.h"
#include "scenes/kitchen/puppy_eating_view.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

namespace {

// Where the feeding puts the eye parts: puppy 2's sit lower, every other puppy's where the bath has
// puppy 1's.
Eye_Layout Feeding_Eyes(int characterNo) {
    Eye_Layout eyes = Character_Layout(1);
    if (characterNo == 2) {
        eyes.eyeback = {205.5f, 151.94f};
        eyes.eyeball = {205.5f, 146.5f};
        eyes.eyeblink = {207.5f, 156.5f};
    }
    return eyes;
}

}  // namespace

void PuppyEating_View::Character_Create() {
    Rig_Variant variant;
    variant.bodyAnchor = {0.5f, 0.5f};
    variant.tail_at = {208, 146};
    variant.eyes = Feeding_Eyes(Character_No);
    Rig.Character_Create(this, 0, {328, 417}, 1, variant, Character_No);
    Character_Animation();
}

void PuppyEating_View::Character_Animation() {
    Idle_Loops loops;
    loops.eyebrowHop = false;
    Rig.Character_Animation(loops);
    Normal_Action();
}

void PuppyEating_View::Normal_Action() {
    Rig.Character_Mouth->setTexture(Format_Name("BV_Mouth_2_Ch_%d.png", Rig.Puppy()));
}

// A second call within half a second keeps the first one's return to the normal mouth.
void PuppyEating_View::Happy_Action() {
    Rig.Character_Mouth->setTexture(Format_Name("BV_Mouth_1_Ch_%d.png", Rig.Puppy()));
    After(0.5f, &PuppyEating_View::Normal_Action);
}

void PuppyEating_View::Mouth_Action() {
    Bark chew;
    chew.lead = 0.2f;
    chew.frameDelay = 0.2f;
    chew.opens = 6;
    chew.pause = 0;
    chew.sound = false;
    Rig.Mouth_Action(chew);
}

void PuppyEating_View::Jump() {
    Rig.Character_Body->runAction(Spawn::create(
        JumpBy::create(1, {0, 0}, 55, 2), Sequence::create(RotateBy::create(0.5f, 10), RotateBy::create(0.5f, -10))));
}

void PuppyEating_View::Dog_Sound() { Play_Sound("DogSound_" + std::to_string(random_int(1, 3)) + ".mp3"); }
