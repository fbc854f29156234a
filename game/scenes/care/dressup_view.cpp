// The dress-up's build: the backdrop, the puppy, the two panels, the touch listener and the entry.
#include "scenes/care/dressup_view.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/scene_kit.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* Dressup_View::createScene() { return Create_Scene<Dressup_View>(); }

std::string Dressup_View::Lock_Key(int category, int item) {
    return "Dress_Item_Lock_" + std::to_string(category) + "_" + std::to_string(item);
}

bool Dressup_View::init() {
    Side_Page = 1;
    Main_Page = 1;
    // A reward that reached no scene (the last visit was being left when it came) is not this visit's.
    Unlock_Item = false;
    Begin_Overlay(2, true, DV_Hand, DV_STN);

    Background = Add_Sprite(this, "DV_BG.png", {320, 568});
    Character_Create();
    Main_Panel_Create();
    Side_Panel_Create();

    Listen_To_Touches();
    Fit_To_Banner();
    After(0.5f, &Dressup_View::Enter_Effect);
    return true;
}

// The puppy jumps in over a flash of stars while its shade glows and fades.
void Dressup_View::Enter_Effect() {
    Star_Particle->resetSystem();
    Praise_Gate->runAction(
        Sequence::create(Spawn::create(FadeTo::create(0.25f, 255), ScaleTo::create(0.25f, Item_Scale)),
                         DelayTime::create(0.5f), FadeTo::create(0.5f, 0)));
    Rig.Character_Shadow->runAction(Sequence::create(DelayTime::create(0.4f), Show::create()));
    Rig.Character_Body->runAction(Sequence::create(DelayTime::create(0.4f), Show::create(), Body_Jump()));
    Play_Sound("Sparkle.mp3");
    After(0.5f, &Dressup_View::Mouth_Action);
}

// A jump in place with a little turn to each side.
Action* Dressup_View::Body_Jump() {
    return Spawn::create(JumpBy::create(1, {0, 0}, 55, 2),
                         Sequence::create(RotateBy::create(0.5f, 10), RotateBy::create(0.5f, -10)));
}

void Dressup_View::Input_Off(float seconds) {
    Cancel(&Dressup_View::Touch_Enable);
    Engine::current().events().setEnabled(false);
    After(seconds, &Dressup_View::Touch_Enable);
}

void Dressup_View::Touch_Enable() { Engine::current().events().setEnabled(true); }

void Dressup_View::update(float dt) {
    Activity_Layer::update(dt);
    if (Unlock_Item) Apply_Reward();
}
