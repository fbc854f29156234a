// The hair salon's puppy and what hangs on its face: the hair and its colour, the water drops and the
// sheen the wash leaves, the six roller slots, the pin and the bone.
#include "engine/actions.h"
#include "scenes/care/hair_salon.h"
#include "services/game_state.h"

using namespace engine;

namespace {

// The salon's puppy breathes a little deeper at its larger size and sways its ear less.
Idle_Loops Salon_Loops() {
    Idle_Loops loops;
    loops.breathBase = 1.2f;
    loops.breathX = 1.2f;
    loops.breathY = 1.23f;
    loops.earSway = 3;
    return loops;
}

}  // namespace

void HairSalon::Character_Create() {
    Rig_Variant variant;
    variant.shadow = false;
    variant.eyes = Character_Layout(Character_No);
    // The hair lies right above the face, under the mouth and the eyes: the rig calls back once the
    // face is made.
    variant.on_face = [this](Sprite* face) {
        Hair_Sprite = Add_Sprite(face, "ZHS_Growth_Hair.png", {215, 318});
        Hair_Sprite->setScale(0.65f);
        Hair_Sprite->setVisible(false);
        Hair_Colour_Layer = Add_Sprite(face, "HS_Hair_Color_0.png", {215, 318}, 1);
        Hair_Colour_Layer->setScale(0.65f);
        Hair_Colour_Layer->setOpacity(0);
    };
    Rig.Character_Create(this, 0, {359, 151}, 1.2f, variant, Character_No);
    Sprite* face = Rig.Character_Face;

    Mouth_Bone = Add_Sprite(face, "HS_Panel_Use_20.png", {210, 60}, 2);
    Mouth_Bone->setScale(0.75f);
    Mouth_Bone->setVisible(false);
    Head_Pin = Add_Sprite(face, "HS_HairPin_Use_1.png", {220, 319}, 1);
    Head_Pin->setScale(0.75f);
    Head_Pin->setVisible(false);
    const Vec2 drops[kDrops + 1] = {{},         {209, 389}, {174, 371}, {137, 335}, {128, 291}, {237, 350},
                                    {187, 320}, {183, 286}, {239, 293}, {268, 297}, {280, 280}};
    for (int k = 1; k <= kDrops; ++k) {
        Sprite* drop = Add_Sprite(face, "ZHS_Water_Drop.png", drops[k], 1);
        drop->setVisible(false);
        // They drip hidden from the start and show once the hair is washed.
        drop->runAction(Sequence::create(DelayTime::create(0.5f * static_cast<float>(k)), Drip_Loop()));
        Water_Drop[k] = drop;
    }
    Water_Shine = Add_Sprite(face, "ZHS_Water.png", {209, 308});
    Water_Shine->setScale(0.52f);
    Water_Shine->setOpacity(0);
    const Vec2 slots[kRollers + 1] = {{}, {151, 305}, {212, 318}, {271, 304}, {149, 269}, {208, 278}, {267, 264}};
    const float turns[kRollers + 1] = {0, -25, 0, 25, -25, 0, 25};
    for (int k = 1; k <= kRollers; ++k) {
        Roller_Slot[k] = Add_Sprite(face, "HS_Roller_Use_1.png", slots[k]);
        Roller_Slot[k]->setScale(0.6f);
        Roller_Slot[k]->setRotation(turns[k]);
        Roller_Slot[k]->setVisible(false);
    }
    Character_Animation();
}

void HairSalon::Character_Animation() { Rig.Character_Animation(Salon_Loops()); }

void HairSalon::Restart_Character_Animation() { Rig.Restart_Animation(Salon_Loops()); }

// While the hair is painted the puppy holds still, so that the picture taken of it matches.
void HairSalon::Stop_Character_Animation() {
    Rig.Character_Body->stopAllActions();
    Rig.Character_Body->runAction(ScaleTo::create(0.4f, 1.2f));
    Rig.Character_Tail->stopAllActions();
    Rig.Character_Tail->runAction(RotateTo::create(0.4f, 0));
    Rig.Character_Eyeblink->stopAllActions();
    Rig.Character_Eyeblink->setVisible(false);
    Rig.Character_Eyebrow->stopAllActions();
    Rig.Character_Eyebrow->setPosition(206, 217);
    Rig.Character_Ear->stopAllActions();
    Rig.Character_Ear->runAction(RotateTo::create(0.4f, 0));
}

// The salon's bark has no rest after it: only a bark still under way keeps the next one back.
void HairSalon::Mouth_Action() {
    Bark bark;
    bark.pause = 0;
    Rig.Mouth_Action(bark);
}

void HairSalon::Open_Eyes_And_Settle(float seconds) {
    Sprite* face = Rig.Character_Face;
    face->stopAllActions();
    face->runAction(RotateTo::create(seconds, 0));
    Rig.Character_Blink();
}
