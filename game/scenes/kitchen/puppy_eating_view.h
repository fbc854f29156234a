#pragma once

#include <functional>
#include <string>

#include "engine/action.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/care/character_rig.h"
#include "scenes/kitchen/kitchen_view.h"

// Level 6, the feeding: the child taps the empty bowl and cooks egg custard in a kitchen of its own,
// feeds it to the puppy, taps the empty glass and makes a milkshake in two more, feeds that, then
// feeds the five dishes of the dining table in any order; the level completes.
//
// puppy_eating_view.cpp builds the room and the table, puppy_eating_view_puppy.cpp the puppy and how
// it reacts, and puppy_eating_view_steps.cpp holds the steps in the order the child plays them.
class PuppyEating_View : public Kitchen_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "PuppyEating_View"; }

    static constexpr int kFoods = 5;

    engine::Sprite* Dining_Table = nullptr;
    engine::Sprite* Food_Dish[kFoods] = {};
    engine::Sprite* Food_Item[kFoods] = {};
    // Tag -1 while still to be made, 1 made and ready to serve, 2 eaten or drunk.
    engine::Sprite* Custard_Bowl = nullptr;
    engine::Sprite* Bowl_Mixture = nullptr;
    engine::Sprite* Bowl_Front = nullptr;
    engine::Sprite* Milkshake_Glass = nullptr;
    engine::ProgressTimer* Milkshake_Fill = nullptr;
    engine::Sprite* Milkshake_Glass_Front = nullptr;
    // What the held bowl and glass carry.
    engine::Sprite* Held_Bowl_Front = nullptr;
    engine::Sprite* Held_Bowl_Mixture = nullptr;
    engine::ProgressTimer* Held_Milkshake_Fill = nullptr;
    engine::Sprite* Held_Glass_Front = nullptr;
    Character_Rig Rig;
    // The food item picked up last, 1..5.
    int Food_Index = 1;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    PuppyEating_View();
    bool init();

    // The room
    void Table_Create();
    void Held_Dishes_Create();

    // The puppy
    void Character_Create();
    void Character_Animation();
    void Normal_Action();
    void Happy_Action();
    // The chew: the mouth opens and closes six times, silently.
    void Mouth_Action();
    void Jump();
    // The bark, a dog sound of its own apart from the chew.
    void Dog_Sound();

    // The steps, in the order they are played
    void Build_Steps();
    // Tapping a dish still to be made: 0.5 s later its kitchen is pushed over this scene; `resume`
    // runs 1.3 s after that kitchen has popped back.
    Step Make_Step(engine::Sprite* dish, engine::Scene* (*kitchen)(), void (PuppyEating_View::*resume)());
    // Taking a made dish to the puppy's mouth.
    Step Serve_Step(engine::Sprite* dish);
    Step Custard_Step();
    void Custard_Resume();
    Step Eat_Custard_Step();
    void EggCusted_Eat_Action();
    Step Milkshake_Step();
    void Milkshake_Resume();
    Step Drink_Milkshake_Step();
    void MilkShake_Eat_Action();
    Step Food_Step();
    void Puppy_Eat_Action();
    void Steps_Done() override;

    // The frame's hooks
    bool Scene_Busy() const override;

    // What several steps share
    // Picks a dish up as the frame does, with nothing on it until its step shows what it carries.
    void Pick_Up(engine::Sprite* dish, const std::string& image);
    void Hide_Held_Dishes();
    // The opening of a successful drop at the mouth: the hints go, the held dish is no longer held.
    void Served(engine::Sprite* dish, int tag);
    // The puppy drinks the held dish at `mouth`: it chews while the drinking sound loops for 2 s and
    // `drain` empties what `held` shows; then `emptied` empties the dish on the table, which the held
    // one flies back to, and the puppy is happy, praised and barks.
    void Drink_Up(engine::Vec2 mouth, engine::Node* held, engine::Action* drain, std::function<void()> emptied);
    bool At_The_Mouth() const;
    // The sub-scene has popped back: this level's own values again.
    void Back_From_Kitchen();
};
