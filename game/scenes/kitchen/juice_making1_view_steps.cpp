// The serving's one step: the full jug over the glass, which fills as the jug tips.
#include "engine/actions.h"
#include "scenes/kitchen/juice_making1_view.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/effects.h"

using namespace engine;

namespace {

// Over the glass: where the jug's drop box must come, and where the hand takes it.
const Rect kOverTheGlass{280, 610, 90, 50};
constexpr Vec2 kPourPoint{321, 661};

}  // namespace

void Juice_Making1_View::Build_Steps() { Steps = {Pour_Step()}; }

Activity_Frame::Step Juice_Making1_View::Pour_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Milkshake_Jug, 0, {-1000, 0});
                After(1, &Juice_Making1_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag({504, 686}, kPourPoint);
            },
        .drop_hint = [this] { Hint_Tap(kPourPoint); },
        .began =
            [this] {
                if (!Touched(Milkshake_Jug) || !Milkshake_Jug->isVisible() ||
                    Milkshake_Jug->getNumberOfRunningActions() > 0)
                    return;
                Click_Common_Action(Milkshake_Jug, "JMV1_Jug_Back.png", Touch_Point);
                for (Sprite* s : {Held_Jug_Front, Held_Jug_Milkshake, Held_Jug_Cap}) s->setVisible(true);
                Active_Tool->setAnchorPoint({1, 0.5f});
            },
        .moved = [this] { Juice_Action(); },
        .home = Milkshake_Jug,
        // The hand stops at the glass's rim, just above where the jug counts as over it: aim the jug's
        // middle at the middle of the glass's opening instead.
        .aim =
            [this] {
                return Aim_Tool_Centre({325, 635});
            },
    };
}

void Juice_Making1_View::Juice_Action() {
    if (Milkshake_Jug->getTag() != -1 || !kitchen::Drop_Box(Active_Tool).intersectsRect(kOverTheGlass)) return;
    Reset_Began();
    Milkshake_Jug->setTag(1);
    Play_Sound("Put_Sfx.mp3");
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {416, 926}), RotateTo::create(0.3f, -90),
                                            CallFunc::create([this] { Pour_Start(); }), DelayTime::create(2.1f),
                                            RotateTo::create(0.3f, 0), CallFunc::create([this] { Pour_End(); })));
}

void Juice_Making1_View::Pour_Start() {
    Tool_Sound_Id = Play_Sound("syruf_pour.mp3");
    Pour_Flow->setVisible(true);
    Held_Jug_Milkshake->setTexture("JMV1_Jug_Milkshake1.png");
    Held_Jug_Milkshake->runAction(Spawn::create(ScaleTo::create(2, 0), MoveBy::create(2, {50, 130})));
    Milkshake_Fill->runAction(
        Sequence::create(ProgressTo::create(2, 100), CallFunc::create([this] { Pour_Flow->setVisible(false); })));
}

void Juice_Making1_View::Pour_End() {
    Jug_Milkshake->setScale(0);
    Tool_End();
    Tool_Done_Particle({326, 587});
    After(0.5f, &Juice_Making1_View::Tool_Entry_Exit);
}

// The jug leaves to the right, the big burst, and back to the feeding.
void Juice_Making1_View::Steps_Done() {
    kitchen::Glide_Out(Milkshake_Jug, 0, {1000, 0});
    After(1.5f, &Juice_Making1_View::View_Done);
}
