// The serving table: the glass with its fill, the full jug, the pouring stream and what the held jug
// carries.
#include "scenes/kitchen/juice_making1_view.h"

#include "engine/director.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/game_state.h"

using namespace engine;

Scene* Juice_Making1_View::createScene() { return Create_Scene<Juice_Making1_View>(); }

Juice_Making1_View::Juice_Making1_View() : Kitchen_View(true) {}

bool Juice_Making1_View::init() {
    if (!Begin_Frame(1, false, JMV1_Hand, JMV1_STN)) return false;

    Background = Add_Sprite(this, "EGV_BG.jpg", {320, 568});
    // The glass waits off screen to the left, the jug to the right.
    Milkshake_Glass = Add_Sprite(this, "JMV1_MilkShake_Glass_Back.png", {-678, 571});
    Milkshake_Fill = kitchen::Add_Rising_Bar(Milkshake_Glass, "JMV1_MilkShake_Glass_Milkshake.png", {57, 78.5f});
    Milkshake_Glass_Front = Add_Sprite(Milkshake_Glass, "JMV1_MilkShake_Glass_Front.png", Centre_Of(Milkshake_Glass));
    Milkshake_Jug = Add_Sprite(this, "JMV1_Jug_Back.png", {1517, 543});
    Jug_Milkshake = Add_Sprite(Milkshake_Jug, "JMV1_Jug_Milkshake.png", {112, 111.5f});
    Jug_Front = Add_Sprite(Milkshake_Jug, "JMV1_Jug_Front.png", Centre_Of(Milkshake_Jug));
    Jug_Cap = Add_Sprite(Milkshake_Jug, "JMV1_Jug_Cap.png", {106, 217.5f});

    Finish_Frame();
    // The held jug hangs from its right-hand middle at the finger.
    Active_Tool->setAnchorPoint({1, 0.5f});
    Held_Jug_Front = Add_Sprite(Active_Tool, "JMV1_Jug_Front.png", {117, 115.5f});
    Held_Jug_Milkshake = Add_Sprite(Active_Tool, "JMV1_Jug_Milkshake.png", {7, 113.5f});
    Held_Jug_Milkshake->setAnchorPoint({0, 0.5f});
    Held_Jug_Cap = Add_Sprite(Active_Tool, "JMV1_Jug_Cap.png", {110, 219.5f});
    for (Sprite* s : {Held_Jug_Front, Held_Jug_Milkshake, Held_Jug_Cap}) s->setVisible(false);
    Pour_Flow = Add_Sprite(this, "JMV1_Jug_Flow_Animation_1.png", {326, 655}, 2);
    Pour_Flow->setVisible(false);
    Build_Steps();
    return true;
}

void Juice_Making1_View::Enter_Effect() {
    Slide_In(Milkshake_Glass, 0, {1000, 0});
    After(1.1f, &Juice_Making1_View::Tool_Entry_Exit);
}

// Back to the feeding, which was paused below all along.
void Juice_Making1_View::Finish_Sub_Scene() { Director::getInstance()->popScene(); }
