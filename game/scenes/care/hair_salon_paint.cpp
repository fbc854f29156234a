// The hair salon's painting: a picture of the room and the puppy (or of the colour shown so far) lies
// over the puppy in a render texture, the new hair (or the new colour) lies ready under it, and the
// spray erases the picture along the finger's path. Fifteen hidden checkpoints on the head count how
// much of the hair the spray has reached.
#include "engine/actions.h"
#include "scenes/care/hair_salon.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

// Clears the picture along the segment, one stamp a point of its length, from `start` toward `end`
// (the end itself left out); a segment of a point or less stamps nothing.
void HairSalon::Move_Smooth(Vec2 start, Vec2 end) {
    Hair_Texture->begin();
    const float d = start.distance(end);
    if (d > 1) {
        for (int i = 0; i < static_cast<int>(d); ++i) {
            Sprite* stamp = Sprite::create("CV_Dummy.png");
            stamp->setPosition(start + (end - start) * (static_cast<float>(i) / d));
            stamp->setAnchorPoint({0, 0});
            stamp->setBlendMode(BlendMode::Erase);
            Hair_Texture->draw(stamp);
        }
    }
    Hair_Texture->end();
    Hair_Texture->renderNow();
}

// The first spray: the puppy holds still, and half a second later the picture of the room and the
// short-haired puppy is taken, with the long hair ready under it.
void HairSalon::Render_Visit_Call() {
    Stop_Character_Animation();
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   // Taken at the design size, whatever room the banner takes.
                                   setScaleY(1);
                                   Hair_Texture->begin();
                                   Hair_Texture->draw(Background);
                                   Hair_Texture->draw(Rig.Character_Body);
                                   Hair_Texture->end();
                                   setScaleY(Check_Height);
                                   Hair_Texture->renderNow();
                                   Hair_Sprite->setVisible(true);
                               })));
}

// The first touch of a new colour on the hair: the colour shown so far goes into the picture and the
// new one lies under it.
void HairSalon::Color_Hair_Visit() {
    Hair_Colour_Layer->setVisible(false);
    setScaleY(1);
    if (!Runs_Action(Hair_Texture)) {
        // The first colour of the stage: the puppy pauses, then the picture and the colour rise and
        // fall with its breathing.
        Stop_Character_Animation();
        After(0.5f, &HairSalon::Restart_Character_Animation);
        for (Node* breathing : {static_cast<Node*>(Hair_Texture), static_cast<Node*>(Colour_Shown)})
            breathing->runAction(
                Sequence::create(DelayTime::create(0.5f),
                                 Repeat::create(Sequence::create(MoveBy::create(1, {0, 7}), MoveBy::create(1, {0, -7})),
                                                Node::kRepeatForever)));
    }
    Colour_Stamp->setTexture(Colour_Shown->getName());
    Colour_Stamp->setVisible(true);
    Hair_Texture->begin();
    Hair_Texture->draw(Colour_Stamp);
    Hair_Texture->end();
    Colour_Stamp->setVisible(false);
    const std::string colour = "HS_Hair_Color_" + std::to_string(Tool_No - 10) + ".png";
    Colour_Shown->setTexture(colour);
    Colour_Shown->setName(colour);
    Colour_Shown->setVisible(true);
    setScaleY(Check_Height);
    Hair_Texture->renderNow();
}

void HairSalon::Color_Complete_Call() {
    Sprite* checkpoint = Checkpoint_Under(1);
    if (!checkpoint) return;
    Hint()->HideHand();
    checkpoint->setTag(2);
    if (++Colour_Count < kCheckpoints) return;
    // Let go here, the colour applies (it has touched the hair), and it is applied once more: two
    // voices and two bursts, one bark.
    Tool_End();
    Clear_Texture_Call();
}

// The colour applies to the whole hair: the picture over it is cleared.
void HairSalon::Clear_Texture_Call() {
    if (!Done_Btn->isVisible()) {
        Done_Btn->setVisible(true);
        Scale_In_out(Done_Btn, 0, -1);
    }
    Colour_Count = 0;
    for (int i = 1; i <= kCheckpoints; ++i) Hair_Checkpoint[i]->setTag(1);
    Colour_Pending = true;
    Hair_Texture->clear(0, 0, 0, 0);
    Praise_At(Colour_Shown->getPosition());
    // The puppy barks at most once in ten seconds of colouring.
    if (!Runs_Action(Colour_Stamp)) {
        Colour_Stamp->runAction(DelayTime::create(10));
        Mouth_Action();
    }
}

// The held spray's nozzle, at the top-left corner of its image.
Rect HairSalon::Nozzle_Box() const {
    const Rect tool = Active_Tool->getBoundingBox();
    return {tool.minX() - 10, tool.maxY() - 15, 20, 15};
}

Sprite* HairSalon::Checkpoint_Under(int tag) const {
    const Rect nozzle = Nozzle_Box();
    for (int i = 1; i <= kCheckpoints; ++i) {
        Sprite* checkpoint = Hair_Checkpoint[i];
        if (checkpoint->getTag() == tag && nozzle.intersectsRect(checkpoint->getBoundingBox())) return checkpoint;
    }
    return nullptr;
}

std::optional<Vec2> HairSalon::Aim_At_Checkpoint(int tag) const {
    for (int i = 1; i <= kCheckpoints; ++i) {
        if (Hair_Checkpoint[i]->getTag() == tag) return Aim_Brush_At(Hair_Checkpoint[i], Nozzle_Box());
    }
    return std::nullopt;
}
