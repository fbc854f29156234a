// The massage's puppy: the part-image puppy with the massage's own body and mouth, placed by its
// middle, the same for every puppy but for its images; the oils, the cream and the lotion that the
// care leaves on its back and the bone in its mouth; its idle loops, its bark and the step reward.
#include "engine/actions.h"
#include "scenes/massage/massage_view.h"
#include "services/game_state.h"

using namespace engine;

void Massage_View::Charcter_Create() {
    Rig_Variant variant;
    variant.bodyImage = "MV_Char_Body_%d.png";
    variant.mouthImage = "MV_Mouth_1_Ch_%d.png";
    variant.shadow = variant.belt = variant.tail = false;
    variant.bodyAnchor = {0.5f, 0.5f};
    variant.face = {219.5f, 250.5f};
    variant.eyes = Character_Layout(1);
    variant.on_face = [this](Sprite* face) {
        Bone_In_Mouth = Add_Sprite(face, "MV_Bone_Use.png", {205.5f, 48.95f}, 2);
        Bone_In_Mouth->setVisible(false);
    };
    Rig.Character_Create(this, 0, {339, 450}, 1, variant, Character_No);

    // Unseen until poured: the layers grow from nothing, the cream shows at once.
    Sprite* body = Rig.Character_Body;
    const Vec2 back{219.5f, 187.22f};
    Oil1_Layer = Add_Sprite(body, "MV_Oil1_Drop.png", back);
    Oil2_Layer = Add_Sprite(body, "MV_Oil2_Drop.png", back);
    Cream_Layer = Add_Sprite(body, "MV_Use_CremDrop.png", back);
    Babylotion_Layer = Add_Sprite(body, "MV_Babylotion_Drop.png", back);
    for (Sprite* layer : {Oil1_Layer, Oil2_Layer, Babylotion_Layer}) layer->setScale(0);
    Cream_Layer->setVisible(false);
    Character_Animation();
}

// Breathing, a blink every 3.3 s and the ear's sway.
void Massage_View::Character_Animation() {
    Idle_Loops loops;
    loops.eyebrowHop = false;
    Rig.Character_Animation(loops);
}

// Once the bone is in the mouth, the bark only sounds.
void Massage_View::Mouth_Action() {
    Bark bark;
    bark.frameImage = "MV_Mouth_%d_Ch_%d.png";
    bark.pause = 0;
    bark.animate = Tool_Step <= 11;
    Rig.Mouth_Action(bark);
}

void Massage_View::Happy_Action() { Rig.Character_Mouth->setTexture(Format_Name("MV_Mouth_1_Ch_%d.png", Rig.Puppy())); }

void Massage_View::Tool_Done_Particle(Vec2 point) {
    Kitchen_View::Tool_Done_Particle(point);
    Mouth_Action();
}
