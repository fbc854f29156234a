// The egg custard's kitchen: the oven, the fan, the mixing bowl with what goes into it, the plate
// with the thumbs, the stirring bar and the held tool's steam.
#include "scenes/kitchen/eggcusted_view.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* Eggcusted_View::createScene() { return Create_Scene<Eggcusted_View>(); }

Eggcusted_View::Eggcusted_View() : Kitchen_View(true) {
    // The stirring bar, parked off screen to the right.
    Frame.progressBar = true;
    Frame.progressOpen = {600, 568};
}

bool Eggcusted_View::init() {
    if (!Begin_Frame(1, false, EGV_Hand, EGV_STN)) return false;

    Background = Add_Sprite(this, "EGV_BG.jpg", {320, 568});
    Oven_Create();
    Fan_Create();
    Bowl_Create();
    Pouring_Jug = Add_Sprite(this, "EGV_WaterJug_Frame_1.png", {418, 755});
    Pouring_Jug->setVisible(false);
    Plate_Create();

    Finish_Frame();
    Active_Tool->setScale(Item_Scale);
    Held_Steam = Add_Sprite(Active_Tool, "EGV_Bowel_Hot_Frame_1.png", {120.83f, 218.33f});
    Held_Steam->setVisible(false);
    Salt_Particle = Add_Particle(this, "Salt_particle.plist", {318, 676}, 2);
    Fan_Air_Particle = Add_Particle(this, "Fan_Air.plist", {515, 686});
    Build_Steps();
    return true;
}

// The oven waits off screen to the left until the stirring is done.
void Eggcusted_View::Oven_Create() {
    Oven = Add_Sprite(this, "EGV_Oven.png", {-815, 573});
    Oven_Bowl = Add_Sprite(Oven, "EGV_Ovan_Bowel_1.png", {159, 187.5f});
    Oven_Bowl->setScale(0.5f);
    Oven_Bowl->setVisible(false);
    Oven_Steam = Add_Sprite(Oven, "EGV_Bowel_Hot_Frame_1.png", {155, 252.5f});
    Oven_Steam->setScale(0.5f);
    Oven_Steam->setVisible(false);
    Oven_Switch = Add_Sprite(Oven, "EGV_Oven_Off.png", {309, 242.5f});
    Oven_Timer_Back = Add_Sprite(Oven, "EGV_Oven_Progress_Back.png", {308, 165.5f});
    Oven_Timer = kitchen::Add_Rising_Bar(Oven, "EGV_Oven_Progress_Fill.png", {308, 165.5f}, {1, 0});
    Oven_Door = Add_Sprite(Oven, "EGV_Oven_CloseDoor.png", Centre_Of(Oven));
}

// The fan waits off screen to the right until the custard comes out of the oven.
void Eggcusted_View::Fan_Create() {
    Fan = Add_Sprite(this, "EGV_Fan_Back.png", {1543, 662});
    Fan_Blades = Add_Sprite(Fan, "EGV_Fan_Frame_1.png", Centre_Of(Fan));
    Fan_Front = Add_Sprite(Fan, "EGV_Fan_Front.png", Centre_Of(Fan));
    Fan_Switch = Add_Sprite(Fan, "EGV_Fan_Off.png", {96.5f, 209.5f});
}

// What goes into the bowl lies in it from the start, hidden, empty or transparent.
void Eggcusted_View::Bowl_Create() {
    Mixing_Bowl = Add_Sprite(this, "EGV_Bowel_Back.png", {-688, 563});
    Bowl_Egg = Add_Sprite(Mixing_Bowl, "ECV_Bowel_Egg.png", {125.5f, 112.5f});
    Bowl_Egg->setVisible(false);
    Bowl_Water = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Water.png", {119.5f, 118.5f});
    Bowl_Water->setScale(0);
    Bowl_Salt = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Salt.png", {122.5f, 120.5f});
    Bowl_Salt->setOpacity(0);
    Bowl_Mixture = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Mixture_1.png", {119.5f, 118.5f});
    Bowl_Mixture->setOpacity(0);
    Bowl_Spoon = Add_Sprite(Mixing_Bowl, "EGV_Use_Spoon.png", {153.5f, 137.5f});
    Bowl_Spoon->setVisible(false);
    Bowl_Water_Front = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Water_Front.png", {119.5f, 118.5f});
    Bowl_Water_Front->setScale(0);
    Bowl_Salt_Front = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Salt_Front.png", {122.5f, 120.5f});
    Bowl_Salt_Front->setOpacity(0);
    Bowl_Mixture_Front = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Mixture_1_Front.png", {119.5f, 118.5f});
    Bowl_Mixture_Front->setOpacity(0);
    Bowl_Front = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Front.png", Centre_Of(Mixing_Bowl));
    Bowl_Steam = Add_Sprite(Mixing_Bowl, "EGV_Bowel_Hot_Frame_1.png", {119.5f, 211.5f});
    Bowl_Steam->setVisible(false);
}

// The plate and the four thumbs wait off screen to the right.
void Eggcusted_View::Plate_Create() {
    Plate = Add_Sprite(this, "EGV_Plate.png", {1516, 475});
    Egg_Thumb = Add_Sprite(this, "ECV_Egg Thumb.png", {1514, 502});
    Water_Jug_Thumb = Add_Sprite(this, "EGV_Water_Jug_Thumb.png", {1529, 523});
    Salt_Thumb = Add_Sprite(this, "EGV_Salt_Thumb.png", {1531, 515});
    Spoon_Thumb = Add_Sprite(this, "EGV_Spoon_Thumb.png", {1500, 486});
}

void Eggcusted_View::Enter_Effect() {
    Slide_In(Mixing_Bowl, 0, {1000, 0});
    After(1.1f, &Eggcusted_View::Tool_Entry_Exit);
}

void Eggcusted_View::Finish_Sub_Scene() { Director::getInstance()->popScene(); }

// Touches: the stirring takes every move of a finger that holds nothing, popup or not.

bool Eggcusted_View::onTouchBegan(Touch* touch) {
    Finger_Down_ = true;
    return Activity_Frame::onTouchBegan(touch);
}

void Eggcusted_View::onTouchMoved(Touch* touch) {
    const bool stirring = !Tool_Busy && Tool_Step == 4;
    Activity_Frame::onTouchMoved(touch);
    if (stirring) Stir(touch->getLocation() - touch->getPreviousLocation());
}

void Eggcusted_View::onTouchEnded(Touch* touch) {
    Finger_Down_ = false;
    const bool stirring = !Tool_Busy && Tool_Step == 4;
    Activity_Frame::onTouchEnded(touch);
    if (!stirring) return;
    // The stirring sound stops with the finger; the progress stays.
    Background->stopAllActions();
    AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
}

bool Eggcusted_View::Guide_Holding() const {
    return Tool_Busy || (Tool_Step == 4 && Finger_Down_ && Bowl_Spoon->getOpacity() == 255);
}

// What several steps share

void Eggcusted_View::Tap_Sound() {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
}

void Eggcusted_View::Oven_Praise() {
    Appriciation();
    Particle(this, {160, 599}, 0, false, 2);
    After(0.5f, &Eggcusted_View::Tool_Entry_Exit);
}

void Eggcusted_View::Bowl_Praise(Vec2 at) {
    Tool_Done_Particle(at);
    After(0.5f, &Eggcusted_View::Tool_Entry_Exit);
}

void Eggcusted_View::Vibrate_Switch() { BridgeClass::Vibrate(30); }

void Eggcusted_View::Pick_Up(Sprite* thumb, const std::string& image) {
    Click_Common_Action(thumb, image, Touch_Point);
    Held_Steam->setVisible(false);
}

bool Eggcusted_View::Thumb_Touched(Sprite* thumb, bool evenSliding) const {
    return Touched(thumb) && thumb->isVisible() && thumb->getTag() == -1 &&
           (evenSliding || thumb->getNumberOfRunningActions() == 0);
}

bool Eggcusted_View::Meets_Bowl(Vec2 corner, float height) const {
    const Rect tool = Active_Tool->getBoundingBox();
    return Rect(corner.x, corner.y, tool.maxX(), height).intersectsRect({211, 579, 100, 100});
}
