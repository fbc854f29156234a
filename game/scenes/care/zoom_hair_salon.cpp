// The hair wash's room and its puppy, close up: the grown hair, ten foam spots, ten drops, the wet
// sheen and the shampoo on the face.
#include "scenes/care/zoom_hair_salon.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "services/game_state.h"

using namespace engine;

Scene* Zoom_HairSalon::createScene() { return Create_Scene<Zoom_HairSalon>(); }

Zoom_HairSalon::Zoom_HairSalon() {
    Tool_Scale = 1;
    Frame.flyBackTime = 0.2f;
    Frame.hintDelay = 0.2f;
    Frame.praiseGated = false;
    Frame.progressOpen = {610, 568};
    Frame.isSubScene = true;
}

bool Zoom_HairSalon::init() {
    if (!Begin_Frame(1, false, ZHS_Hand, ZHS_STN)) return false;

    Background = Add_Sprite(this, "ZHS_BG.png", {320, 568});
    Character_Create();
    // Over the puppy's body; the tools lie above it.
    Blanket = Add_Sprite(this, "ZHS_Blanket.png", {320, 120});
    Shampoo_Bottle = Add_Sprite(this, "ZHS_Shampoo.png", {1532, 135});
    Shampoo_Bottle->setVisible(false);
    Shower_Head = Add_Sprite(this, "ZHS_Shower.png", {1515, 117});
    Shower_Head->setAnchorPoint({0.3f, 0.85f});
    Shower_Head->setVisible(false);

    Finish_Frame();
    Soap_Particle = Add_Particle(Active_Tool, "Soap_Particle.plist", {59, 85}, -1);
    Shower_Particle = Add_Particle(Active_Tool, "Shower_Particle.plist", {112, 1455}, -1);
    Tool_Particle = {Soap_Particle, Shower_Particle};
    Build_Steps();
    return true;
}

void Zoom_HairSalon::Character_Create() {
    Rig_Variant variant;
    variant.shadow = false;
    variant.eyes = Character_Layout(Character_No);
    variant.on_face = [this](Sprite* face) {
        Growth_Hair = Add_Sprite(face, "ZHS_Growth_Hair.png", {215, 318});
        Growth_Hair->setScale(0.65f);
    };
    Rig.Character_Create(this, 0, {453, -55}, 2, variant, Character_No);
    Sprite* face = Rig.Character_Face;

    const Vec2 spots[kSpots + 1] = {{},         {221, 389}, {186, 371}, {149, 335}, {140, 291}, {249, 350},
                                    {199, 320}, {195, 286}, {251, 293}, {280, 297}, {292, 280}};
    for (int i = 1; i <= kSpots; ++i) {
        Foam_Spot[i] = Add_Sprite(face, "ZHS_Foam.png", spots[i]);
        Foam_Spot[i]->setVisible(false);
        Water_Drop[i] = Add_Sprite(face, "ZHS_Water_Drop.png", spots[i] + Vec2{-12, 0}, 1);
        Water_Drop[i]->setVisible(false);
    }
    Wet_Overlay = Add_Sprite(face, "ZHS_Water.png", {209, 308});
    Wet_Overlay->setScale(0.52f);
    Wet_Overlay->setOpacity(0);
    Shampoo_Liquid = Add_Sprite(face, "BV_Shampoo_Liquid.png", {210, 310});
    Shampoo_Liquid->setScale(0);
    Character_Animation();
}

// Close up the puppy breathes at twice its size and sways its ear by 3 degrees. Started again, the
// loops do not run twice.
void Zoom_HairSalon::Character_Animation() {
    Idle_Loops loops;
    loops.breathBase = 2;
    loops.breathX = 2;
    loops.breathY = 2.02f;
    loops.earSway = 3;
    Rig.Restart_Animation(loops);
}

// No rest after the bark: only a bark still under way keeps the next one back.
void Zoom_HairSalon::Mouth_Action() {
    Bark bark;
    bark.pause = 0;
    Rig.Mouth_Action(bark);
}

// The spots pulse and the drops fall from the start, unseen until each is shown.
void Zoom_HairSalon::Enter_Effect() {
    for (int i = 1; i <= kSpots; ++i) {
        const float n = static_cast<float>(i);
        Foam_Spot[i]->runAction(
            Sequence::create(DelayTime::create(0.1f * n),
                             Repeat::create(Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.05f)),
                                            Node::kRepeatForever)));
        Water_Drop[i]->runAction(Sequence::create(DelayTime::create(0.5f * n), Drip_Loop()));
    }
}

void Zoom_HairSalon::Steps_Done() { After(5, &Zoom_HairSalon::View_Done); }

void Zoom_HairSalon::Finish_Sub_Scene() { Director::getInstance()->popScene(); }
