#pragma once

#include <string>

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/kitchen/kitchen_view.h"

// The milkshake making, pushed by the feeding over itself when the child taps the empty glass: the
// cap comes off the mixer's jug, two bananas (placed on the board, peeled, cut, both halves into the
// jug) and two strawberries (placed, cut, halves into the jug) go in, then milk and sugar; the cap
// goes back on and the mixer runs for at least 5 s. Then the scene gives way to the serving scene.
//
// juice_making_view.cpp builds the kitchen, juice_making_view_fruit.cpp holds the fruit steps and
// juice_making_view_steps.cpp the others, each in the order the child plays them.
class Juice_Making_View : public Kitchen_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Juice_Making_View"; }

    // The fruit steps run twice (once a fruit), so the step counter goes back; the guide's count
    // goes on growing.
    int Guide_Step() const override { return Tool_Step + Loop_Offset_; }

    // The mixer and what stands on it.
    engine::Sprite* Mixer = nullptr;
    engine::Sprite* Mixer_Jug_Back = nullptr;
    engine::Sprite* Jug_Banana_Half[2][2] = {};  // [banana][half]
    engine::Sprite* Jug_Strawberry_Half[2][2] = {};
    engine::ProgressTimer* Milk_Level = nullptr;
    engine::Sprite* Jug_Sugar = nullptr;
    engine::Sprite* Mixer_Jug_Front = nullptr;
    engine::Sprite* Mixer_Jug_Cap = nullptr;
    engine::Sprite* Mixer_Switch = nullptr;
    engine::Sprite* Mixer_Light = nullptr;
    engine::Sprite* Mixing_Anim = nullptr;
    engine::Sprite* Loose_Cap = nullptr;
    engine::Sprite* Milk_Pour = nullptr;
    // The chopping board and what lies on it.
    engine::Sprite* Chopping_Board = nullptr;
    engine::Sprite* Board_Banana = nullptr;
    engine::Sprite* Banana_Peel = nullptr;
    engine::Sprite* Board_Banana_Half[2] = {};
    engine::Sprite* Banana_Knife = nullptr;
    engine::Sprite* Board_Strawberry = nullptr;
    engine::Sprite* Board_Strawberry_Half[2] = {};
    engine::Sprite* Strawberry_Knife = nullptr;
    // The plate that brings the fruit; the marks say which half of which fruit is in the jug.
    engine::Sprite* Fruit_Plate = nullptr;
    engine::Sprite* Plate_Banana[2] = {};
    engine::Sprite* Banana_Half_Mark[2][2] = {};
    engine::Sprite* Plate_Strawberry[2] = {};
    engine::Sprite* Strawberry_Half_Mark[2][2] = {};
    engine::Sprite* Side_Dish = nullptr;
    engine::Sprite* Dish_Peel = nullptr;
    engine::Sprite* Milk_Thumb = nullptr;
    engine::Sprite* Sugar_Thumb = nullptr;
    engine::ParticleSystem* Sugar_Particle = nullptr;
    engine::Sprite* Held_Sugar_Front = nullptr;
    engine::Sprite* Held_Sugar = nullptr;
    engine::Vec2 Knife_Start{0, 0};
    unsigned Mixer_Sound_Id = 0;
    // Which plate fruit and which board half was taken last, 1 or 2.
    int Plate_Banana_Index = 1;
    int Banana_Half_Index = 1;
    int Plate_Strawberry_Index = 1;
    int Strawberry_Half_Index = 1;
    int Banana_Cut_Done = 0;
    int Strawberry_Cut_Done = 0;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Juice_Making_View();
    bool init();

    // The kitchen
    void Mixer_Create();
    void Board_Create();
    void Plate_Create();
    void Shelf_Create();

    // The steps, in the order they are played
    void Build_Steps();
    Step Open_Jug_Step();
    void Open_Jug();
    // The fruit (juice_making_view_fruit.cpp)
    Step Place_Banana_Step();
    void Banana_Board_Ready();
    void Banana_Action();
    Step Peel_Step();
    void Peel_Banana();
    Step Peel_To_Dish_Step();
    void BananaPeel_Action();
    void Plate_Entry_Exit();
    Step Banana_Knife_Step();
    void Knife_Move();
    Step Banana_Halves_Step();
    void Banana_Part_Action();
    void Banana_Half_In();
    Step Plate_Leaves_Step();
    Step Place_Strawberry_Step();
    void Strawberry_Board_Ready();
    void Strawbery_Action();
    Step Strawberry_Knife_Step();
    void Knife1_Move();
    Step Strawberry_Halves_Step();
    void Strawbery_Part_Action();
    void Strawberry_Half_In();
    // After the fruit (juice_making_view_steps.cpp)
    Step Milk_Step();
    void Milk_Action();
    Step Sugar_Step();
    void Sugar_Action();
    Step Close_Jug_Step();
    void Close_Jug();
    Mixer_Parts Mixer_Controls();
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    // The frame's hooks
    void Enter_Effect() override;
    bool Scene_Busy() const override;

    // What the fruit steps share
    using Pair = engine::Sprite* const[2];
    using Marks = engine::Sprite* const[2][2];
    // Placing a plate fruit on the board: the hand drags the first one still on the plate there.
    Step Place_Step(const Pair& plate, engine::Sprite* board, int& index, const std::string& heldImage,
                    void (Juice_Making_View::*drop)());
    // The fruit on the board now: it shakes like jelly, and the next step comes.
    void Fruit_Placed(engine::Sprite* board, engine::Sprite* plateFruit);
    // The knife slides in from the left; once it stands, the next step.
    Step Knife_Comes_Step(engine::Sprite* knife);
    // Cutting: the hand swipes down over the knife; touching it holds it, a swipe of 20 points cuts.
    Step Knife_Step(engine::Sprite* knife, void (Juice_Making_View::*cut)());
    void Cut(engine::Sprite* knife, const Pair& halves, engine::Sprite* whole);
    // The halves into the jug: the hand drags the first half still on the board to it.
    Step Halves_Step(const Pair& halves, const std::string& heldImage, int& index, void (Juice_Making_View::*drop)());
    // Half `half` of fruit `fruit` falls into the jug if it was taken up in this step (not held on
    // from a touch on a knife still moving) and its mark is free.
    void Drop_Half(const Pair& halves, const Marks& marks, engine::Sprite* const (&jug)[2][2], int fruit, int half,
                   void (Juice_Making_View::*in)());
    // A half is in: the second half of the first fruit brings the second fruit (the steps from
    // `loopTo` again), that of the second fruit the next step.
    void Half_In(const Pair& plate, const Pair& boardHalves, const Marks& marks, int fruit, int loopTo);

    // What several steps share
    // Picks a thumb up as the frame does; the sugar bowl's inside shows only in the sugar step.
    void Pick_Up(engine::Sprite* thumb, const std::string& image);

    int Loop_Offset_ = 0;
};
