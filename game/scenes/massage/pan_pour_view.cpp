/*
 * Lets the child drag a pan over a bowl, then takes over the motion and plays the pour.
 * Pan_Pour_Step wires the drag, and its moves go to Pan_Action, which starts one chain of actions
 * on the pan when the overlap test passes. The pan's tag links the two: at -1 it may be taken up
 * and poured, and Pan_Action sets it to 1, so a pan pours once. Tool_Sound_Id carries the stream's
 * sound from the callback that starts it to the one that stops it.
 */
#include "scenes/massage/pan_pour_view.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "services/effects.h"
#include "shell/setting_panel.h"

using namespace engine;

Activity_Frame::Step Pan_Pour_View::Pan_Pour_Step(const Pan_Pour& pour) {
    return {
        .pick_hint = [this, from = pour.hintFrom, to = pour.hintTo] { Hint_Drag(from, to); },
        .drop_hint = [this, at = pour.tap] { Hint_Tap(at); },
        // The pan itself is taken up, its anchor under the finger, and drawn under its stream.
        .began =
            [this, pour] {
                Sprite* pan = pour.pan;
                // A pan still flying home cannot be caught, as its MoveTo would pull against the
                // finger.
                if (!pan->getBoundingBox().containsPoint(Touch_Point) || pan->getNumberOfRunningActions() > 0 ||
                    pan->getTag() != -1)
                    return;
                Cancel(&Pan_Pour_View::Tool_Indication);
                Hide_Hints();
                Play_Sound("Tap_Button.mp3");
                Tool_Busy = true;
                pan->setPosition(Touch_Point);
                pan->setLocalZOrder(2);
                pour.flow->setLocalZOrder(3);
                Tap_Indication();
                if (Setting_Panel* overlay = Overlay()) overlay->Hide_All_Btn();
            },
        .follow =
            [this, pan = pour.pan](Vec2 touch) {
                Active_Tool->setPosition(touch);
                pan->setPosition(touch);
            },
        .moved = [this, pour] { Pan_Action(pour); },
        // Let go before it poured, or once it has: back to its place, under the bowl again.
        .released =
            [pan = pour.pan, rest = pour.rest] {
                Play_Sound("Tool_Exit.mp3");
                pan->runAction(
                    Sequence::create(MoveTo::create(0.5f, rest), CallFunc::create([pan] { pan->setLocalZOrder(1); })));
            },
        // The hand stops at the bowl's rim; the pan's middle, well right of and above the finger,
        // must come over the bowl's opening.
        .aim =
            [this, pour] {
                // The offset from finger to box middle depends on where the pan is held, so it is
                // measured here. With the finger at (300, 400), the middle at (400, 500) and the
                // opening's centre at (320, 450), the offset is (100, 100) and the finger must
                // reach (220, 350).
                const Rect box = pour.pan->getBoundingBox();
                const Vec2 offset = Vec2{box.midX(), box.midY()} - Touch_Point;
                return std::optional<Vec2>{
                    convertToWorldSpace(Vec2{pour.opening.midX(), pour.opening.midY()} - offset)};
            },
    };
}

void Pan_Pour_View::Pan_Action(const Pan_Pour& pour) {
    Sprite* pan = pour.pan;
    const Rect box = pan->getBoundingBox();
    // The square has its corner, not its centre, at the box's middle: a middle at (300, 500) tests
    // x 300 to 400 and y 500 to 600.
    if (pan->getTag() != -1 || !Rect{box.midX(), box.midY(), 100, 100}.intersectsRect(pour.opening)) return;
    Reset_Began();
    pan->setTag(1);
    if (pour.putSound) Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    auto* streams = CallFunc::create([this, pour] {
        Tool_Sound_Id = Play_Sound("Coldrink.mp3", true);
        pour.flow->setVisible(true);
        pour.panMixture->runAction(Spawn::create(MoveBy::create(2, {100, 0}), ScaleTo::create(2, 0)));
        pour.bowlMixture->runAction(ScaleTo::create(2, 1));
    });
    auto* stops = CallFunc::create([this, flow = pour.flow] {
        AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
        flow->setVisible(false);
    });
    auto* poured = CallFunc::create([this, praise = pour.praise] {
        Tool_End();
        Tool_Done_Particle(praise);
        After(0.5f, &Pan_Pour_View::Tool_Entry_Exit);
    });
    // The mixtures need 2 s, so the 2.1 s delay lets them finish before the stream is hidden. The
    // pan is upright 2.8 s after the drop (0.5 + 2.1 + 0.2), and the next step follows 0.5 s
    // later.
    pan->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, pour.tipped), RotateTo::create(0.5f, 65)),
                                    streams, DelayTime::create(2.1f), stops, RotateTo::create(0.2f, 0), poured));
}
