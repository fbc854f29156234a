// The feeding's room: the backdrop, the puppy, the dining table with the five dishes, the custard
// bowl and the milkshake glass, and what the held bowl and glass carry.
#include "scenes/kitchen/puppy_eating_view.h"

#include "engine/actions.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/game_state.h"

using namespace engine;

Scene* PuppyEating_View::createScene() { return Create_Scene<PuppyEating_View>(); }

PuppyEating_View::PuppyEating_View() : Kitchen_View(false) {}

bool PuppyEating_View::init() {
    if (!Begin_Frame(1, true, PETV_Hand, PETV_STN)) return false;

    Background = Add_Sprite(this, "PETV_BG.jpg", {320, 568});
    Character_Create();
    Table_Create();

    Finish_Frame();
    Active_Tool->setAnchorPoint({0.5f, 0.5f});
    Held_Dishes_Create();
    Build_Steps();
    return true;
}

// The dishes and the food come up when their step begins; the bowl and the glass wait hidden.
void PuppyEating_View::Table_Create() {
    Dining_Table = Add_Sprite(this, "PETV_Dining_Table.png", {319, 41});
    const Vec2 dishes[kFoods] = {
        {385.5f, 436.5f}, {215.5f, 446.5f}, {279.5f, 527.5f}, {437.5f, 536.5f}, {555.5f, 468.5f}};
    const Vec2 foods[kFoods] = {
        {383.5f, 461.5f}, {214.5f, 463.5f}, {282.5f, 544.5f}, {435.5f, 554.5f}, {552.5f, 495.5f}};
    for (int i = 0; i < kFoods; ++i) {
        Food_Dish[i] = Add_Sprite(Dining_Table, "PEV_Dish.png", dishes[i]);
        Food_Dish[i]->setScale(0);
        Food_Item[i] = Add_Sprite(Dining_Table, "PEV_Use_Food_Item_" + std::to_string(i + 1) + ".png", foods[i]);
        Food_Item[i]->setScale(0);
    }
    Custard_Bowl = Add_Sprite(Dining_Table, "EGV_Bowel_Back.png", {370.5f, 486.5f});
    Custard_Bowl->setScale(0);
    Custard_Bowl->setVisible(false);
    // Empty until the egg custard is made.
    Bowl_Mixture = Add_Sprite(Custard_Bowl, "EGV_Bowel_Mixture_2.png", {119.5f, 118.5f});
    Bowl_Mixture->setScale(0);
    Bowl_Front = Add_Sprite(Custard_Bowl, "EGV_Bowel_Front.png", Centre_Of(Custard_Bowl));
    Milkshake_Glass = Add_Sprite(Dining_Table, "JMV1_MilkShake_Glass_Back.png", {367.5f, 523.5f});
    Milkshake_Glass->setVisible(false);
    // Empty until the milkshake is made; it fills from the bottom up.
    Milkshake_Fill = kitchen::Add_Rising_Bar(Milkshake_Glass, "JMV1_MilkShake_Glass_Milkshake.png", {57, 78.5f});
    Milkshake_Glass_Front = Add_Sprite(Milkshake_Glass, "JMV1_MilkShake_Glass_Front.png", Centre_Of(Milkshake_Glass));
}

void PuppyEating_View::Held_Dishes_Create() {
    Held_Bowl_Front = Add_Sprite(Active_Tool, "EGV_Bowel_Front.png", {121.25f, 82.5f});
    Held_Bowl_Mixture = Add_Sprite(Active_Tool, "EGV_Bowel_Mixture_2.png", {119.5f, 118.5f});
    Held_Milkshake_Fill =
        kitchen::Add_Rising_Bar(Active_Tool, "JMV1_MilkShake_Glass_Milkshake.png", {57, 78.5f}, {0, 0}, 100);
    Held_Glass_Front = Add_Sprite(Active_Tool, "JMV1_MilkShake_Glass_Front.png", {59, 80.5f});
    Hide_Held_Dishes();
}

void PuppyEating_View::Hide_Held_Dishes() {
    for (Node* n :
         std::initializer_list<Node*>{Held_Bowl_Front, Held_Bowl_Mixture, Held_Milkshake_Fill, Held_Glass_Front})
        n->setVisible(false);
}

// Nothing moves the table, but a touch waits for it all the same.
bool PuppyEating_View::Scene_Busy() const { return Dining_Table->getNumberOfRunningActions() > 0; }

bool PuppyEating_View::At_The_Mouth() const {
    return kitchen::Drop_Box(Active_Tool).intersectsRect({206, 509, 100, 50});
}

void PuppyEating_View::Back_From_Kitchen() {
    Direction = 1;
    IS_Print = true;
}
