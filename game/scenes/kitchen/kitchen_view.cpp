/*
 * Tests touches and aims hints in the right coordinate space, and runs a mixer through two steps
 * that share state. The on step's tap sets the button's tag to 1 and stores the looping hum's id
 * through the parts' pointer; the off step accepts a tap only at tag 1, stops the hum by that id
 * and sets the tag to 2. The on step therefore has to be played first.
 */
#include "scenes/kitchen/kitchen_view.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

Kitchen_View::Kitchen_View(bool subScene) {
    Tool_Scale = 1;
    Frame.pickUpSound = "Tap_Button.mp3";
    Frame.flyBackTime = 0.5f;
    Frame.hintDelay = 0.5f;
    Frame.progressBar = false;
    if (!subScene) return;
    Frame.enterEffectDelay = 1;
    Frame.firstStepDelay.reset();
    Frame.isSubScene = true;
}

bool Kitchen_View::Touched(const Node* node) const {
    const Node* parent = node->getParent();
    if (!parent) return false;
    // The box is in the parent's space and the touch in this layer's, so the touch goes through
    // world space unless this layer is the parent.
    const Vec2 at = parent == this ? Touch_Point : parent->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    return node->getBoundingBox().containsPoint(at);
}

void Kitchen_View::Hint_Drag(Vec2 from, Vec2 to, int angle) {
    if (Hint()) Hint()->OneWayMove(from, to, angle, 0, 0.5f, -1);
}

void Kitchen_View::Hint_Tap(Vec2 at) {
    if (Hint()) Hint()->TapEffect(at, 0, 0.5f, -1, -180);
}

std::optional<Vec2> Kitchen_View::Aim_Tool_Centre(Vec2 target) const {
    const Rect box = Active_Tool->getBoundingBox();
    // The grip offset is kept: with the box's centre at (300, 200) and the finger at (280, 190), a
    // target of (500, 400) puts the finger at (480, 390), before the change to world space.
    return convertToWorldSpace(target - (Vec2{box.midX(), box.midY()} - Touch_Point));
}

// The mixer on: it shakes and hums until it is switched off, which it can be 5 s later at the soonest.

Activity_Frame::Step Kitchen_View::Mixer_On_Step(const Mixer_Parts& parts) {
    // The lambdas keep their own copy of the parts, but the nodes and the hum's id are only
    // pointed to and must outlive the step.
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, at = parts.hint] { Hint_Tap(at); },
        .began =
            [this, parts] {
                Sprite* button = parts.button;
                if (Touched(button) && button->getNumberOfRunningActions() == 0 && button->getTag() == -1 &&
                    button->isVisible())
                    Mixer_On(parts);
            },
    };
}

void Kitchen_View::Mixer_On(const Mixer_Parts& parts) {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Tool_Sound_Id = Play_Sound("mixer on off.mp3");
    parts.button->setTag(1);
    parts.button->setTexture(parts.prefix + "Mixer_On.png");
    parts.light->setTexture(parts.prefix + "Mixer_OnLight.png");
    *parts.hum = Play_Sound("Mixture.mp3", true);
    // The shake has no end of its own; it runs until Mixer_Off stops the mixer's actions.
    parts.mixer->runAction(Repeat::create(
        Sequence::create(ScaleTo::create(0.2f, parts.low, parts.high), ScaleTo::create(0.2f, parts.high, parts.low)),
        Node::kRepeatForever));
    for (Node* layer : parts.blending) layer->runAction(FadeOut::create(1));
    parts.mixing->runAction(Sequence::create(FadeIn::create(1), CallFunc::create([parts] {
                                                 Frame_Animation_WO_SOUND(parts.mixing, 0, 1, parts.frames,
                                                                          parts.prefix + "Mixer_Jug_Mixing_Anim_", -1,
                                                                          0.15f);
                                             })));
    After(5, &Kitchen_View::Tool_Entry_Exit);
}

// The mixer off: the mixture is done.

Activity_Frame::Step Kitchen_View::Mixer_Off_Step(const Mixer_Parts& parts) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, at = parts.hint] { Hint_Tap(at); },
        .began =
            [this, parts] {
                if (Touched(parts.button) && parts.button->getTag() == 1 && parts.button->isVisible()) Mixer_Off(parts);
            },
    };
}

void Kitchen_View::Mixer_Off(const Mixer_Parts& parts) {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    AudioEngine::getInstance()->stopEffect(*parts.hum);
    Tool_Sound_Id = Play_Sound("mixer on off.mp3");
    parts.button->setTag(2);
    parts.mixer->stopAllActions();
    // The frame cycle has to stop before the finished image is set, or its next frame would
    // replace it.
    parts.mixing->stopAllActions();
    // With 4 frames the finished mixture is image 5.
    parts.mixing->setTexture(parts.prefix + "Mixer_Jug_Mixing_Anim_" + std::to_string(parts.frames + 1) + ".png");
    parts.mixing->setPosition(parts.mixing->getPosition() + parts.settle);
    // The shake can be cut off at any scale between low and high, so the resting scale is set
    // outright.
    parts.mixer->setScale(parts.high);
    parts.button->setTexture(parts.prefix + "Mixer_Off.png");
    parts.light->setTexture(parts.prefix + "Mixer_OffLight.png");
    Tool_Done_Particle(parts.praise);
    After(0.5f, &Kitchen_View::Tool_Entry_Exit);
}
