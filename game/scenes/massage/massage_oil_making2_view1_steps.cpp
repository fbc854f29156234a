// The second oil's steps, in the order the child plays them: the stove on, the coconut oil, the
// mixer's jug, the three bowls of herbs, the clock, the stove out.
#include "engine/actions.h"
#include "scenes/massage/massage_oil_making2_view1.h"
#include "services/effects.h"

using namespace engine;

void MassageOilMaking2_View1::Build_Steps() {
    const std::vector<Sprite*> oils{Coconut_Oil_Thumb, Jug_Thumb};
    const std::vector<Sprite*> bowls{Item1_Thumb, Item2_Thumb, Item3_Thumb};
    auto bowl = [this](Sprite* thumb, Sprite* content, Sprite* layer, const char* falling, Vec2 hintFrom) {
        return Bowl_Step({.thumb = thumb,
                          .held = "MOMV21_Bowel_Back.png",
                          .content = content,
                          .front = Bowl_Front,
                          .layer = layer,
                          .fallingImage = falling,
                          .emptyImage = "MOMV21_Bowel_Blank.png",
                          .tipped = 1.5f,
                          .hintFrom = hintFrom,
                          .smokes = thumb == Item3_Thumb});
    };

    Step coconut = Bottle_Step({Coconut_Oil_Thumb,
                                "MOMV_Use_Coconut_Oil_1.png",
                                "MOMV_Use_Coconut_Oil_2.png",
                                "MOMV_Use_CoconetDrop.png",
                                Pan_Coconut_Oil,
                                {178, 264}});
    // The bottle and the jug come in together, to rest at (184, 216) and (461, 245).
    coconut.enter = [this, oils] {
        Thumbs_In(oils);
        After(1.1f, &MassageOilMaking2_View1::Tool_Indication);
    };
    Step firstBowl = bowl(Item1_Thumb, Bowl_Item1, Pan_Item1, "MOMV2_Pan_Item1.png", {113, 231});
    // The bottle and the jug leave to the left and the bowls come in after them.
    firstBowl.enter = [this, oils, bowls] {
        Thumbs_Out(oils);
        Thumbs_In(bowls, 1.2f);
        After(2.3f, &MassageOilMaking2_View1::Tool_Indication);
    };

    Steps = {
        Knob_Step(true),
        coconut,
        Jug_Step(),
        firstBowl,
        bowl(Item2_Thumb, Bowl_Item2, Pan_Item2, "MOMV2_Pan_Item2.png", {314, 231}),
        bowl(Item3_Thumb, Bowl_Item3, Pan_Item3, "MOMV2_Pan_Item3.png", {514, 231}),
        Clock_Step(bowls, 1.1f),
        Knob_Step(false),
    };
}

// The mixer's jug: held by its spout end at four fifths of its size, tipped over the pan, and the
// mixed oil streams in.

Activity_Frame::Step MassageOilMaking2_View1::Jug_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Drag({455, 302}, kPanHint);
            },
        .drop_hint = [this] { Hint_Tap(kPanHint); },
        .began =
            [this] {
                if (!Thumb_Free(Jug_Thumb)) return;
                Pick_Up(Jug_Thumb, "MOMV_Mixer_Jug_Back.png");
                Active_Tool->setScale(0.8f);
                for (Sprite* part : {Jug_Cap, Jug_Front, Jug_Oil}) part->setVisible(true);
                Active_Tool->setAnchorPoint({1, 0.5f});
            },
        .moved =
            [this] {
                if (Dropped_On_Pan(Jug_Thumb, Pan_Mixer_Oil)) Juice_Action();
            },
        .home = Jug_Thumb,
    };
}

void MassageOilMaking2_View1::Juice_Action() {
    auto* pouring = CallFunc::create([this] {
        Tool_Sound_Id = Play_Sound("syruf_pour.mp3");
        Jug_Flow->setVisible(true);
        // The oil in the held jug drains toward its spout.
        Jug_Oil->setTexture("MOMV_Jug_Juice1.png");
        Jug_Oil->runAction(Spawn::create(ScaleTo::create(1, 0), MoveBy::create(1, {70, 160})));
        Frame_Animation_WO_SOUND(Jug_Flow, 0, 1, 2, "MOMV_Mixer_Jug_Flow_Anim_", -1, 0.15f);
        Pan_Mixer_Oil->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(1, 1)));
    });
    auto* streamEnds = CallFunc::create([this] {
        Jug_Flow->stopAllActions();
        Jug_Flow->setVisible(false);
    });
    // The jug comes back empty.
    auto* finished = CallFunc::create([this] {
        Jug_Thumb_Oil->setVisible(false);
        Poured();
    });
    Tip_Into_Pan({405, 986}, -90, 1.2f, pouring, streamEnds, finished);
}
