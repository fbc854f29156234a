// The milkshake kitchen: the mixer with its jug, the chopping board, the fruit plate, the side dish
// for the peel, the milk carton and the sugar bowl.
#include "scenes/kitchen/juice_making_view.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "scenes/care/character_rig.h"
#include "scenes/kitchen/juice_making1_view.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/game_state.h"

using namespace engine;

namespace {

// The halves of two fruits under `parent`, hidden: half h of fruit f at places[f][h], its image the
// pattern with h.
void Add_Halves(Node* parent, const std::string& pattern, const Vec2 (&places)[2][2], Sprite* (&halves)[2][2]) {
    for (int fruit = 0; fruit < 2; ++fruit) {
        for (int half = 0; half < 2; ++half) {
            halves[fruit][half] = Add_Sprite(parent, Format_Name(pattern, half + 1), places[fruit][half]);
            halves[fruit][half]->setVisible(false);
        }
    }
}

}  // namespace

Scene* Juice_Making_View::createScene() { return Create_Scene<Juice_Making_View>(); }

Juice_Making_View::Juice_Making_View() : Kitchen_View(true) {}

bool Juice_Making_View::init() {
    if (!Begin_Frame(1, false, JMV_Hand, JMV_STN)) return false;

    Background = Add_Sprite(this, "EGV_BG.jpg", {320, 568});
    Mixer_Create();
    Loose_Cap = Add_Sprite(this, "MOMV_Mixer_Jug_Cap2.png", {256, 905});
    Loose_Cap->setScale(0.7f);
    Loose_Cap->setVisible(false);
    Board_Create();
    Plate_Create();
    Shelf_Create();

    Finish_Frame();
    Held_Sugar = Add_Sprite(Active_Tool, "JMV_Sugar_Bowel_Sugar.png", {74, 53});
    Held_Sugar->setVisible(false);
    Held_Sugar_Front = Add_Sprite(Active_Tool, "JMV_Sugar_Bowel_Front.png", {74, 53});
    Held_Sugar_Front->setVisible(false);
    Sugar_Particle = Add_Particle(this, "JMV_Sugar_Particls.plist", {373, 915}, 2);
    Build_Steps();
    return true;
}

// The mixer waits off screen to the left. What goes into the jug is drawn between its back and its
// front: the fruit halves (hidden until they fall in), the milk, the sugar and the mixing.
void Juice_Making_View::Mixer_Create() {
    Mixer = Add_Sprite(this, "JMV_Mixer.png", {-670, 604});
    Mixer->setScale(0.8f);
    Mixer_Switch = Add_Sprite(Mixer, "JMV_Mixer_Off.png", {125, 99.5f});
    Mixer_Light = Add_Sprite(Mixer, "JMV_Mixer_OffLight.png", {199, 149.5f});
    Mixer_Jug_Back = Add_Sprite(Mixer, "JMV_Mixer_Jug_Back.png", {139, 303.5f});
    const Vec2 bananas[2][2] = {{{108.75f, 342}, {137.5f, 343.25f}}, {{115, 378.25f}, {146.25f, 374.5f}}};
    const Vec2 strawberries[2][2] = {{{73.75f, 390.75f}, {118.75f, 418.25f}}, {{141.25f, 387}, {120, 367}}};
    Add_Halves(Mixer, "JMV_Banana_Part_1_%d.png", bananas, Jug_Banana_Half);
    Add_Halves(Mixer, "JMV_Strawbery_Part_2_%d.png", strawberries, Jug_Strawberry_Half);
    Milk_Level = kitchen::Add_Rising_Bar(Mixer, "JMV_Mixer_Milk.png", {123.75f, 252});
    Jug_Sugar = Add_Sprite(Mixer, "JMV_Mixer_Sugar.png", {125, 292});
    Jug_Sugar->setOpacity(0);
    Mixing_Anim = Add_Sprite(Mixer, "JMV_Mixer_Jug_Mixing_Anim_1.png", {126.25f, 272});
    Mixing_Anim->setOpacity(0);
    Milk_Pour = Add_Sprite(Mixer, "JMV_Milk_Frame_1.png", {220, 420.75f});
    Milk_Pour->setVisible(false);
    Mixer_Jug_Front = Add_Sprite(Mixer, "JMV_Mixer_Jug_Front.png", {139, 303.5f});
    Mixer_Jug_Cap = Add_Sprite(Mixer, "JMV_Mixer_Jug_Cap1.png", {130, 419.5f});
}

// The board waits off screen to the left; what lies on it is hidden until it is there.
void Juice_Making_View::Board_Create() {
    Chopping_Board = Add_Sprite(this, "JMV_Choping_Bord.png", {-870, 474});
    Board_Banana = Add_Sprite(this, "JMV_Banana_Thumb.png", {169, 504});
    Banana_Peel = Add_Sprite(this, "JMV_Banana_Peel.png", {171, 527});
    const Vec2 bananaHalves[2] = {{127, 501}, {213, 499}};
    for (int h = 0; h < 2; ++h)
        Board_Banana_Half[h] = Add_Sprite(this, "JMV_Banana_Part_1_" + std::to_string(h + 1) + ".png", bananaHalves[h]);
    Banana_Knife = Add_Sprite(this, "JMV_Knife.png", {-795, 502});
    Board_Strawberry = Add_Sprite(this, "JMV_Strawbery_Thumb.png", {156, 493});
    const Vec2 strawberryHalves[2] = {{138, 496}, {179, 495}};
    for (int h = 0; h < 2; ++h)
        Board_Strawberry_Half[h] =
            Add_Sprite(this, "JMV_Strawbery_Part_1_" + std::to_string(h + 1) + ".png", strawberryHalves[h]);
    Strawberry_Knife = Add_Sprite(this, "JMV_Knife.png", {-798, 495});
    for (Sprite* s : {Board_Banana, Banana_Peel, Board_Banana_Half[0], Board_Banana_Half[1], Banana_Knife,
                      Board_Strawberry, Board_Strawberry_Half[0], Board_Strawberry_Half[1], Strawberry_Knife})
        s->setVisible(false);
}

// The plate waits off screen to the right with the bananas; the strawberries and the marks lie on it
// hidden. The marks are never drawn: their tags say which half of which fruit is in the jug.
void Juice_Making_View::Plate_Create() {
    Fruit_Plate = Add_Sprite(this, "EGV_Plate.png", {1520, 477});
    const Vec2 strawberries[2] = {{64.5f, 74.5f}, {120.5f, 93.5f}};
    for (int s = 0; s < 2; ++s) {
        Plate_Strawberry[s] = Add_Sprite(Fruit_Plate, "JMV_Strawbery_Thumb.png", strawberries[s]);
        Plate_Strawberry[s]->setVisible(false);
    }
    const Vec2 strawberryMarks[2][2] = {{{47.5f, 77.5f}, {89.5f, 74.5f}}, {{110.5f, 99.5f}, {152.5f, 95.5f}}};
    const Vec2 bananaMarks[2][2] = {{{56.5f, 89.5f}, {148.5f, 88.5f}}, {{57.5f, 52.5f}, {148.5f, 55.5f}}};
    Add_Halves(Fruit_Plate, "JMV_Strawbery_Part_1_%d.png", strawberryMarks, Strawberry_Half_Mark);
    Add_Halves(Fruit_Plate, "JMV_Banana_Part_1_%d.png", bananaMarks, Banana_Half_Mark);
    const Vec2 bananas[2] = {{99.5f, 105.5f}, {111.5f, 72.5f}};
    for (int b = 0; b < 2; ++b) Plate_Banana[b] = Add_Sprite(Fruit_Plate, "JMV_Banana_Thumb.png", bananas[b]);
}

// The side dish, the milk and the sugar wait off screen to the right.
void Juice_Making_View::Shelf_Create() {
    Side_Dish = Add_Sprite(this, "JMV_Side_Dish.png", {1443, 120});
    Side_Dish->setName("CLOSE");
    Dish_Peel = Add_Sprite(Side_Dish, "JMV_Banana_Peel.png", {110.5f, 120});
    Dish_Peel->setVisible(false);
    Milk_Thumb = Add_Sprite(this, "JMV_Milk_Thumb.png", {1546, 515});
    Milk_Thumb->setScale(0.8f);
    Sugar_Thumb = Add_Sprite(this, "JMV_Sugar_Thumb.png", {1535, 480});
}

void Juice_Making_View::Enter_Effect() {
    Slide_In(Mixer, 0, {1000, 0});
    After(1.1f, &Juice_Making_View::Tool_Entry_Exit);
}

bool Juice_Making_View::Scene_Busy() const { return Banana_Knife->getNumberOfRunningActions() > 0; }

// The serving scene takes over; the feeding stays paused below.
void Juice_Making_View::Finish_Sub_Scene() {
    Director::getInstance()->replaceScene(Juice_Making1_View::createScene(), Transition::fade(0.5f));
}

void Juice_Making_View::Pick_Up(Sprite* thumb, const std::string& image) {
    Click_Common_Action(thumb, image, Touch_Point);
    Held_Sugar->setVisible(false);
    Held_Sugar_Front->setVisible(false);
}
