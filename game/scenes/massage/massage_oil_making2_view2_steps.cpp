// The straining's steps, in the order the child plays them: the net onto the big bowl, the pan poured
// through it, the castor oil, the green tablet.
#include "engine/actions.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "scenes/massage/massage_oil_making2_view2.h"
#include "services/effects.h"

using namespace engine;

namespace {

// The bowl's opening, where a held thing's drop box must come; the net has a narrower one.
const Rect kBowlOpening{225, 487, 100, 50};
const Rect kNetOpening{225, 487, 50, 50};
constexpr Vec2 kBowlHint{324, 548};
constexpr Vec2 kBowlTap{324, 547};
constexpr Vec2 kBowlPraise{329, 544};

// The square of `size` whose lower-left corner is the centre of the node's box, `shift` further on.
Rect Square_From_Centre(const Node* node, float size, Vec2 shift = {0, 0}) {
    const Rect box = node->getBoundingBox();
    return {box.midX() + shift.x, box.midY() + shift.y, size, size};
}

}  // namespace

void MassageOilMaking2_View2::Build_Steps() { Steps = {Net_Step(), Pan_Step(), Castor_Oil_Step(), Tablet_Step()}; }

// The net: the three things come in, and the net is laid over the bowl.

Activity_Frame::Step MassageOilMaking2_View2::Net_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Net_Thumb, 0, {-1000, 0});
                for (Sprite* thumb : {Custer_Oil_Thumb, Tablet_Thumb}) kitchen::Glide_In(thumb, 0, {-1000, 0});
                After(1.1f, &MassageOilMaking2_View2::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag({131, 252}, kBowlHint);
            },
        .drop_hint = [this] { Hint_Tap(kBowlTap); },
        .began =
            [this] {
                if (!Touched(Net_Thumb) || Net_Thumb->getNumberOfRunningActions() > 0 || Net_Thumb->getTag() != -1)
                    return;
                Click_Common_Action(Net_Thumb, "MOMV_Net_Thumb.png", Touch_Point);
                Active_Tool->setAnchorPoint({0.9f, 0.3f});
            },
        .moved = [this] { Net_Action(); },
        .home = Net_Thumb,
    };
}

void MassageOilMaking2_View2::Net_Action() {
    if (Net_Thumb->getTag() != -1 || !Square_From_Centre(Active_Tool, 50, {-30, 0}).intersectsRect(kNetOpening)) return;
    Reset_Began();
    Tool_Sound_Id = Play_Sound("Tool_Exit.mp3");
    Active_Tool->setVisible(false);
    Net_Thumb->setTag(1);
    Bowl_Net->setVisible(true);
    Tool_Done_Particle(kBowlPraise);
    After(0.5f, &MassageOilMaking2_View2::Tool_Entry_Exit);
}

// The pan: it comes in, is taken up itself, tips over the bowl and the green oil streams through the
// net.

Activity_Frame::Step MassageOilMaking2_View2::Pan_Step() {
    Step pour = Pan_Pour_Step({.pan = Pan_Back,
                               .panMixture = Pan_Mixture,
                               .bowlMixture = Bowl_Green_Mixture,
                               .flow = Pan_Flow,
                               .opening = kBowlOpening,
                               .rest = {115, 626},
                               .tipped = {147, 810},
                               .hintFrom = {144, 656},
                               .hintTo = kBowlHint,
                               .tap = kBowlTap,
                               .praise = kBowlPraise,
                               .putSound = true});
    pour.enter = [this] {
        Pan_Back->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }), Show::create(),
                                             EaseBackOut::create(MoveBy::create(0.8f, {1000, 0}))));
        After(1.1f, &MassageOilMaking2_View2::Tool_Indication);
    };
    return pour;
}

// The castor oil: the pan leaves, the net is lifted off and carried away, and the bottle is tipped
// over the bowl.

Activity_Frame::Step MassageOilMaking2_View2::Castor_Oil_Step() {
    return {
        .enter =
            [this] {
                // From now on the bowl lies under the drops that fall into it.
                Pan_Back->runAction(Sequence::create(Show::create(), EaseBackIn::create(MoveBy::create(1, {-1000, 0})),
                                                     CallFunc::create([this] { Big_Bowl->setLocalZOrder(1); })));
                Bowl_Net->runAction(Sequence::create(DelayTime::create(1.1f), MoveBy::create(0.3f, {0, 150}),
                                                     MoveBy::create(1, {1000, 0}), Hide::create()));
                After(2.5f, &MassageOilMaking2_View2::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag({382, 276}, kBowlHint);
            },
        .drop_hint = [this] { Hint_Tap(kBowlTap); },
        .began =
            [this] {
                if (!Touched(Custer_Oil_Thumb) || Custer_Oil_Thumb->getNumberOfRunningActions() > 0 ||
                    Custer_Oil_Thumb->getTag() != -1)
                    return;
                Click_Common_Action(Custer_Oil_Thumb, "MOMV_Use_Custer_Oil_1.png", Touch_Point);
                Active_Tool->setAnchorPoint({0.5f, 0.5f});
            },
        .moved = [this] { CusterdOil_Action(); },
        .home = Custer_Oil_Thumb,
        // The hand ends just above the opening.
        .aim =
            [this] {
                return Aim_Tool_Centre({kBowlOpening.midX(), kBowlOpening.midY()});
            },
    };
}

void MassageOilMaking2_View2::CusterdOil_Action() {
    if (Bowl_Custer_Mixture->getTag() != -1 || !kitchen::Drop_Box(Active_Tool).intersectsRect(kBowlOpening)) return;
    Reset_Began();
    Custer_Oil_Thumb->setTag(1);
    Bowl_Custer_Mixture->setTag(1);
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    auto* pour = CallFunc::create([this] {
        Custer_Drop_Particle->resetSystem();
        Active_Tool->setTexture("MOMV_Use_Custer_Oil_2.png");
        Bowl_Custer_Mixture->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(2, 1)));
    });
    auto* upright = CallFunc::create([this] {
        Active_Tool->setTexture("MOMV_Use_Custer_Oil_1.png");
        Poured();
    });
    Active_Tool->runAction(Sequence::create(
        DelayTime::create(0.1f), Spawn::create(MoveTo::create(0.5f, {391, 681}), RotateTo::create(0.5f, -90)), pour,
        DelayTime::create(2.2f), CallFunc::create([this] { Custer_Drop_Particle->stopSystem(); }),
        RotateTo::create(0.5f, 0), upright));
}

// The green tablet: one is taken from the pack, which stays, and dropped into the bowl, where it
// dissolves.

Activity_Frame::Step MassageOilMaking2_View2::Tablet_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Drag({544, 259}, kBowlHint);
            },
        .drop_hint = [this] { Hint_Tap(kBowlTap); },
        .began =
            [this] {
                if (!Touched(Tablet_Thumb) || Tablet_Thumb->getNumberOfRunningActions() > 0 ||
                    Tablet_Thumb->getTag() != -1)
                    return;
                Click_Common_Action(Tablet_Thumb, "MOMV_Green_Tablet_Use.png", Touch_Point);
                Tablet_Thumb->setVisible(true);
            },
        .moved = [this] { GreenTablet_Action(); },
        .home = Tablet_Thumb,
        // The hand ends just above the opening.
        .aim =
            [this] {
                return Aim_Tool_Centre({kBowlOpening.midX(), kBowlOpening.midY()});
            },
    };
}

void MassageOilMaking2_View2::GreenTablet_Action() {
    if (Tablet_Thumb->getTag() != -1 || !Square_From_Centre(Active_Tool, 100).intersectsRect(kBowlOpening)) return;
    Reset_Began();
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    Tablet_Thumb->setTag(1);
    auto* splash = CallFunc::create([this] {
        Tablet_Drop_Particle->resetSystem();
        Tool_Sound_Id = Play_Sound("Key_Drop_IN_Water2.mp3");
    });
    auto* dissolved = CallFunc::create([this] {
        Tablet_Drop_Particle->stopSystem();
        Bowl_Tablet_Oil->runAction(ScaleTo::create(1, 1));
    });
    // It squeezes as it dissolves.
    Active_Tool->runAction(Sequence::create(JumpTo::create(0.5f, {324, 581}, 20, 1), splash,
                                            ScaleTo::create(0.5f, 0.8f, 1), dissolved, DelayTime::create(0.5f),
                                            ScaleTo::create(0.5f, 1), CallFunc::create([this] { Poured(); })));
}

void MassageOilMaking2_View2::Poured() {
    Tool_End();
    Tool_Done_Particle(kBowlPraise);
    After(0.5f, &MassageOilMaking2_View2::Tool_Entry_Exit);
}

// Everything leaves to the left, the big burst, and back to the massage.
void MassageOilMaking2_View2::Steps_Done() {
    Net_Thumb->runAction(Sequence::create(Hide::create(), EaseBackIn::create(MoveBy::create(1, {-1000, 0}))));
    for (Sprite* thumb : {Custer_Oil_Thumb, Tablet_Thumb}) kitchen::Glide_Out(thumb, 0, {-1000, 0});
    After(1.5f, &MassageOilMaking2_View2::View_Done);
}
