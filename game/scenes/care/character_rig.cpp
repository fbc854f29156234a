/*
 * Builds a puppy out of sprites and runs its idle loops, barks and changes of parent.
 * Character_Create hangs the parts on the body and the face and stores pointers to them, which the
 * other methods animate after checking for missing parts. The loops repeat forever on the sprites
 * themselves, so a method that takes over a part first stops what runs there. Moving the body to
 * another parent stops the loops of the whole tree, and the caller has to start them again with
 * Character_Animation.
 */
#include "scenes/care/character_rig.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/random.h"

using namespace engine;

// Replaces the first %d with n and any later one with m, copying other characters as they are.
// "A_%d_B_%d" with 2 and 3 gives "A_2_B_3"; a pattern without %d comes back unchanged.
std::string Format_Name(const std::string& pattern, int n, int m) {
    std::string out;
    int used = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            out += std::to_string(used++ == 0 ? n : m);
            // Steps over the d, which would otherwise be copied after the number.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Puppies 2 and 3 have eye positions of their own; any other number gets the default set.
Eye_Layout Character_Layout(int characterNo) {
    switch (characterNo) {
        case 2:
            return {{207, 156}, {209, 150}, {207, 160}, {207.5f, 156.5f}};
        case 3:
            return {{208, 165}, {209, 158}, {207, 188}, {209, 168}};
        default:
            return {{207, 162}, {209, 158}, {208, 172}, {209, 168}};
    }
}

namespace {

Sprite* Part(const std::string& image, Node* parent, int z, Vec2 at) {
    Sprite* s = Sprite::create(image);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

// stopAllActions reaches a single node, so the tree is walked down to also stop the loops on the
// face and its parts.
void Stop_Subtree_Actions(Node* node) {
    node->stopAllActions();
    for (const auto& child : node->getChildren()) Stop_Subtree_Actions(child.get());
}

}  // namespace

void Character_Rig::Character_Create(Node* parent, int z, Vec2 at, float scale, const Rig_Variant& variant,
                                     int characterNo) {
    // Kept for Mouth_Action, which needs the number later to choose the mouth frames.
    Character_No_ = characterNo;
    Character_Rig& rig = *this;
    const int n = characterNo;
    // Slots 0 and 10 are null because the body and mouth pictures come from the variant and are
    // filled in after the loop. The index of a pattern is also its slot in Part_Image_Name.
    const char* const kPatterns[12] = {nullptr,
                                       "BV_Belt_Ch_%d.png",
                                       "BV_Tail_Ch_%d.png",
                                       "BV_Face_Ch_%d.png",
                                       "BV_Ear_Ch_%d.png",
                                       "BV_Eyeback_Ch_%d.png",
                                       "BV_Eyeball_Ch_%d.png",
                                       "BV_Eyeblink_2_Ch_%d.png",
                                       "BV_Eyebrow_Ch_%d.png",
                                       "BV_Eyelash_Ch_%d.png",
                                       nullptr,
                                       "BV_Ch_Shadow.png"};
    for (int i = 0; i < 12; ++i) {
        if (kPatterns[i]) rig.Part_Image_Name[i] = Format_Name(kPatterns[i], n);
    }
    rig.Part_Image_Name[0] = Format_Name(variant.bodyImage, n);
    rig.Part_Image_Name[10] = Format_Name(variant.mouthImage, n);

    // A shadow beside the body is a sibling with the same z, so it must be added first to be drawn
    // underneath. It does not follow the body when that moves.
    if (variant.shadow && variant.shadowBeside) rig.Character_Shadow = Part(rig.Part_Image_Name[11], parent, z, at);
    rig.Character_Body = Part(rig.Part_Image_Name[0], parent, z, at);
    rig.Character_Body->setAnchorPoint(variant.bodyAnchor);
    rig.Character_Body->setScale(scale);
    Sprite* body = rig.Character_Body;
    // This kind of shadow is a child at z -1, drawn behind the body and carried along with it.
    if (variant.shadow && !variant.shadowBeside)
        rig.Character_Shadow = Part(rig.Part_Image_Name[11], body, -1, {123, 27});
    if (variant.belt) rig.Character_Belt = Part(rig.Part_Image_Name[1], body, 0, {56, 157});
    if (variant.tail) {
        rig.Character_Tail = Part(rig.Part_Image_Name[2], body, -1, variant.tail_at);
        rig.Character_Tail->setAnchorPoint(variant.tail_anchor);
    }
    rig.Character_Face = Part(rig.Part_Image_Name[3], body, variant.faceZ, variant.face);
    // The anchor at the bottom centre makes the face rock about its lower edge instead of its
    // middle.
    rig.Character_Face->setAnchorPoint({0.5f, 0});
    Sprite* face = rig.Character_Face;
    // The callback runs before the other face parts are added, so what it adds at the same z lies
    // beneath them.
    if (variant.on_face) variant.on_face(face);
    rig.Character_Mouth = Part(rig.Part_Image_Name[10], face, 1, variant.mouth);
    rig.Character_Ear = Part(rig.Part_Image_Name[4], face, 0, variant.ear);
    rig.Character_Eyeback = Part(rig.Part_Image_Name[5], face, -1, variant.eyes.eyeback);
    // Eyeback and eyeball share z -1, where order of adding decides. Something this callback adds
    // at -1 ends up over the first and under the second.
    if (variant.over_eye_white) variant.over_eye_white(face);
    rig.Character_Eyeball = Part(rig.Part_Image_Name[6], face, -1, variant.eyes.eyeball);
    rig.Character_Eyebrow = Part(rig.Part_Image_Name[8], face, 0, variant.eyebrow);
    rig.Character_Eyelash = Part(rig.Part_Image_Name[9], face, 0, variant.eyes.eyelash);
    rig.Character_Eyeblink = Part(rig.Part_Image_Name[7], face, 0, variant.eyes.eyeblink);
    // The closed lid starts hidden; Character_Blink and Shut_Eyes show it.
    rig.Character_Eyeblink->setVisible(false);
}

// Loops the closed lid on and off. With opensFirst the open wait comes before the first blink,
// otherwise the lid shuts at once; both orders have the same period of open plus shut.
void Character_Rig::Character_Blink(const Blink_Loop& blink) {
    Sprite* eye = Character_Eyeblink;
    if (!eye) return;
    // Clears an earlier blink loop, since two at once would show and hide the lid against each
    // other.
    eye->stopAllActions();
    Sequence* once = blink.opensFirst ? Sequence::create(DelayTime::create(blink.open), Show::create(),
                                                         DelayTime::create(blink.shut), Hide::create())
                                      : Sequence::create(Show::create(), DelayTime::create(blink.shut), Hide::create(),
                                                         DelayTime::create(blink.open));
    eye->runAction(Repeat::create(once, Node::kRepeatForever));
}

// Starts the loops but does not stop earlier ones on the body, tail, ear and eyebrow. Calling it
// on a puppy already moving would stack them, which is what Restart_Animation avoids.
void Character_Rig::Character_Animation(const Idle_Loops& loops) {
    Character_Rig& rig = *this;
    if (!rig.Character_Body) return;
    rig.Character_Body->runAction(
        Repeat::create(Sequence::create(ScaleTo::create(loops.breathTime, loops.breathX, loops.breathY),
                                        ScaleTo::create(loops.breathTime, loops.breathBase)),
                       Node::kRepeatForever));
    if (loops.tailWag && rig.Character_Tail) {
        // The first form swings between a fixed angle and 0; the second turns by an amount and
        // back.
        Sequence* swing = loops.tailSwingsTo ? Sequence::create(RotateTo::create(loops.tailTime, loops.tailSwing),
                                                                RotateTo::create(loops.tailTime, 0))
                                             : Sequence::create(RotateBy::create(loops.tailTime, loops.tailSwing),
                                                                RotateBy::create(loops.tailTime, -loops.tailSwing));
        // A loop stopped halfway leaves the tail turned, and the relative swing would keep that
        // offset, so it starts from 0.
        rig.Character_Tail->setRotation(0);
        rig.Character_Tail->runAction(Repeat::create(swing, Node::kRepeatForever));
    }
    Character_Blink(loops.blink);
    // The sway is optional: when it is unset the ear is left alone, and it is read only after this
    // check.
    if (loops.earSway && rig.Character_Ear) {
        const float sway = *loops.earSway;
        rig.Character_Ear->setRotation(0);
        rig.Character_Ear->runAction(Repeat::create(
            Sequence::create(RotateBy::create(2, sway), RotateBy::create(2, -sway)), Node::kRepeatForever));
    }
    // A sway of 0 leaves the face untouched, including a rocking that Rock_Face has started.
    if (loops.faceSway != 0 && rig.Character_Face) {
        rig.Character_Face->stopAllActions();
        rig.Character_Face->setRotation(0);
        rig.Character_Face->runAction(
            Repeat::create(Sequence::create(RotateTo::create(loops.faceSwayTime, loops.faceSway),
                                            RotateTo::create(loops.faceSwayTime, -loops.faceSway)),
                           Node::kRepeatForever));
    }
    if (loops.eyebrowHop && rig.Character_Eyebrow) {
        // A hop cut short leaves the eyebrow raised, so it is put back before hopping again. A
        // variant with another eyebrow position must set eyebrowKeepsPlace, or it would be moved
        // here.
        if (!loops.eyebrowKeepsPlace) rig.Character_Eyebrow->setPosition(206, 217);
        // Two hops in one second and five seconds of rest make a cycle of six seconds.
        rig.Character_Eyebrow->runAction(Repeat::create(
            Sequence::create(JumpBy::create(1, {0, 0}, 7, 2), DelayTime::create(5)), Node::kRepeatForever));
    }
}

void Character_Rig::Restart_Animation(const Idle_Loops& loops) {
    // The lid and a swaying face are not listed because Character_Animation reaches code that
    // stops them itself.
    for (Sprite* part : {Character_Body, Character_Tail, Character_Ear, Character_Eyebrow}) {
        if (part) part->stopAllActions();
    }
    Character_Animation(loops);
}

void Character_Rig::Shut_Eyes() {
    if (!Character_Eyeblink) return;
    // The blink loop has to stop first, or its next Hide would open the eyes again. They stay shut
    // until a new blink loop is started.
    Character_Eyeblink->stopAllActions();
    Character_Eyeblink->setVisible(true);
}

void Character_Rig::Rock_Face() {
    Sprite* face = Character_Face;
    if (!face) return;
    // Replaces whatever sway the face had, and the reset below keeps a half-finished turn from
    // becoming a lasting tilt.
    face->stopAllActions();
    face->setRotation(0);
    face->runAction(
        Repeat::create(Sequence::create(RotateBy::create(2, 6), RotateBy::create(2, -6)), Node::kRepeatForever));
}

void Character_Rig::Mouth_Action(const Bark& bark) {
    const int characterNo = Character_No_;
    Sprite* mouth = Character_Mouth;
    // A mouth with a running action is still busy with the last bark, so a new one is dropped,
    // sound included.
    if (!mouth || mouth->getNumberOfRunningActions() > 0) return;
    if (bark.sound) {
        const int n = random_int(1, 3);
        AudioEngine::getInstance()->playEffect("DogSound_" + std::to_string(n) + ".mp3", false, 1, 0, 1);
    }
    std::vector<RefPtr<Action>> steps;
    if (bark.animate) {
        steps.emplace_back(DelayTime::create(bark.lead));
        // The first number in the pattern is the frame and the second the puppy, so puppy 3 gets
        // frames 1 and 2 of its own mouth.
        Animation* frames = Animation::create(
            {Format_Name(bark.frameImage, 1, characterNo), Format_Name(bark.frameImage, 2, characterNo)},
            bark.frameDelay);
        // One repeat shows both frames. With a delay of 0.1 and three opens the mouth moves for
        // 0.6 seconds.
        steps.emplace_back(Repeat::create(Animate::create(frames), bark.opens));
    }
    // The pause moves nothing but keeps the mouth's action running, which holds back the next bark
    // for that long.
    if (bark.pause > 0) steps.emplace_back(DelayTime::create(bark.pause));
    // A bark that moves nothing keeps nothing running, so it never holds the next one back.
    if (!steps.empty()) mouth->runAction(Sequence::create(std::move(steps)));
}

void Character_Rig::Move_Character_Body(Node* newParent, int z) {
    Node* body = Character_Body;
    if (!body || !newParent) return;
    // Stops the loops on the body and everything below it before the move. With no body or no new
    // parent the method has already returned and the loops go on.
    Stop_Subtree_Actions(body);
    body->moveToParent(newParent, z);
}
