// The massage's steps, one block each, in the order the child plays them: oil 1 made, poured and
// rubbed in; oil 2 the same; the ice pack, the cream, the head brush; the lotion poured and rubbed
// in; the cleaning brush and the bone.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "scenes/massage/massage_kit.h"
#include "scenes/massage/massage_oil_making1_view.h"
#include "scenes/massage/massage_oil_making2_view.h"
#include "scenes/massage/massage_view.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

// Where the tools go: the back, the head and the mouth.
const Rect kBack{296, 445, 80, 80};
const Rect kHead{297, 755, 80, 80};
const Rect kMouth{276, 605, 50, 50};
// The hand takes a tool to the back, and then taps there.
constexpr Vec2 kBackHint{350, 461};
constexpr Vec2 kBackTap{337, 502};
// Praise after a treatment of the back.
constexpr Vec2 kBackPraise{334, 486};

}  // namespace

void Massage_View::Build_Steps() {
    Step first = Recipe_Step(Oil1_Bowl_Thumb, &MassageOilMaking1_View::createScene, {199, 100}, "MV_Tool1_1_Thumb.png",
                             {195, 94});
    // The panel comes up with the two empty bowls.
    first.enter = [this] {
        Slide_In(Tool_Panel, 0, {0, 500});
        After(1.1f, &Massage_View::Tool_Indication);
    };
    Steps = {
        first,
        Pour_Step(Oil1_Bowl_Thumb, Held_Bowl_Oil1, Oil1_Layer, Oil1_Particle, {196, 61}),
        Slider_Step(Oil1_Layer),
        Recipe_Step(Oil2_Bowl_Thumb, &MassageOilMaking2_View::createScene, {461, 100}, "MV_Tool2_1_Thumb.png",
                    {465, 89}),
        Pour_Step(Oil2_Bowl_Thumb, Held_Bowl_Oil2, Oil2_Layer, Oil2_Particle, {460, 61}),
        Slider_Step(Oil2_Layer),
        Ice_Pack_Step(),
        Cream_Step(),
        Head_Brush_Step(),
        Lotion_Step(),
        Slider_Step(Babylotion_Layer),
        Cleaning_Brush_Step(),
        Bone_Step(),
    };
}

// The oils: a tap on the empty bowl pushes its recipe over the massage, which stands still until the
// recipe pops; 1.5 s later the bowl is full.

Activity_Frame::Step Massage_View::Recipe_Step(Sprite* bowl, Scene* (*recipe)(), Vec2 hintAt, std::string filled,
                                               Vec2 praiseAt) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, hintAt] { Hint_Tap(hintAt); },
        .began =
            [this, bowl, recipe, filled, praiseAt] {
                if (!Touched(bowl) || bowl->getTag() != -1) return;
                Hide_Hints();
                Play_Sound("Tap_Button.mp3");
                bowl->setTag(1);
                auto* push = CallFunc::create(
                    [recipe] { Director::getInstance()->pushScene(recipe(), Transition::fadeTiledTopRight(0.5f)); });
                auto* back = CallFunc::create([this, bowl, filled, praiseAt] { Recipe_Done(bowl, filled, praiseAt); });
                bowl->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.2f, 1), push,
                                                 DelayTime::create(1.5f), back));
            },
    };
}

void Massage_View::Recipe_Done(Sprite* bowl, const std::string& filled, Vec2 praiseAt) {
    // The recipe cleared them; the level's end event needs IS_Print again.
    Direction = 1;
    IS_Print = true;
    if (Setting_Panel* overlay = Overlay()) overlay->Icon_Show();
    bowl->setTexture(filled);
    Tool_Done_Particle(praiseAt);
    After(0.5f, &Massage_View::Tool_Entry_Exit);
}

Activity_Frame::Step Massage_View::Pour_Step(Sprite* bowl, Sprite* heldOil, Sprite* layer, ParticleSystem* stream,
                                             Vec2 hintFrom) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, hintFrom] { Hint_Drag(hintFrom, kBackHint); },
        .drop_hint = [this] { Hint_Tap(kBackTap); },
        .began =
            [this, bowl, heldOil] {
                if (!Thumb_Ready(bowl) || bowl->getTag() != 1) return;
                Pick_Up(bowl, "MV_Move_Bowel_Back.png");
                heldOil->setVisible(true);
                Held_Bowl_Front->setVisible(true);
            },
        .moved = [this, bowl, heldOil, layer, stream] { Oil_Action(bowl, heldOil, layer, stream); },
        .home = bowl,
    };
}

// The bowl tips over the back and the oil spreads on it; the bowl comes back empty.
void Massage_View::Oil_Action(Sprite* bowl, Sprite* heldOil, Sprite* layer, ParticleSystem* stream) {
    if (layer->getTag() != -1 || !Held_Over(kBack)) return;
    Reset_Began();
    layer->setTag(1);
    bowl->setTag(2);
    auto* pour = CallFunc::create([this, heldOil, layer, stream] {
        Tool_Sound_Id = Play_Sound("syruf_pour.mp3");
        stream->resetSystem();
        layer->runAction(ScaleTo::create(2, 1));
        heldOil->runAction(ScaleTo::create(2, 0));
    });
    auto* stop = CallFunc::create([stream] { stream->stopSystem(); });
    auto* poured = CallFunc::create([this, bowl] {
        bowl->setTexture("MV_Tool1_Thumb.png");
        Tool_End();
        Tool_Done_Particle(kBackPraise);
        After(0.5f, &Massage_View::Tool_Entry_Exit);
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {228, 587}), RotateTo::create(0.3f, 75), pour,
                                            DelayTime::create(2), stop, RotateTo::create(0.3f, 0), poured));
}

// A rub with the slider: the bar comes in, then the slider; the knob is grabbed and every drag
// after that rubs, until the layer is gone.

Activity_Frame::Step Massage_View::Slider_Step(Sprite* layer) {
    return {
        .enter =
            [this] {
                After(0.5f, &Massage_View::Progress_Entry_Exit);
                After(1, &Massage_View::Slider_Entry_Exit);
                After(1.3f, &Massage_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag({580, 485}, {580, 298}, 90);
            },
        .began = [this] { Slider_Grab(); },
        .swipe = [this, layer] { Slider_Rub(layer); },
        .lifted = [this] { AudioEngine::getInstance()->stopEffect(Tool_Sound_Id); },
    };
}

// The tools moved over their spot until the bar is full. The bar comes in the first time the tool
// is taken up and keeps what it had if the tool is let go.

Activity_Frame::Step Massage_View::Bar_Step(const Bar_Tool& tool, Vec2 hintFrom, Vec2 hintTo, Vec2 sweepFrom,
                                            Vec2 sweepTo) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, hintFrom, hintTo] { Hint_Drag(hintFrom, hintTo); },
        .drop_hint = [this, sweepFrom, sweepTo] { Hint_Sweep(sweepFrom, sweepTo); },
        .began =
            [this, tool] {
                if (!Thumb_Ready(tool.thumb)) return;
                Open_Bar_Once(tool.thumb);
                Pick_Up(tool.thumb, tool.image);
            },
        .moved = [this, tool] { Bar_Action(tool); },
        .home = tool.thumb,
    };
}

void Massage_View::Bar_Action(const Bar_Tool& tool) {
    if (Bar_Moving()) return;
    // Once the step has ended its stage has moved on: a tool taken up again just then counts nothing
    // and cannot end the step a second time.
    if (tool.stage->getTag() != tool.from) return;
    if (Held_Over(tool.target)) {
        Play_Gated_Sound(tool.sound, tool.soundLength);
        if (tool.particle && !tool.particle->isActive()) tool.particle->resetSystem();
        if (Hint()) Hint()->HideHand();
        Bar_Add(tool.gain, tool.gainTime);
    }
    if (Progress_Bar->getPercentage() < 100) return;
    tool.stage->setTag(tool.to);
    Tool_End();
    Progress_Entry_Exit();
    Tool_Done_Particle(kBackPraise);
    After(0.5f, &Massage_View::Tool_Entry_Exit);
}

// The ice pack: the panel brings the second set; the pack is moved over the back after oil 2.

Activity_Frame::Step Massage_View::Ice_Pack_Step() {
    Step step = Bar_Step({.thumb = IcePack_Thumb,
                          .image = "MV_Use_IcePack.png",
                          .target = kBack,
                          .stage = Oil2_Layer,
                          .sound = "scrape_ice.mp3",
                          .soundLength = 0.55f,
                          .gain = 100.0f / 17,
                          .gainTime = 0.2f},
                         {138, 62}, kBackHint, {286, 466}, {395, 466});
    step.enter = [this] {
        Swap_Tools({Oil1_Bowl_Thumb, Oil2_Bowl_Thumb}, {IcePack_Thumb, Cream_Thumb, Brush_Thumb});
        After(2.4f, &Massage_View::Tool_Indication);
    };
    // The ice steams from the moment it is taken up.
    step.began = [this] {
        if (!Thumb_Ready(IcePack_Thumb)) return;
        Open_Bar_Once(IcePack_Thumb);
        Ice_Particle->resetSystem();
        Pick_Up(IcePack_Thumb, "MV_Use_IcePack.png");
    };
    return step;
}

// The cream: dropped on the back, where it stays; then the hand rubs it in.

Activity_Frame::Step Massage_View::Cream_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Drag({315, 123}, kBackHint);
            },
        .drop_hint = [this] { Hint_Tap(kBackTap); },
        // A drop of cream is taken; the tube stays in the panel.
        .began =
            [this] {
                if (!Thumb_Ready(Cream_Thumb) || Cream_Thumb->getTag() != -1) return;
                Pick_Up(Cream_Thumb, "MV_Use_CremDrop.png");
                Cream_Thumb->setVisible(true);
            },
        .moved = [this] { Cream_Action(); },
        .swipe = [this] { Hand_Rub(); },
        .lifted = [this] { AudioEngine::getInstance()->stopEffect(Tool_Sound_Id); },
        .home = Cream_Thumb,
    };
}

void Massage_View::Cream_Action() {
    if (Cream_Layer->getTag() != -1 || !Held_Over(kBack, 100)) return;
    Reset_Began();
    Cream_Layer->setTag(1);
    Cream_Thumb->setTag(1);
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    Active_Tool->setPosition(345, 442);
    auto* spread = CallFunc::create([this] {
        Tool_Sound_Id = Play_Sound("Drop_Effets.mp3");
        Cream_Layer->setVisible(true);
        Tool_Done_Particle(kBackPraise);
    });
    // The bar comes in and the hand fades in; only then can the cream be rubbed.
    auto* rub = CallFunc::create([this] {
        Progress_Entry_Exit();
        Rub_Hand->runAction(Sequence::create(FadeIn::create(2), CallFunc::create([this] {
                                                 Cream_Layer->setTag(2);
                                                 Hint_Sweep({337, 531}, {337, 407});
                                             })));
    });
    Active_Tool->runAction(Sequence::create(DelayTime::create(0.2f), JumpTo::create(1, {345, 442}, 50, 1),
                                            Hide::create(), spread, DelayTime::create(0.3f), rub));
}

// The head brush, once oil 1 is on the back.

Activity_Frame::Step Massage_View::Head_Brush_Step() {
    return Bar_Step({.thumb = Brush_Thumb,
                     .image = "MV_Brush_Use.png",
                     .target = kHead,
                     .stage = Oil1_Layer,
                     .sound = "MV_Hair_comb.mp3",
                     .soundLength = 2.43f,
                     .gain = 100.0f / 51,
                     .gainTime = 0.05f,
                     .particle = Comb_Particle},
                    {537, 104}, {329, 806}, {277, 795}, {392, 795});
}

// The baby lotion: the panel brings the third set; the bottle tips over the back and four drops fall.

Activity_Frame::Step Massage_View::Lotion_Step() {
    return {
        .enter =
            [this] {
                Swap_Tools({Oil1_Bowl_Thumb, Oil2_Bowl_Thumb, IcePack_Thumb, Cream_Thumb, Brush_Thumb},
                           {Babylotion_Thumb, Brush1_Thumb, Bone_Thumb});
                After(2.4f, &Massage_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag({106, 119}, kBackHint);
            },
        .drop_hint = [this] { Hint_Tap(kBackTap); },
        // The bottle is held by its middle.
        .began =
            [this] {
                if (!Thumb_Ready(Babylotion_Thumb) || Babylotion_Thumb->getTag() != -1) return;
                Pick_Up(Babylotion_Thumb, "MV_Babylotion_Thumb.png");
                Active_Tool->setAnchorPoint({0.5f, 0.5f});
            },
        .moved = [this] { Babyloation_Action(); },
        .home = Babylotion_Thumb,
    };
}

void Massage_View::Babyloation_Action() {
    if (Babylotion_Layer->getTag() != -1 || !Held_Over(kBack, 100)) return;
    Reset_Began();
    Babylotion_Layer->setTag(1);
    auto* drops = CallFunc::create(
        [this] { Babylotion_Drop->runAction(massage::Drops_Into(Babylotion_Layer, 50, &Tool_Sound_Id)); });
    auto* poured = CallFunc::create([this] {
        Tool_End();
        Tool_Done_Particle(kBackPraise);
        After(0.5f, &Massage_View::Tool_Entry_Exit);
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {404, 585}), RotateTo::create(0.3f, -90), drops,
                                            DelayTime::create(4), RotateTo::create(0.3f, 0), poured));
}

// The cleaning brush, once the head is brushed.

Activity_Frame::Step Massage_View::Cleaning_Brush_Step() {
    return Bar_Step({.thumb = Brush1_Thumb,
                     .image = "MV_Brush1_Thumb.png",
                     .target = kBack,
                     .stage = Oil1_Layer,
                     .from = 2,
                     .to = 3,
                     .sound = "MV_Cleaning Brush.mp3",
                     .soundLength = 0.46f,
                     .gain = 100.0f / 51,
                     .gainTime = 0.05f,
                     .particle = Brush1_Particle},
                    {329, 108}, kBackHint, {286, 466}, {395, 466});
}

// The bone: taken with a happy mouth, it spins into the mouth and stays there.

Activity_Frame::Step Massage_View::Bone_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Drag({520, 80}, {330, 616});
            },
        .began =
            [this] {
                if (!Thumb_Ready(Bone_Thumb) || Bone_Thumb->getTag() != -1) return;
                Happy_Action();
                Pick_Up(Bone_Thumb, "MV_Bone_Use.png");
            },
        .moved = [this] { Bone_Action(); },
        .home = Bone_Thumb,
    };
}

void Massage_View::Bone_Action() {
    if (Bone_In_Mouth->getTag() != -1 || !Held_Over(kMouth)) return;
    Reset_Began();
    Tool_Sound_Id = Play_Sound("Tool_Exit.mp3");
    Bone_In_Mouth->setTag(1);
    Bone_Thumb->setTag(1);
    auto* given = CallFunc::create([this] {
        Bone_In_Mouth->setVisible(true);
        Tool_Done_Particle({330, 614});
        After(0.5f, &Massage_View::Tool_Entry_Exit);
    });
    Active_Tool->runAction(Sequence::create(
        Spawn::create(RotateBy::create(0.5f, 360), MoveTo::create(0.5f, {330, 614})), Hide::create(), given));
}

// The panel goes down, and the level ends 2 s later.
void Massage_View::Steps_Done() {
    Tool_Panel->runAction(Sequence::create(DelayTime::create(0.3f), EaseBackIn::create(MoveBy::create(1, {0, -500}))));
    After(2, &Massage_View::View_Done);
}
