// The dress-up's puppy: the part-image puppy in its own holder layer, the seven holders that show what
// it wears, its shade and star burst, its idle loops, its bark and the glance at what it was given.
#include "engine/actions.h"
#include "scenes/care/dressup_view.h"
#include "scenes/scene_kit.h"
#include "services/game_state.h"

using namespace engine;

namespace {

enum class Worn_On { Body, Face, Layer };

struct Outfit_Place {
    const char* usePrefix;
    Worn_On parent;
    Vec2 at;  // in the parent's own space
};

// By category: top, bottom, belt, cap, goggles, toy, shoes. The toy stands beside the puppy.
const Outfit_Place kOutfit[Dressup_View::kCategories + 1] = {
    {"", Worn_On::Layer, {}},
    {"DV_Top_Use_", Worn_On::Body, {63, 129}},
    {"DV_Bottom_Use_", Worn_On::Body, {178, 126}},
    {"DV_Belt_Use_", Worn_On::Body, {48, 149}},
    {"DV_Cap_Use_", Worn_On::Face, {225, 293}},
    {"DV_Goggles_Use_", Worn_On::Face, {211, 160}},
    {"DV_Toy_Use_", Worn_On::Layer, {112, 249}},
    {"DV_Shoes_Use_", Worn_On::Body, {116, 31}},
};

}  // namespace

void Dressup_View::Character_Create() {
    for (int c = 1; c <= kCategories; ++c) Use_Prefix[c] = kOutfit[c].usePrefix;

    Puppy_Holder = Layer::create();
    addChild(Puppy_Holder);
    Rig_Variant variant;
    variant.belt = false;
    variant.shadowBeside = true;
    variant.faceZ = 1;
    variant.ear = {212, 171};
    variant.eyes = Character_Layout(Character_No);
    Rig.Character_Create(Puppy_Holder, 0, {305, 232}, 1, variant, Character_No);
    Rig.Character_Shadow->setVisible(false);
    Rig.Character_Body->setVisible(false);
    for (int n = 1; n <= 4; ++n) Pupil_Rest[n] = Character_Layout(n).eyeball;

    for (int c = 1; c <= kCategories; ++c) {
        Node* parent = kOutfit[c].parent == Worn_On::Body   ? static_cast<Node*>(Rig.Character_Body)
                       : kOutfit[c].parent == Worn_On::Face ? static_cast<Node*>(Rig.Character_Face)
                                                            : static_cast<Node*>(this);
        Outfit_Holder[c] = Sprite::create();
        parent->addChild(Outfit_Holder[c]);
    }
    for (int c = 1; c <= kCategories; ++c) Outfit_Holder[c]->setPosition(kOutfit[c].at);

    // The shade under the puppy glows as it comes in, then keeps the praise's pace with its delay.
    Praise_Gate = Add_Sprite(this, "DV_Shade.png", {325, 175}, 2);
    Praise_Gate->setScale(0.6f);
    Praise_Gate->setAnchorPoint({0.5f, 0});
    Praise_Gate->setOpacity(0);
    Star_Particle = Add_Particle(this, "DV_Star_Particls.plist", {325, 175}, 3);
    Star_Particle->setPositionType(ParticleSystem::PositionType::Grouped);

    Character_Animation();
}

void Dressup_View::Character_Animation() {
    Idle_Loops loops;
    loops.earSway = 8;
    loops.faceSway = 7;
    loops.faceSwayTime = 4;
    loops.eyebrowKeepsPlace = true;
    Rig.Character_Animation(loops);
}

void Dressup_View::Mouth_Action() {
    Bark bark;
    bark.pause = 10;
    Rig.Mouth_Action(bark);
}

Vec2 Dressup_View::Pupil_Of_Puppy() const {
    return Pupil_Rest[Character_No >= 1 && Character_No <= 4 ? Character_No : 1];
}

// The puppy looks at what it was given for a second. Goggles sit on the eyes: it looks straight on.
void Dressup_View::Glance_At(int category) {
    const Vec2 rest = Pupil_Of_Puppy();
    const Vec2 targets[kCategories + 1] = {
        rest, {208, 142}, {219, 142}, {208, 142}, {212, Character_No == 3 ? 180.0f : 172.0f},
        rest, {198, 142}, {208, 142}};
    for (int c = 1; c <= kCategories; ++c) Glance_Target[c] = targets[c];
    Rig.Character_Eyeball->runAction(Sequence::create(MoveTo::create(0.1f, Glance_Target[category]),
                                                      DelayTime::create(1), MoveTo::create(0.1f, rest)));
}
