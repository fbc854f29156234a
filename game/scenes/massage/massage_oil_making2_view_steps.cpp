// The mixer's steps, in the order the child plays them: the cap off, the four mini-bowls into the
// jug, the cap on, the mixer on and, 5 s later at the soonest, off.
#include "engine/actions.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "scenes/massage/massage_oil_making2_view.h"
#include "services/effects.h"

using namespace engine;

namespace {

// The jug's mouth, where a held bowl's drop box must come, and the praise over the jug.
const Rect kJugMouth{243, 773, 100, 60};
constexpr Vec2 kJugPraise{338, 772};

}  // namespace

void MassageOilMaking2_View::Build_Steps() {
    // On for 5 s at the least, then off: the four ingredients blend into the oil.
    const Mixer_Parts mixer{.mixer = Mixer,
                            .button = Mixer_Switch,
                            .light = Mixer_Light,
                            .mixing = Jug_Mixing,
                            .prefix = "MOMV_",
                            .low = 0.95f,
                            .high = 1,
                            .frames = 3,
                            .blending = {Jug_Olivira, Jug_Kiwi, Jug_Leaf, Jug_GG},
                            .hint = {331, 463},
                            .praise = kJugPraise,
                            .hum = &Mixer_Sound_Id};
    Step leaf = Bowl_Step({Leaf_Thumb, Bowl_Leaf, Jug_Leaf, {85, 237}});
    // The four bowls come in together, to rest at x 78, 238, 398 and 558.
    leaf.enter = [this] {
        Slide_In(Leaf_Thumb, 0, {-1000, 0});
        for (Sprite* thumb : {Kiwi_Thumb, Olivira_Thumb, GG_Thumb}) kitchen::Glide_In(thumb, 0, {-1000, 0});
        After(1.1f, &MassageOilMaking2_View::Tool_Indication);
    };
    Steps = {
        Cap_Off_Step(),
        leaf,
        Bowl_Step({Kiwi_Thumb, Bowl_Kiwi, Jug_Kiwi, {246, 237}}),
        Bowl_Step({Olivira_Thumb, Bowl_Olivira, Jug_Olivira, {408, 237}}),
        Bowl_Step({GG_Thumb, Bowl_GG, Jug_GG, {562, 237}}),
        Cap_On_Step(),
        Mixer_On_Step(mixer),
        Mixer_Off_Step(mixer),
    };
}

// The mixer comes in; a tap on the cap and it jumps off the jug to land beside the mixer.

Activity_Frame::Step MassageOilMaking2_View::Cap_Off_Step() {
    return {
        .enter =
            [this] {
                Mixer->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }), Show::create(),
                                                  EaseBackOut::create(MoveBy::create(1, {-1000, 0}))));
                After(1.1f, &MassageOilMaking2_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Tap({333, 836});
            },
        .began =
            [this] {
                if (Touched(Jug_Cap) && Mixer->getNumberOfRunningActions() == 0 && Jug_Cap->getTag() == -1) Cap_Off();
            },
    };
}

void MassageOilMaking2_View::Cap_Off() {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Jug_Cap->setTag(1);
    Jug_Cap->setVisible(false);
    Loose_Cap->setVisible(true);
    Loose_Cap->runAction(
        Sequence::create(DelayTime::create(0.2f), JumpTo::create(1, {184, 535}, 50, 1), CallFunc::create([this] {
                             Tool_Done_Particle(kJugPraise);
                             After(0.5f, &MassageOilMaking2_View::Tool_Entry_Exit);
                         })));
}

// A mini-bowl: carried by its foot over the jug's mouth, it tips and its ingredient falls into the jug.

Activity_Frame::Step MassageOilMaking2_View::Bowl_Step(const Mini_Bowl& bowl) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this, from = bowl.hintFrom] {
                Hint_Drag(from, {333, 818});
            },
        .drop_hint =
            [this] {
                Hint_Tap({329, 828});
            },
        .began =
            [this, bowl] {
                Sprite* thumb = bowl.thumb;
                if (!thumb->getBoundingBox().containsPoint(Touch_Point) || thumb->getNumberOfRunningActions() > 0 ||
                    thumb->getTag() != -1 || !thumb->isVisible())
                    return;
                Click_Common_Action(thumb, "MOMV_MiniBowel_Back.png", Touch_Point);
                for (Sprite* part : {Bowl_Kiwi, Bowl_Olivira, Bowl_GG, Bowl_Leaf, Bowl_Front}) part->setVisible(false);
                bowl.content->setVisible(true);
                Bowl_Front->setVisible(true);
            },
        .moved =
            [this, bowl] {
                if (bowl.jugLayer->getTag() == -1 && kitchen::Drop_Box(Active_Tool).intersectsRect(kJugMouth))
                    Bowl_Action(bowl);
            },
        .home = bowl.thumb,
    };
}

void MassageOilMaking2_View::Bowl_Action(const Mini_Bowl& bowl) {
    // Let go at once: lifting the finger now sends nothing back.
    Reset_Began();
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    bowl.thumb->setTag(1);
    bowl.jugLayer->setTag(1);
    auto* pour = CallFunc::create([this, bowl] {
        Tool_Sound_Id = Play_Sound("MV_Item_Drop.mp3");
        bowl.content->runAction(Sequence::create(
            Spawn::create(RotateTo::create(0.3f, 75), MoveTo::create(0.3f, {12.57f, 148.7f})), Hide::create()));
        // It settles inside the jug, 232 points down.
        bowl.jugLayer->runAction(
            Sequence::create(DelayTime::create(0.3f), Show::create(), MoveBy::create(0.5f, {0, -232})));
    });
    auto* finish = CallFunc::create([this, thumb = bowl.thumb] {
        Tool_Done_Particle(kJugPraise);
        thumb->setTexture("MOMV_MiniBowel_Blank.png");
        Tool_End();
        After(0.5f, &MassageOilMaking2_View::Tool_Entry_Exit);
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {480, 872}), RotateTo::create(0.3f, -75), pour,
                                            DelayTime::create(0.9f), RotateTo::create(0.3f, 0), finish));
}

// The bowls leave; a tap on the loose cap and it jumps back onto the jug.

Activity_Frame::Step MassageOilMaking2_View::Cap_On_Step() {
    return {
        .enter =
            [this] {
                for (Sprite* thumb : Bowl_Thumbs()) kitchen::Glide_Out(thumb, 0, {-1000, 0});
                After(1.1f, &MassageOilMaking2_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Tap({169, 626});
            },
        .began =
            [this] {
                if (Touched(Loose_Cap) && GG_Thumb->getNumberOfRunningActions() == 0 && Loose_Cap->getTag() == -1 &&
                    Loose_Cap->isVisible())
                    Cap_On();
            },
        // The hand taps above the cap where it landed: whoever plays by the hints taps the cap itself.
        .next_tap =
            [this] {
                if (GG_Thumb->getNumberOfRunningActions() > 0 || Loose_Cap->getTag() != -1)
                    return std::optional<Vec2>{};
                return std::optional<Vec2>{convertToWorldSpace(Loose_Cap->getPosition())};
            },
    };
}

void MassageOilMaking2_View::Cap_On() {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Loose_Cap->setTag(1);
    Loose_Cap->runAction(
        Sequence::create(JumpTo::create(1, {247, 899}, 20, 1), Hide::create(), CallFunc::create([this] {
                             Jug_Cap->setVisible(true);
                             Tool_Done_Particle(kJugPraise);
                             After(0.5f, &MassageOilMaking2_View::Tool_Entry_Exit);
                         })));
}

// The big burst, and the stove takes over.
void MassageOilMaking2_View::Steps_Done() { After(1, &MassageOilMaking2_View::View_Done); }
