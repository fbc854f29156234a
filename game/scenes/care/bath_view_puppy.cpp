// The bath's puppy and what it wears: dirt, loose hair, the foam spots, water drops and shampoo bubbles
// the washing treats, the shower cap and the diaper.
#include "engine/actions.h"
#include "scenes/care/bath_view.h"
#include "services/game_state.h"

using namespace engine;

namespace {

struct Spot_Place {
    Vec2 foam, bubble;
};
// Foam spot (in its parent part's space) and shampoo bubble (in face space) of each slot.
const Spot_Place kSpotPlaces[Bath_View::kSpots] = {
    {{176, 153}, {108, 221}},     {{130, 150}, {121, 243}},     {{76, 133}, {145, 255}},
    {{29, 144}, {178, 267.74f}},  {{123, 118}, {206, 281.8f}},  {{183, 120}, {244, 284}},
    {{44, 104}, {272, 271.01f}},  {{44, 62}, {300, 245.01f}},   {{133, 237}, {323, 231.64f}},
    {{192, 252}, {324, 204.05f}}, {{253, 243}, {293, 208.43f}}, {{207, 193}, {269, 233}},
    {{202, 132}, {243, 240.82f}}, {{90, 116}, {209, 246.46f}},  {{143, 107}, {175, 239.36f}},
    {{127, 81}, {142, 213.07f}},  {{292, 227}, {206, 224}},     {{338, 177}, {253, 217.21f}},
    {{322, 114}, {211, 272.33f}}, {{298, 100}, {281, 238.87f}}, {{239, 106}, {343, 215.54f}},
    {{172, 108}, {226, 214.96f}}, {{142, 50}, {175, 211.96f}},  {{284, 78}, {157, 237.02f}},
    {{246, 29}, {124, 201.44f}},  {{81, 212}, {317, 216.41f}},  {{78, 156}, {159, 270.98f}},
    {{317, 215}, {358, 207.73f}}, {{198, 278}, {99, 241.26f}},  {{155, 261}, {123, 255.34f}},
    {{43, 125}, {181, 289.57f}},  {{30, 72}, {294, 265.21f}},   {{364, 120}, {77, 231}},
    {{385, 81}, {92, 257.82f}},   {{388, 44}, {134, 282.84f}},  {{22, 82}, {332, 257.14f}},
    {{23, 38}, {361, 231.76f}},
};

}  // namespace

void Bath_View::Character_Create() {
    Rig_Variant variant;
    variant.eyes = Character_Layout(Character_No);
    Rig.Character_Create(this, 0, Character_Home + Vec2{500, 0}, 1, variant, Character_No);
    Sprite* body = Rig.Character_Body;
    Sprite* face = Rig.Character_Face;
    Sprite* ear = Rig.Character_Ear;
    body->setVisible(false);

    Extra_Hair[1] = Add_Sprite(ear, "BV_Extra_Hair_1.png", {57, 73});
    Extra_Hair[2] = Add_Sprite(ear, "BV_Extra_Hair_2.png", {355, 76});
    Extra_Hair[3] = Add_Sprite(face, "BV_Extra_Hair_3.png", {207, 162});
    Extra_Hair[4] = Add_Sprite(body, "BV_Extra_Hair_4.png", {112, 133});
    Body_Dirt = Add_Sprite(body, "BV_Ch_Body_Dirt.png", {115, 97});
    Face_Dirt[1] = Add_Sprite(face, "BV_Ch_Face_Dirt_1.png", {199, 80});
    Face_Dirt[2] = Add_Sprite(face, "BV_Ch_Face_Dirt_2.png", {217, 228});
    Tail_Dirt = Add_Sprite(Rig.Character_Tail, "BV_Ch_Tail_Dirt.png", {33, 64});
    Ear_Dirt = Add_Sprite(ear, "BV_Ear_Dirt.png", {205, 75});
    Small_Face_Hair = Add_Sprite(face, "BV_Small_Face_Hair.png", {214, 137});
    Small_Body_Hair = Add_Sprite(body, "BV_Small_Body_Hair.png", {128, 117});
    Diaper_Use = Add_Sprite(body, "BV_Diaper.png", {174, 130});
    Diaper_Use->setVisible(false);
    Shower_Cap_Use = Add_Sprite(face, "BV_Shower_Cap_Use.png", {209, 173});
    Shower_Cap_Use->setVisible(false);
    Shampoo_Liquid = Add_Sprite(face, "BV_Shampoo_Liquid.png", {209, 260});
    Shampoo_Liquid->setScale(0);

    // Spots 0 to 6 sit on the body, 7 on the tail, 8 to 29 on the face and the rest on the ear.
    for (int i = 0; i < kSpots; ++i) {
        Node* part = i <= 6    ? static_cast<Node*>(body)
                     : i == 7  ? static_cast<Node*>(Rig.Character_Tail)
                     : i <= 29 ? static_cast<Node*>(face)
                               : static_cast<Node*>(ear);
        Shampoo_Bubble[i] = Add_Sprite(face, "BTV_Shmpoo_Bubbls.png", {});
        Shampoo_Bubble[i]->setScale(0.6f);
        Shampoo_Bubble[i]->setVisible(false);
        Foam_Spot[i] = Add_Sprite(part, "BV_Foam.png", {});
        Foam_Spot[i]->setOpacity(0);
        Water_Drop[i] = Add_Sprite(part, "BV_Water_drop.png", {});
        Water_Drop[i]->setVisible(false);
    }
    Rig.Character_Animation();
    Foam_Position_Method();
}

void Bath_View::Foam_Position_Method() {
    for (int i = 0; i < kSpots; ++i) {
        Foam_Spot[i]->setPosition(kSpotPlaces[i].foam);
        Water_Drop[i]->setPosition(kSpotPlaces[i].foam + Vec2{0, 8});
        Shampoo_Bubble[i]->setPosition(kSpotPlaces[i].bubble);
    }
}

void Bath_View::Mouth_Action() { Rig.Mouth_Action(); }

bool Bath_View::Touches_Puppy() const {
    Sprite* body = Rig.Character_Body;
    Node* parent = body->getParent();
    const Vec2 world = convertToWorldSpace(Touch_Point);
    // The body's box lies in its parent's space, so the touch is taken there too (the parent is
    // the tub while the puppy sits in it).
    if (parent && body->getBoundingBox().containsPoint(parent->convertToNodeSpace(world))) return true;
    return Rig.Character_Face->getBoundingBox().containsPoint(body->convertToNodeSpace(world));
}

void Bath_View::Start_Dripping(Sprite* drop) {
    drop->setVisible(true);
    drop->runAction(Drip_Loop());
}

// After every release the eyes blink again, the face settles and the shower stops.
void Bath_View::After_Reset() {
    Shower_Particle->stopSystem();
    Rig.Character_Blink();
    Sprite* face = Rig.Character_Face;
    face->stopAllActions();
    face->runAction(RotateTo::create(0.5f, 0));
}
