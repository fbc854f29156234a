// The milkshake's steps around the fruit, in the order the child plays them: the cap off the jug, the
// fruit (juice_making_view_fruit.cpp), the milk, the sugar, the cap back on, the mixer on and off.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "scenes/kitchen/juice_making_view.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

// The jug's mouth that the milk and the sugar must reach, and where the hand takes them.
const Rect kJugMouth{247, 803, 100, 50};
// The hand drags the carton or the bowl to kPourHint, and once one is held the tap hint shows at
// kPourMark. Both points lie inside kJugMouth, which spans x 247 to 347 and y 803 to 853, so
// following the hint brings the tool to the mouth.
constexpr Vec2 kPourHint{323, 845};
constexpr Vec2 kPourMark{325, 852};
constexpr Vec2 kSwitchHint{317, 620};

}  // namespace

// Runs last in init(): the knife steps, the `home` entries and Mixer_Controls() copy sprite
// pointers as they are now, so a step built before its sprite exists would keep a null one.
void Juice_Making_View::Build_Steps() {
    // Positions count from 0 and the fruit loops rely on them. Banana_Half_In goes back to 0 and
    // Strawberry_Half_In to 7, each the entry before the first step to repeat, as Tool_Entry_Exit
    // then moves on to 1 or 8. Adding or moving an entry before the strawberry halves means
    // checking both numbers.
    Steps = {Open_Jug_Step(),
             Place_Banana_Step(),
             Peel_Step(),
             Peel_To_Dish_Step(),
             Banana_Knife_Step(),
             Knife_Step(Banana_Knife, &Juice_Making_View::Knife_Move),
             Banana_Halves_Step(),
             Plate_Leaves_Step(),
             Place_Strawberry_Step(),
             Strawberry_Knife_Step(),
             Knife_Step(Strawberry_Knife, &Juice_Making_View::Knife1_Move),
             Strawberry_Halves_Step(),
             Plate_Leaves_Step(),
             Milk_Step(),
             Sugar_Step(),
             Close_Jug_Step(),
             Mixer_On_Step(Mixer_Controls()),
             Mixer_Off_Step(Mixer_Controls())};
}

// The cap comes off the jug and lands beside the mixer.

Activity_Frame::Step Juice_Making_View::Open_Jug_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Tap({323, 867});
            },
        .began =
            [this] {
                // The tap counts only once the mixer has stopped sliding in. Tag -1 means the cap
                // is still on, and Open_Jug sets it to 1, so a second tap does nothing.
                if (Touched(Mixer_Jug_Cap) && Mixer->getNumberOfRunningActions() == 0 && Mixer_Jug_Cap->getTag() == -1)
                    Open_Jug();
            },
    };
}

void Juice_Making_View::Open_Jug() {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Mixer_Jug_Cap->setTag(1);
    // The cap is two sprites: this one is a child of the mixer, while Loose_Cap belongs to the
    // scene and can leave it. They swap at the spot where the jump starts.
    Mixer_Jug_Cap->setVisible(false);
    Loose_Cap->setPosition(256, 905);
    Loose_Cap->setVisible(true);
    // The next step comes 1.7 s after the tap: 0.2 s of waiting, 1 s of jump and 0.5 s for the
    // burst.
    Loose_Cap->runAction(
        Sequence::create(DelayTime::create(0.2f), JumpTo::create(1, {215, 634}, 50, 1), CallFunc::create([this] {
                             Tool_Done_Particle({338, 772});
                             After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
                         })));
}

// The milk: the board leaves and the carton comes; tipped over the jug, it pours for 5 s.

Activity_Frame::Step Juice_Making_View::Milk_Step() {
    return {
        .enter =
            [this] {
                kitchen::Glide_Out(Chopping_Board, 0, {-1000, 0});
                // The carton starts 1.1 s later, when the board has left, and the hint waits for
                // both slides, 2.2 s in all.
                Slide_In(Milk_Thumb, 1.1f, {-1000, 0});
                After(2.2f, &Juice_Making_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag(Milk_Thumb->getPosition() + Vec2{0, 10}, kPourHint);
            },
        .drop_hint = [this] { Hint_Tap(kPourMark); },
        .began =
            [this] {
                if (!Touched(Milk_Thumb) || Milk_Thumb->getNumberOfRunningActions() > 0 || Milk_Thumb->getTag() != -1)
                    return;
                Pick_Up(Milk_Thumb, "JMV_Milk_Thumb.png");
                // The same scale as Milk_Thumb, so the carton keeps its size when taken up.
                Active_Tool->setScale(0.8f);
                // Peel_To_Dish_Step hung the tool by its top edge; with the anchor in the middle
                // the carton tips about its centre.
                Active_Tool->setAnchorPoint({0.5f, 0.5f});
            },
        .moved = [this] { Milk_Action(); },
        .home = Milk_Thumb,
    };
}

// Called on each move of the finger; the tag lets only the first arrival at the jug start the
// pouring.
void Juice_Making_View::Milk_Action() {
    if (Milk_Thumb->getTag() != -1 || !kitchen::Drop_Box(Active_Tool).intersectsRect(kJugMouth)) return;
    Reset_Began();
    Milk_Thumb->setTag(1);
    Play_Sound("Put_Sfx.mp3");
    auto* pourStart = CallFunc::create([this] {
        Milk_Pour->setVisible(true);
        Tool_Sound_Id = Play_Sound("pour_liquid.mp3", true);
        Frame_Animation_WO_SOUND(Milk_Pour, 0, 1, 2, "JMV_Milk_Frame_", -1, 0.15f);
        // The level takes 5 s to fill, as long as the delay in the sequence below; change the two
        // together.
        Milk_Level->runAction(ProgressTo::create(5, 100));
    });
    auto* pourEnd = CallFunc::create([this] {
        // The pouring sound loops, so it must be stopped by the id kept at its start.
        AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
        Milk_Pour->setVisible(false);
        Active_Tool->setVisible(true);
    });
    auto* done = CallFunc::create([this] {
        Tool_End();
        Tool_Done_Particle({317, 826});
        After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
    });
    // The carton is hidden while Milk_Pour is shown in the jug's place, and pourEnd brings it
    // back. In all 0.5 + 0.3 + 5 + 0.3 = 6.1 s.
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {410, 895}), RotateTo::create(0.3f, -65),
                                            Hide::create(), pourStart, DelayTime::create(5), pourEnd,
                                            RotateTo::create(0.3f, 0), done));
}

// The sugar: the carton leaves and the sugar bowl comes; tipped over the jug, the sugar runs out of it.

Activity_Frame::Step Juice_Making_View::Sugar_Step() {
    return {
        .enter =
            [this] {
                kitchen::Glide_Out(Milk_Thumb, 0, {1000, 0});
                Slide_In(Sugar_Thumb, 1.1f, {-1000, 0});
                After(2.2f, &Juice_Making_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Drag(Sugar_Thumb->getPosition() + Vec2{0, 10}, kPourHint);
            },
        .drop_hint = [this] { Hint_Tap(kPourMark); },
        .began =
            [this] {
                if (!Touched(Sugar_Thumb) || Sugar_Thumb->getNumberOfRunningActions() > 0 ||
                    Sugar_Thumb->getTag() != -1)
                    return;
                Pick_Up(Sugar_Thumb, "JMV_Sugar_Bowel_Back.png");
                // Must follow Pick_Up, which hides both sprites for every other thumb.
                Held_Sugar->setVisible(true);
                Held_Sugar_Front->setVisible(true);
            },
        .moved = [this] { Sugar_Action(); },
        .home = Sugar_Thumb,
    };
}

void Juice_Making_View::Sugar_Action() {
    if (Sugar_Thumb->getTag() != -1 || !kitchen::Drop_Box(Active_Tool).intersectsRect(kJugMouth)) return;
    Reset_Began();
    Sugar_Thumb->setTag(1);
    Play_Sound("Put_Sfx.mp3");
    auto* sugarStart = CallFunc::create([this] {
        Sugar_Particle->resetSystem();
        Tool_Sound_Id = Play_Sound("maker_pouring_sugar 2.mp3");
        // The sugar shrinks in the bowl while it fades in in the jug, both over 1.5 s; the
        // particles stop just after, at 1.6 s.
        Held_Sugar->runAction(ScaleTo::create(1.5f, 0));
        Jug_Sugar->runAction(FadeIn::create(1.5f));
    });
    auto* sugarStop = CallFunc::create([this] { Sugar_Particle->stopSystem(); });
    auto* done = CallFunc::create([this] {
        Sugar_Thumb->setTexture("JMV_Sugar_Thumb1.png");
        Tool_End();
        Tool_Done_Particle({317, 826});
        After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
    });
    // Unlike the carton, the bowl stays in view while it pours, since its sugar is seen running
    // out.
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {462, 884}), RotateTo::create(0.3f, -65), sugarStart,
                                            DelayTime::create(1.6f), sugarStop, RotateTo::create(0.3f, 0), done));
}

// The cap back on the jug, once the sugar bowl has gone.

Activity_Frame::Step Juice_Making_View::Close_Jug_Step() {
    return {
        .enter =
            [this] {
                kitchen::Glide_Out(Sugar_Thumb, 0, {1000, 0});
                After(1.1f, &Juice_Making_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                // Read when the hint is shown, after the cap has landed: from {215, 634} the hand
                // points at {215, 644}.
                Hint_Tap(Loose_Cap->getPosition() + Vec2{0, 10});
            },
        .began =
            [this] {
                // Open_Jug tags only the jug's own cap, so the loose one still has -1 here. Taps
                // wait until the sugar bowl has gone.
                if (Touched(Loose_Cap) && Sugar_Thumb->getNumberOfRunningActions() == 0 && Loose_Cap->getTag() == -1 &&
                    Loose_Cap->isVisible())
                    Close_Jug();
            },
    };
}

void Juice_Making_View::Close_Jug() {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Loose_Cap->setTag(1);
    // Open_Jug in reverse: the loose cap jumps back to where it took off, and only then does the
    // jug's own cap replace it.
    Loose_Cap->runAction(
        Sequence::create(JumpTo::create(1, {256, 905}, 20, 1), Hide::create(), CallFunc::create([this] {
                             Mixer_Jug_Cap->setVisible(true);
                             Tool_Done_Particle({317, 826});
                             After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
                         })));
}

// The mixer, on and, 5 s later at the soonest, off: the milkshake is done.
Kitchen_View::Mixer_Parts Juice_Making_View::Mixer_Controls() {
    // Called once for each mixer step. Both results point to the same Mixer_Sound_Id, so an id
    // written through one can be read through the other.
    Mixer_Parts parts{.mixer = Mixer,
                      .button = Mixer_Switch,
                      .light = Mixer_Light,
                      .mixing = Mixing_Anim,
                      .prefix = "JMV_",
                      .low = 0.75f,
                      .high = 0.8f,
                      .frames = 2,
                      .blending = {Milk_Level, Jug_Sugar},
                      .hint = kSwitchHint,
                      .praise = {338, 772},
                      .settle = {0, -20},
                      .hum = &Mixer_Sound_Id};
    // Adds the 2 x 2 halves of both fruits, 8 sprites, to the milk and the sugar: 10 entries in
    // `blending`.
    for (auto* halves : {&Jug_Banana_Half, &Jug_Strawberry_Half}) {
        for (auto& fruit : *halves) parts.blending.insert(parts.blending.end(), std::begin(fruit), std::end(fruit));
    }
    return parts;
}

// The big burst, and the serving scene takes over.
void Juice_Making_View::Steps_Done() { After(0.5f, &Juice_Making_View::View_Done); }
