// The vet's puppy: the part-image puppy in the vet's own layout, with what ails it (red eyes, the
// swelling, the bucket, shaggy hair, thorns in its wounds), and how it reacts to a treatment.
#include "engine/actions.h"
#include "scenes/care/doctor_view.h"
#include "services/game_state.h"

using namespace engine;

namespace {

// Where the vet's puppy has its parts, in body or face space.
struct Vet_Layout {
    // kLayouts fills this struct by position, so the order of the fields is the order of its
    // braces. The tail anchor is a fraction of the image, such as {0.3f, 0}, while the other
    // fields are places.
    Vec2 tail, tailAnchor, mouth, ear;
    Eye_Layout eyes;  // eye white, pupil, eyelash, closed eye
    Vec2 eyebrow;
};
// Row 0 is empty so that puppies 1 to 4 index the table directly; Puppy_Row never returns 0.
const Vet_Layout kLayouts[5] = {
    {},
    {{211.63f, 143.89f},
     {0.3f, 0},
     {205, 83},
     {212, 169},
     {{207, 162}, {209, 158}, {208, 172}, {209, 168}},
     {206, 217}},
    {{204.8f, 170.34f},
     {0.1f, 0.2f},
     {205, 80},
     {207, 183},
     {{207, 159}, {206.51f, 137.92f}, {207, 160}, {205.65f, 159.25f}},
     {205.65f, 210.45f}},
    {{204.8f, 170.34f},
     {0.1f, 0.2f},
     {205, 80},
     {207, 183},
     {{206, 169}, {206.51f, 155.84f}, {207, 188}, {206.51f, 171.2f}},
     {205.65f, 223.25f}},
    {{196.27f, 166.93f},
     {0.1f, 0.2f},
     {205, 90},
     {204.8f, 180.58f},
     {{208.21f, 157.54f}, {208.21f, 154.13f}, {208, 172}, {208.21f, 168.64f}},
     {205.65f, 223.25f}},
};

// Where each puppy's ailments lie: eye targets and hair in the layer, red eyes on the face.
struct Ailment_Places {
    // Index 0 is the eye at the smaller x and index 1 the other, 209.07 and 345.6 for puppy 1.
    // Eye_Target, Red_Eye and the tables in Treat_Eye use the same index, so a change of order has
    // to be made in all of them.
    Vec2 eyeTarget[2], redEye[2], faceHair, bodyHair;
};
// The rows match those of kLayouts, behind an empty row 0. A fifth puppy would need a row in both
// tables and a wider range in Puppy_Row.
const Ailment_Places kAilments[5] = {
    {},
    {{{209.07f, 514.24f}, {345.6f, 513.38f}},
     {{209.07f, 158.4f}, {209.07f, 158.4f}},
     {276.48f, 333.49f},
     {366.93f, 322.24f}},
    {{{212.48f, 493.76f}, {337.07f, 494.61f}},
     {{208.21f, 143.04f}, {203.95f, 143.04f}},
     {271.36f, 342.88f},
     {360.96f, 334.18f}},
    {{{215.89f, 510.82f}, {337.07f, 509.12f}},
     {{208.21f, 168.64f}, {203.95f, 166.08f}},
     {273.07f, 337.76f},
     {351.57f, 332.48f}},
    {{{210.77f, 507.41f}, {343.89f, 506.56f}},
     {{205.65f, 159.25f}, {206.51f, 160.1f}},
     {270.51f, 340.32f},
     {363.52f, 311.14f}},
};

// A number outside 1 to 4 falls back to puppy 1: 0 and 5 both give row 1, while 3 stays 3. This
// keeps both table lookups in range.
int Puppy_Row(int characterNo) { return characterNo >= 1 && characterNo <= 4 ? characterNo : 1; }

// Breathes slower and shallower than the other puppies, wags its tail a little and blinks often;
// its ear and eyebrow stay still.
const Idle_Loops kVetLoops{.breathBase = 1.1f,
                           .breathX = 1.1f,
                           .breathY = 1.115f,
                           .breathTime = 0.5f,
                           .earSway = std::nullopt,
                           .tailSwing = 10,
                           .tailTime = 0.5f,
                           .tailSwingsTo = true,
                           .blink = {.shut = 0.2f, .open = 1.8f, .opensFirst = true},
                           .eyebrowHop = false};

// The moves cancel out, 5 up and 5 down in one second, so the node doesn't drift however long it
// bobs. Each call builds a new action, one for each node that bobs.
Action* Bobbing() {
    return Repeat::create(Sequence::create(MoveBy::create(0.5f, {0, 5}), MoveBy::create(0.5f, {0, -5})),
                          Node::kRepeatForever);
}

}  // namespace

void Doctor_View::Character_Create() {
    const int row = Puppy_Row(Character_No);
    const Vet_Layout& layout = kLayouts[row];
    const Ailment_Places& places = kAilments[row];
    Rig_Variant variant;
    variant.mouthImage = "BV_Mouth_3_Ch_%d.png";
    variant.tail_at = layout.tail;
    variant.tail_anchor = layout.tailAnchor;
    variant.mouth = layout.mouth;
    variant.ear = layout.ear;
    variant.eyes = layout.eyes;
    variant.eyebrow = layout.eyebrow;
    // `places` refers to a row of the constant table, not to a local, so the reference stays good
    // whenever the rig calls this.
    variant.over_eye_white = [this, &places](Sprite* face) {
        for (int side = 0; side < 2; ++side) {
            // The targets belong to the layer, so their boxes compare directly with the held
            // tool's. They stay invisible, and EyeDrop_Action tests their tag and box but not
            // their visibility.
            Eye_Target[side] = Add_Sprite(this, "DOCTRV_RedDot.png", places.eyeTarget[side]);
            Eye_Target[side]->setScale(Item_Scale);
            Eye_Target[side]->setVisible(false);
        }
        // The red eyes are children of the face, so they turn with it in Face_Wiggle.
        Red_Eye[0] = Add_Sprite(face, "DOCTRV_RedEye1.png", places.redEye[0], -1);
        Red_Eye[1] = Add_Sprite(face, "DOCTRV_RedEye2.png", places.redEye[1], -1);
    };
    Rig.Character_Create(this, 0, {349.01f, 189.11f}, 1.1f, variant, Character_No);
    Rig.Character_Animation(kVetLoops);

    Face_Hair = Add_Sprite(this, "DOCTRV_FaceHair_" + std::to_string(Character_No) + ".png", places.faceHair);
    // With the anchor at the bottom middle, the breathing scale grows the hair upward and its
    // lower edge stays put. It also makes getPosition() the bottom of the hair, not its centre.
    Face_Hair->setAnchorPoint({0.5f, 0});
    Face_Hair->runAction(Repeat::create(Sequence::create(ScaleTo::create(0.5f, 1.015f), ScaleTo::create(0.5f, 1)),
                                        Node::kRepeatForever));
    Body_Hair = Add_Sprite(this, "DOCTRV_BodyHair_" + std::to_string(Character_No) + ".png", places.bodyHair);
    Swelling = Add_Sprite(this, "DCTORV_Swelling.png", {270.51f, 606.4f});
    Swelling->runAction(Bobbing());
    Bucket = Add_Sprite(this, "DOCTRV_Bucket.png", {323.41f, 666.13f});
    Bucket->runAction(Bobbing());
    // Entry 0 is unused, so that n counts from 1 as in Wound[n] and Thorn[n]. A thorn takes the
    // same turn as its wound, 60 degrees for the first.
    const Vec2 wounds[4] = {{}, {266.39f, 307.73f}, {369.49f, 337.6f}, {423, 316.26f}};
    const Vec2 thorns[4] = {{}, {274.77f, 319.68f}, {366.93f, 350.4f}, {428.37f, 330.77f}};
    const float turned[4] = {0, 60, 0, 35};
    for (int n = 1; n <= 3; ++n) {
        Wound[n] = Add_Sprite(this, "DOCTRV_Scar.png", wounds[n]);
        Wound[n]->setRotation(turned[n]);
        Thorn[n] = Add_Sprite(this, "DOCTRV_Spike.png", thorns[n]);
        Thorn[n]->setRotation(turned[n]);
    }
}

// The pained mouth is the image the rig starts with. It stays until Happy_Mouth replaces it, so a
// step that calls this also has to bring the happy mouth back.
void Doctor_View::Pained_Mouth() {
    Rig.Character_Mouth->setTexture("BV_Mouth_3_Ch_" + std::to_string(Character_No) + ".png");
}

void Doctor_View::Happy_Mouth() {
    Rig.Character_Mouth->setTexture("BV_Mouth_1_Ch_" + std::to_string(Character_No) + ".png");
}

void Doctor_View::Happy_Mouth_Later() {
    Later(0.5f, [this] { Happy_Mouth(); });
}

// The turns go to absolute angles and end at 0, so the face is upright again afterwards. At half a
// second each, the long wiggle takes 2.5 seconds and the short one 1.5.
void Doctor_View::Face_Wiggle(bool longer) {
    std::vector<RefPtr<Action>> turns;
    for (float to : longer ? std::vector<float>{3, -3, 3, -3, 0} : std::vector<float>{3, -3, 0})
        turns.emplace_back(RotateTo::create(0.5f, to));
    Rig.Character_Face->runAction(Sequence::create(std::move(turns)));
}

// The mouth chews once on what it was given.
void Doctor_View::Chew() {
    // Two frames of 0.15 seconds make 0.3, the same time as the spin in Swallow_Held, so the chew
    // and the swallowing end together.
    const std::string n = std::to_string(Character_No);
    Animation* chew = Animation::create({"BV_Mouth_2_Ch_" + n + ".png", "BV_Mouth_3_Ch_" + n + ".png"}, 0.15f);
    Rig.Character_Mouth->runAction(Animate::create(chew));
}

// Uses the blink timing the puppy was created with, so the eyes behave as before once the eye
// drops are done.
void Doctor_View::Restart_Blink() { Rig.Character_Blink(kVetLoops.blink); }
