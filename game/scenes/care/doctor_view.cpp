// The vet's room: the props and the tools on their shelf, the popups, the fish bowl, the X-ray with
// its lens, the bone board, and what several steps share.
#include "scenes/care/doctor_view.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

Scene* Doctor_View::createScene() { return Create_Scene<Doctor_View>(); }

Doctor_View::Doctor_View() {
    Tool_Scale = Item_Scale;
    Frame.firstStepDelay = 0;
    Frame.flyBackTime = 0.5f;
    Frame.hintDelay = 0.55f;
    Frame.progressOpen = {610, 568};
}

// If the frame fails to start, nothing is built. The puppy is made before the props, so that props
// added to the layer at the same z-order are drawn over it. The particles hang on Active_Tool,
// which must exist by the time they are made.
bool Doctor_View::init() {
    if (!Begin_Frame(1, true, DOCTRV_Hand, DOCTRV_STN)) return false;
    Plucker_Loaded = false;
    Insect_Count = 0;

    Background = Add_Sprite(this, "DOCTRV_BG.jpg", {320, 568});
    Character_Create();
    Props_Create();

    Finish_Frame();
    Falling_Drop = Add_Sprite(this, "DOCTRV_Drop.png", kParked, 2);
    Falling_Drop->setScale(Item_Scale);
    Tool_Particles_Create();
    Build_Steps();
    return true;
}

namespace {

// A tool waits hidden 500 to the right of where it stands on the shelf, until its step slides it in.
Sprite* Shelf_Tool(Node* parent, const std::string& image, Vec2 parked, int z = 0) {
    // The position passed in is the waiting place, not the shelf place. The plate given x 1080
    // comes to 580 + Max_Gap_WIDTH once Tool_In has moved it by -500.
    Sprite* tool = Add_Sprite(parent, image, {parked.x + Max_Gap_WIDTH, parked.y}, z);
    tool->setVisible(false);
    return tool;
}

}  // namespace

void Doctor_View::Props_Create() {
    Injection_Mark = Add_Sprite(this, "DOCTRV_InjectionHint.png", {320, 312});
    Injection_Mark->setVisible(false);
    Black_Screen = Add_Sprite(this, "Black_Screen.png", {320, 568});
    Black_Screen->setScale(2);
    Black_Screen->setOpacity(0);
    Body_Popup = Add_Sprite(this, "DOCTRV_EarPopup.png", {320, 500});
    Body_Popup->setScale(0);

    Hand_Plate = Shelf_Tool(this, "DOCTRV_PlateHand.png", {1080, 95});
    const Vec2 onPlate[4] = {{}, {54, 105}, {105, 122}, {145, 92}};
    const float turned[4] = {0, 60, 0, 35};
    for (int n = 1; n <= 3; ++n) {
        // As children of the plate the thorns slide with it, and their positions are in the
        // plate's own space.
        Plate_Thorn[n] = Add_Sprite(Hand_Plate, "DOCTRV_Spike.png", onPlate[n]);
        Plate_Thorn[n]->setVisible(false);
        Plate_Thorn[n]->setRotation(turned[n]);
    }
    Plucker = Shelf_Tool(this, "DOCTRV_Plucker_1.png", {1055, 72});
    Plucker->setAnchorPoint({0.75f, 0.4f});
    Eye_Drop = Shelf_Tool(this, "DOCTRV_EyeDrop.png", {1075, 115});
    Ice_Pack = Shelf_Tool(this, "DCTORV_IcePack.png", {1030, 165});
    Ice_Pack->setAnchorPoint({0.5f, 1});

    const Vec2 insects[7] = {{}, {229, 647}, {354, 345}, {457, 735}, {445, 473}, {216, 425}, {357, 636}};
    const Vec2 tablets[6] = {{}, {958, 139}, {888, 122}, {997, 107}, {895, 87}, {971, 75}};
    for (int n = 1; n <= 6; ++n) {
        Insect[n] = Add_Sprite(this, "DOCTRV_Insects_" + std::to_string(n) + ".png", insects[n]);
        // Insects are hidden by opacity, not visibility, so whatever shows them has to raise the
        // opacity.
        Insect[n]->setOpacity(0);
        // There are six insects but five tablets; the check keeps n inside both tablet arrays.
        if (n <= 5) Tablet[n] = Shelf_Tool(this, "DOCTRV_TabletThumb_" + std::to_string(n) + ".png", tablets[n]);
    }
    Trimmer = Shelf_Tool(this, "DOCTRV_Trimmer.png", {1080, 110});

    // The bowl comes in from the left.
    Fish_Bowl = Add_Sprite(this, "DOCTRV_FishBowlBack.png", {-300, 125});
    Fish_Bowl->setVisible(false);
    for (int n = 1; n <= 4; ++n) {
        Bowl_Louse[n] = Add_Sprite(Fish_Bowl, "DOCTRV_Lice.png", {119, 220});
        Bowl_Louse[n]->setVisible(false);
    }
    Fish = Add_Sprite(Fish_Bowl, "DOCTRV_Fish_1.png", {145, 77});
    // Added last at the same z-order, so the front glass covers the lice and the fish.
    Fish_Bowl_Front = Add_Sprite(Fish_Bowl, "DOCTRV_FishBowlFront.png", Centre_Of(Fish_Bowl));

    Gel = Shelf_Tool(this, "DOCTRV_Gel.png", {1040, 60});
    Bandage_Roll = Shelf_Tool(this, "DOCTRV_Bandage_Thumb.png", {1070, 100});
    Teeth_Dirt = Add_Sprite(this, "DOCTRV_TeethDirt.png", {320, 498});
    Teeth_Dirt->setScale(0);
    // A grid effect run on this node bends only its children, so the gas can ripple without the
    // rest of the room.
    Gas_Grid = NodeGrid::create();
    addChild(Gas_Grid);
    Green_Gas = Add_Sprite(Gas_Grid, "DOCTRV_GreenGas.png", {310, 487});
    Green_Gas->setScale(0);
    Brush = Shelf_Tool(this, "DOCTRV_Brush.png", {810, 108});
    Brush->setAnchorPoint({0.75f, 0.5f});
    Paste = Add_Sprite(Brush, "DOCTRV_Paste.png", {8, 45});
    // Anchored at its lower left corner, the paste grows up and to the right from a fixed spot on
    // the brush.
    Paste->setAnchorPoint({0, 0});
    Paste->setScale(0);
    Toothpaste = Shelf_Tool(this, "DOCTRV_Toothpaste.png", {1040, 109});
    Mouth_Freshener = Shelf_Tool(this, "DOCTRV_MouthFreshner.png", {1040, 109});
    Injection = Shelf_Tool(this, "DOCTRV_InjectionThumb.png", {1000, 50});
    Dog_Food = Shelf_Tool(this, "DOCTRV_DogFood.png", {1010, 75});

    Xray_Create();
    Bone_Board_Create();
}

// The X-ray view is drawn only through the lens, which waits far away until the machine is held.
void Doctor_View::Xray_Create() {
    Xray_Leg = Sprite::create();
    Xray_Leg->setTexture("NDV_Full_Bone_Lag_" + std::to_string(Character_No) + ".png");
    // Leg and bone are placed relative to the clip node: (-67, 235) here is (282.01, 424.11) in
    // the layer.
    Xray_Leg->setPosition(-67, 235);
    Cracked_Bone = Sprite::create("NDV_Creck_Bone_1_1.png");
    Cracked_Bone->setPosition(-37, 43);
    Xray_Glass = Sprite::create("NDV_Xray_Glass.png");
    Xray_Glass->setPosition(kParked);
    // The glass is both the stencil and a child of the clip node. Moving this one sprite therefore
    // moves the window and the visible lens together, while the leg and bone stay where they are
    // and show only where the glass has alpha above 0.05.
    Xray_Clip = ClippingNode::create(Xray_Glass);
    Xray_Clip->setPosition(349.01f, 189.11f);
    Xray_Clip->setAlphaThreshold(0.05f);
    Xray_Clip->setContentSize({1000, 1000});
    Xray_Clip->addChild(Xray_Glass, 1);
    Xray_Clip->addChild(Xray_Leg, 2);
    Xray_Clip->addChild(Cracked_Bone, 2);
    addChild(Xray_Clip, 1);

    Xray_Machine = Add_Sprite(this, "DOCTRV_X-ray-Machine.png", {419.84f, 329.92f}, 1);
    Xray_Machine->setVisible(false);
    Xray_Machine->setAnchorPoint({0.87f, 0.78f});
    Xray_Thumb = Shelf_Tool(this, "DOCTRV_X-ray-Machine.png", {968, 25}, 1);
    Xray_Thumb->setAnchorPoint({0.4f, 0});
}

// The bone pieces wait below the screen until the board opens.
void Doctor_View::Bone_Board_Create() {
    Bone_Board = Add_Sprite(this, "DOCTRV_BonePieceHint.png", {335.36f, 555.2f}, 2);
    Bone_Board->setScale(0);
    Bone_Board->setVisible(false);
    const Vec2 slots[5] = {{}, {305.49f, 586.77f}, {340.48f, 545.81f}, {349.01f, 618.34f}, {317.44f, 485.22f}};
    const Vec2 below[5] = {{}, {195.41f, -308.59f}, {260.27f, -314.56f}, {347.31f, -312}, {438.61f, -312.86f}};
    for (int n = 1; n <= 4; ++n) {
        const std::string image = "DOCTRV_SetPart_" + std::to_string(n) + ".png";
        Bone_Outline[n] = Add_Sprite(this, image, slots[n], 2);
        Bone_Outline[n]->setVisible(false);
        Bone_Piece[n] = Add_Sprite(this, image, below[n], 2);
        Bone_Piece[n]->setVisible(false);
        // An outline is anchored at its centre and a piece at its bottom centre, so at the same
        // position a piece stands half its height above its outline. Code that compares or matches
        // the two must allow for this.
        Bone_Piece[n]->setAnchorPoint({0.5f, 0});
    }
}

void Doctor_View::Tool_Particles_Create() {
    Ice_Particle = Add_Particle(Active_Tool, "FFMV_Fry_Particls.plist", {77, 50}, 1);
    Trimmer_Particle = Add_Particle(Active_Tool, "Trimmer_Particle.plist", {50, 206}, 1);
    Brush_Particle = Add_Particle(Active_Tool, "WSHBSN_soapBubbles.plist", {75, 150}, 1);
    Brush_Particle->setScale(2);
    // Grouped particles move along with their emitter, so the bubbles follow the brush instead of
    // trailing behind it.
    Brush_Particle->setPositionType(ParticleSystem::PositionType::Grouped);
    Freshener_Particle = Add_Particle(Active_Tool, "Spry_Paricls.plist", {3, 154}, 1);
    Tool_Particle = {Ice_Particle, Trimmer_Particle, Brush_Particle, Freshener_Particle};
}

// Input

void Doctor_View::Touch_Enable() { Engine::current().events().setEnabled(true); }

// This is a plain switch, not a counter: one Touch_Enable undoes any number of calls. Every path
// that ends here needs something that switches input on again.
void Doctor_View::Input_Off() { Engine::current().events().setEnabled(false); }

void Doctor_View::Block_Input(float seconds) {
    // Without the cancel, an earlier pending switch-on would end the new block too soon: blocks of
    // 3 s begun at 0 s and 2 s would end at 3 s instead of 5 s. The latest call decides, so a
    // short block also cuts a longer one short.
    Cancel(&Doctor_View::Touch_Enable);
    Input_Off();
    After(seconds, &Doctor_View::Touch_Enable);
}

bool Doctor_View::Guide_Settling() const {
    return Activity_Frame::Guide_Settling() || !Engine::current().events().isEnabled();
}

// What several steps share

void Doctor_View::Pick(Sprite* thumb, const std::string& image, float scale, Vec2 anchor) {
    // The pick-up goes first, so that the scale and anchor set after it are the ones that hold.
    Click_Common_Action(thumb, image, Touch_Point);
    Active_Tool->setScale(scale);
    Active_Tool->setAnchorPoint(anchor);
}

// The move is relative, so calls must alternate with Tool_Out. A second Tool_In in a row would
// carry a tool from 580 on to 80. A wait of 0 or less adds no delay step.
void Doctor_View::Tool_In(Node* tool, float wait, bool sound, std::function<void()> then) {
    std::vector<RefPtr<Action>> steps;
    if (wait > 0) steps.emplace_back(DelayTime::create(wait));
    if (sound) steps.emplace_back(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }));
    steps.emplace_back(Show::create());
    steps.emplace_back(EaseBackOut::create(MoveBy::create(0.5f, {-500, 0})));
    if (then) steps.emplace_back(CallFunc::create(std::move(then)));
    tool->runAction(Sequence::create(std::move(steps)));
}

void Doctor_View::Tool_Out(Node* tool, float wait) {
    std::vector<RefPtr<Action>> steps;
    if (wait > 0) steps.emplace_back(DelayTime::create(wait));
    steps.emplace_back(EaseBackIn::create(MoveBy::create(0.5f, {500, 0})));
    // Hidden only after the slide, so that the tool is seen leaving; it ends where it waited
    // before Tool_In.
    steps.emplace_back(Hide::create());
    tool->runAction(Sequence::create(std::move(steps)));
}

// Input is still off when this returns, and neither this nor Close_Popup switches it on; the
// calling step must do so. Tool_Sound_Id changes only when a bark is given.
void Doctor_View::Open_Popup(const std::optional<std::string>& image, const std::optional<std::string>& bark) {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Input_Off();
    Play_Sound("PanelIn.mp3");
    if (bark) Tool_Sound_Id = Play_Sound(*bark);
    // A close or dimmer drop still waiting from an earlier popup would otherwise shrink or clear
    // the one being opened.
    Black_Screen->stopAllActions();
    Body_Popup->stopAllActions();
    if (image) Body_Popup->setTexture(*image);
    Body_Popup->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    Black_Screen->runAction(EaseBackOut::create(FadeTo::create(0.5f, 200)));
}

// Only the popup goes; the dimmer stays until Drop_Dimmer is called.
void Doctor_View::Close_Popup(float wait) {
    Body_Popup->runAction(Sequence::create(DelayTime::create(wait),
                                           CallFunc::create([] { Play_Sound("PanelOut.mp3"); }),
                                           EaseBackIn::create(ScaleTo::create(0.5f, 0))));
}

void Doctor_View::Drop_Dimmer(float wait) {
    // A fade of 0 s clears the dimmer in one step. Close_Popup(1) is done at 1.5 s, so a dimmer
    // wait of 1.5 clears the room just as the popup is gone.
    Black_Screen->runAction(Sequence::create(DelayTime::create(wait), FadeTo::create(0, 0)));
}

void Doctor_View::Burst(Vec2 at) { Particle(this, at, 0.1f, false, 2); }

void Doctor_View::Later(float seconds, std::function<void()> then) {
    // Each call is an action of its own, so several can wait side by side; stopping the layer's
    // actions drops them all.
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then))));
}

Vec2 Doctor_View::Finger_For(Vec2 target, const Rect& box) const {
    // The box's centre keeps a fixed offset from the finger, and that offset is taken off the
    // target. With the finger at (300, 400) and the centre at (320, 450) the offset is (20, 50),
    // so a target of (100, 200) needs the finger at (80, 150), before conversion to world space.
    return convertToWorldSpace(target - (Vec2{box.midX(), box.midY()} - Touch_Point));
}

void Doctor_View::Stroke(ParticleSystem* particle, float share, const std::string& sound, float length) {
    // Restarted only once it has stopped, since resetting on every stroke would keep cutting the
    // effect off at its start.
    if (!particle->isActive()) particle->resetSystem();
    Hint()->HideArrow1();
    Bar_Add(share, 0.01f);
    Play_Gated_Sound(sound, length, true);
}

// The bar is a sum of many float shares that may end a hair under 100, so an exact comparison
// could leave a step unfinished.
bool Doctor_View::Bar_Full() const { return Progress_Bar->getPercentage() >= 99.99f; }

void Doctor_View::Move_Hint(Vec2 from, Vec2 to) { Hint()->OneWayMove(from, to, -150, 0, 0.5f, -1); }

void Doctor_View::Arrow_At(Vec2 at) { Hint()->Arrow1Indi(at, 0.2f, Item_Scale, 180, -1, false); }

bool Doctor_View::Hint_Shown() const {
    // Without a hint layer the answer is false; otherwise either a gesture or the arrow counts.
    return Hint() && (Hint()->Shown_Gesture().kind != Hint_Gesture::Kind::None || Hint()->Shown_Arrow());
}
