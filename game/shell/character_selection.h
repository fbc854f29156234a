#pragma once

#include "engine/event_dispatcher.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"

// The puppy selection between the title and the level screen: four puppies pop in, a tap on one
// makes it the child's puppy (Character_No) and leads to the level screen; the back button and the
// back key return to the title.
class Character_Selection : public engine::Layer {
public:
    static engine::Scene* createScene();

    const char* typeName() const override { return "Character_Selection"; }

    // Confirms the puppy in Character_No and leaves for the level screen.
    void Apply_Character();
    void Back_Button_Click(engine::Ref* sender);

    // Non-owning pointers into the screen's own subtree.
    engine::Sprite* Select_BG = nullptr;
    engine::Sprite* Puppy_Pick[4] = {};  // puppy n at index n - 1
    engine::MenuItemImage* Back_Item = nullptr;
    engine::Menu* Back_Menu = nullptr;
    engine::ParticleSystem* Pick_Particle = nullptr;

protected:
    Character_Selection() = default;
    bool init();

private:
    bool On_Touch_Began(engine::Touch* touch);
    void On_Key_Released(int keyCode);

    // Set once the screen has asked to go (a puppy confirmed, the back button or key): the scene that
    // replaces it turns input back on as it is made, before this one has gone, and a touch let through
    // then must not start a second way out (a pick's hand-over would die with this screen and leave
    // the title with input off).
    bool Leaving = false;
};
