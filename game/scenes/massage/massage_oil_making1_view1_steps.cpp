// The pouring scene's one step: the pan taken over the big bowl, where it tips and the red mixture
// streams in.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "scenes/massage/massage_oil_making1_view1.h"
#include "services/effects.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

// The bowl's opening, where the pan's 100 x 100 drop box must come, and where the pan rests.
const Rect kBowlOpening{237, 389, 100, 50};
constexpr Vec2 kPanRest{147, 538};

// The 100 x 100 square whose lower-left corner is the centre of the pan's box.
Rect Pan_Drop_Box(const Node* pan) {
    const Rect box = pan->getBoundingBox();
    return {box.midX(), box.midY(), 100, 100};
}

}  // namespace

void MassageOilMaking1_View1::Build_Steps() { Steps = {Pour_Step()}; }

Activity_Frame::Step MassageOilMaking1_View1::Pour_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Big_Bowl, 0, {-1000, 0});
                After(1.1f, &MassageOilMaking1_View1::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag({167, 561}, {346, 455});
            },
        .drop_hint =
            [this] {
                Hint_Tap({338, 452});
            },
        // The pan itself is taken up, its anchor under the finger, and drawn over the bowl.
        .began =
            [this] {
                if (!Pan->getBoundingBox().containsPoint(Touch_Point) || Pan->getNumberOfRunningActions() > 0 ||
                    Pan->getTag() != -1)
                    return;
                Cancel(&MassageOilMaking1_View1::Tool_Indication);
                Hide_Hints();
                Play_Sound("Tap_Button.mp3");
                Tool_Busy = true;
                Pan->setPosition(Touch_Point);
                Pan->setLocalZOrder(2);
                Red_Flow->setLocalZOrder(3);
                Tap_Indication();
                if (Setting_Panel* overlay = Overlay()) overlay->Hide_All_Btn();
            },
        .follow =
            [this](Vec2 touch) {
                Active_Tool->setPosition(touch);
                Pan->setPosition(touch);
            },
        .moved = [this] { Pan_Action(); },
        // Let go before it poured, or once it has: back to its place, under the bowl again.
        .released =
            [this] {
                Play_Sound("Tool_Exit.mp3");
                Pan->runAction(Sequence::create(MoveTo::create(0.5f, kPanRest),
                                                CallFunc::create([this] { Pan->setLocalZOrder(1); })));
            },
        // The hand stops at the bowl's rim; the pan's middle, well right of and above the finger,
        // must come over the bowl's opening.
        .aim =
            [this] {
                const Rect box = Pan->getBoundingBox();
                const Vec2 offset = Vec2{box.midX(), box.midY()} - Touch_Point;
                return std::optional<Vec2>{convertToWorldSpace(Vec2{287, 414} - offset)};
            },
    };
}

void MassageOilMaking1_View1::Pan_Action() {
    if (Pan->getTag() != -1 || !Pan_Drop_Box(Pan).intersectsRect(kBowlOpening)) return;
    Reset_Began();
    Pan->setTag(1);
    Pan->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, {163, 710}), RotateTo::create(0.5f, 65)),
                                    CallFunc::create([this] { Pour_Start(); }), DelayTime::create(2.1f),
                                    CallFunc::create([this] { Pour_Stop(); }), RotateTo::create(0.2f, 0),
                                    CallFunc::create([this] { Pour_End(); })));
}

void MassageOilMaking1_View1::Pour_Start() {
    Tool_Sound_Id = Play_Sound("Coldrink.mp3", true);
    Red_Flow->setVisible(true);
    Pan_Red_Mixing->runAction(Spawn::create(MoveBy::create(2, {100, 0}), ScaleTo::create(2, 0)));
    Big_Bowl_Mixture->runAction(ScaleTo::create(2, 1));
}

void MassageOilMaking1_View1::Pour_Stop() {
    AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
    Red_Flow->setVisible(false);
}

void MassageOilMaking1_View1::Pour_End() {
    Tool_End();
    Tool_Done_Particle({343, 446});
    After(0.5f, &MassageOilMaking1_View1::Tool_Entry_Exit);
}

// The pan leaves to the left, the bowl settles over where it stood, the big burst, and back.
void MassageOilMaking1_View1::Steps_Done() {
    Pan->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }), Show::create(),
                                    EaseBackIn::create(MoveBy::create(1, {-1000, 0})),
                                    CallFunc::create([this] { Big_Bowl->setLocalZOrder(1); })));
    After(1.5f, &MassageOilMaking1_View1::View_Done);
}
