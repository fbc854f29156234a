// The egg custard's steps, one block each, in the order the child plays them: egg, water, salt and
// spoon into the bowl, the stirring, the oven (door, bowl in, door, on, off, door, bowl out) and the
// fan (on, off).
#include <algorithm>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "scenes/kitchen/eggcusted_view.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

void Eggcusted_View::Build_Steps() {
    Steps = {Egg_Step(),         Water_Step(),    Salt_Step(),       Spoon_Step(),   Stir_Step(),
             Door_Open_Step(),   Bowl_In_Step(),  Door_Close_Step(), Oven_On_Step(), Oven_Off_Step(),
             Door_Reopen_Step(), Hot_Bowl_Step(), Fan_On_Step(),     Fan_Off_Step()};
}

// What the four thumbs from the plate share: the hand drags from just above the thumb to the bowl and
// taps the bowl once it is held; a touch on the thumb takes it up as its use image, held at `anchor`;
// every move of it asks `action` whether it has reached the bowl; a release sends it back to the plate.
Activity_Frame::Step Eggcusted_View::Thumb_Step(const Thumb& t) {
    return {
        .pick_hint =
            [this, t] {
                Hint_Drag(t.thumb->getPosition() + Vec2{0, t.hintRise}, Bowl_Point() + Vec2{0, 50});
            },
        .drop_hint =
            [this] {
                Hint_Tap(Bowl_Point() + Vec2{0, 50});
            },
        .began =
            [this, t] {
                if (!Thumb_Touched(t.thumb, t.evenSliding)) return;
                Pick_Up(t.thumb, t.useImage);
                Active_Tool->setAnchorPoint(t.anchor);
            },
        .moved = [this, t] { (this->*t.action)(); },
        .home = t.thumb,
    };
}

// The plate's next thumb: the one before goes, this one slides in and is shown to the child.
void Eggcusted_View::Next_Thumb_In(Sprite* before, Sprite* thumb) {
    kitchen::Glide_Out(before, 0, {1000, 0});
    Slide_In(thumb, 1.1f, {-1000, 0});
    After(2.1f, &Eggcusted_View::Tool_Indication);
}

bool Eggcusted_View::Lands_In_Bowl(Sprite* thumb, Vec2 corner, float height) {
    if (thumb->getTag() != -1 || !Meets_Bowl(corner, height)) return false;
    Reset_Began();
    thumb->setTag(1);
    return true;
}

// The egg: the plate brings it; cracked over the bowl, it falls in.

Activity_Frame::Step Eggcusted_View::Egg_Step() {
    Step step = Thumb_Step({Egg_Thumb, 50, "EGV_Use_Egg_Fram_1.png", {0.5f, 0.5f}, &Eggcusted_View::Egg_Action});
    step.enter = [this] {
        Slide_In(Plate, 0, {-1000, 0});
        kitchen::Glide_In(Egg_Thumb, 0, {-1000, 0});
        After(1.1f, &Eggcusted_View::Tool_Indication);
    };
    // The hand taps the bowl's middle, a point right of where the egg counts as over it: aim at the
    // middle of the bowl's opening instead.
    step.aim = [this] { return Aim_Tool_Centre({261, 629}); };
    return step;
}

void Eggcusted_View::Egg_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    if (!Lands_In_Bowl(Egg_Thumb, {tool.midX(), tool.midY()}, 100)) return;
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    Active_Tool->setPosition(301, 614);
    Active_Tool->runAction(Sequence::create(JumpBy::create(1, {0, 0}, 15, 2), CallFunc::create([this] {
                                                Active_Tool->setTexture("EGV_Use_Egg_Fram_2.png");
                                            })));
    Active_Tool->runAction(Sequence::create(
        DelayTime::create(1.1f), MoveBy::create(1, {0, 85}), CallFunc::create([this] {
            Tool_Sound_Id = Play_Sound("add_egg.mp3");
            Active_Tool->setTexture("EGV_Use_Egg_Fram_3.png");
        }),
        DelayTime::create(0.2f), CallFunc::create([this] { Active_Tool->setTexture("EGV_Use_Egg_Fram_4.png"); }),
        DelayTime::create(0.2f), CallFunc::create([this] {
            Active_Tool->setTexture("EGV_Use_Egg_Fram_5.png");
            Bowl_Egg->setVisible(true);
            Active_Tool->setVisible(false);
            Bowl_Praise({312, 606});
        })));
}

// The water: the jug tips over the bowl and the water rises in it.

Activity_Frame::Step Eggcusted_View::Water_Step() {
    Step step =
        Thumb_Step({Water_Jug_Thumb, 50, "EGV_Water_Jug_Use.png", {0.9f, 0.5f}, &Eggcusted_View::Waterjug_Action});
    step.enter = [this] { Next_Thumb_In(Plate, Water_Jug_Thumb); };
    return step;
}

void Eggcusted_View::Waterjug_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    if (!Lands_In_Bowl(Water_Jug_Thumb, {tool.minX(), tool.minY()}, 70)) return;
    auto* pour = CallFunc::create([this] {
        Pouring_Jug->setVisible(true);
        Tool_Sound_Id = Play_Sound("pour_liquid.mp3", true);
        Frame_Animation_WO_SOUND(Pouring_Jug, 0, 1, 2, "EGV_WaterJug_Frame_", -1, 0.15f);
        Bowl_Water->runAction(ScaleTo::create(2, 1));
        Bowl_Water_Front->runAction(ScaleTo::create(2, 1));
    });
    auto* poured = CallFunc::create([this] {
        AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
        Pouring_Jug->setVisible(false);
        Pouring_Jug->stopAllActions();
        Active_Tool->setVisible(true);
    });
    auto* home = CallFunc::create([this] {
        Tool_End();
        Bowl_Praise({312, 606});
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.5f, {506, 907}), RotateTo::create(0.3f, -60),
                                            Hide::create(), pour, DelayTime::create(2.1f), poured,
                                            RotateTo::create(0.3f, 0), home));
}

// The salt: the shaker is shaken five times over the bowl.

Activity_Frame::Step Eggcusted_View::Salt_Step() {
    Step step = Thumb_Step({Salt_Thumb, 50, "EGV_Salt_Use.png", {0.5f, 0.5f}, &Eggcusted_View::Salt_Action});
    step.enter = [this] { Next_Thumb_In(Water_Jug_Thumb, Salt_Thumb); };
    return step;
}

void Eggcusted_View::Salt_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    if (!Lands_In_Bowl(Salt_Thumb, {tool.minX(), tool.minY()}, 70)) return;
    auto* shake = Sequence::create(MoveBy::create(0.2f, {-20, -10}), CallFunc::create([this] { Salt_Shake(); }),
                                   MoveBy::create(0.2f, {20, 10}));
    auto* home = CallFunc::create([this] {
        Tool_End();
        Tool_Done_Particle({312, 606});
        // The shaker keeps touches away a moment longer than its flight home.
        Active_Tool->runAction(DelayTime::create(1));
    });
    Active_Tool->runAction(Sequence::create(Show::create(), MoveTo::create(0.3f, {381, 731}),
                                            RotateBy::create(0.3f, -130), Repeat::create(shake, 5),
                                            RotateBy::create(0.3f, 130), home));
    // The next step comes on its own time, whatever the shaking does.
    After(5, &Eggcusted_View::Tool_Entry_Exit);
}

void Eggcusted_View::Salt_Shake() {
    Play_Sound("shake_salt.mp3");
    Salt_Particle->resetSystem();
    for (Sprite* salt : {Bowl_Salt, Bowl_Salt_Front}) {
        salt->stopAllActions();
        salt->runAction(FadeIn::create(2));
    }
}

// The spoon: put into the bowl for the stirring. It can be taken while it still slides in.

Activity_Frame::Step Eggcusted_View::Spoon_Step() {
    Step step = Thumb_Step({Spoon_Thumb, 20, "EGV_Use_Spoon.png", {0.8f, 0.7f}, &Eggcusted_View::Spoon_Action, true});
    step.enter = [this] { Next_Thumb_In(Salt_Thumb, Spoon_Thumb); };
    return step;
}

void Eggcusted_View::Spoon_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    if (!Lands_In_Bowl(Spoon_Thumb, {tool.minX(), tool.minY()}, 70)) return;
    Play_Sound("item_back_to_place.mp3");
    Bowl_Spoon->setVisible(true);
    Active_Tool->setVisible(false);
    Bowl_Praise({312, 606});
}

// The stirring: any drag moves the spoon in the bowl; every tenth of a second of it mixes a little
// more (51 times in all) and fills the bar, and the next move after that finishes it.

Activity_Frame::Step Eggcusted_View::Stir_Step() {
    return {
        .enter =
            [this] {
                Progress_Entry_Exit();
                Tool_Indication();
            },
        .pick_hint =
            [this] {
                Hint()->TowWayMove({242, 620}, {387, 620}, -180, 0, 0.5f, -1);
            },
    };
}

void Eggcusted_View::Stir(Vec2 delta) {
    if (Bowl_Spoon->getOpacity() != 255) return;
    const Vec2 at = Bowl_Spoon->getPosition() + delta;
    Bowl_Spoon->setPosition(std::clamp(at.x, 89.0f, 221.0f), std::clamp(at.y, 132.0f, 145.0f));
    if (Hint()) Hint()->HideHand();
    if (Bowl_Mixture->getNumberOfRunningActions() > 0) return;
    Play_Gated_Sound("Nail_Filer.mp3", 0.16f);
    if (Bowl_Egg->getOpacity() != 0) {
        const auto fade = [](Sprite* s, int by) {
            s->setOpacity(static_cast<std::uint8_t>(std::clamp(s->getOpacity() + by, 0, 255)));
        };
        for (Sprite* s : {Bowl_Egg, Bowl_Salt, Bowl_Salt_Front, Bowl_Water, Bowl_Water_Front}) fade(s, -5);
        for (Sprite* s : {Bowl_Mixture, Bowl_Mixture_Front}) fade(s, 5);
        Bar_Add(100.0f / 51, 0.1f);
    } else {
        Tool_Done_Particle({312, 606});
        Bowl_Spoon->setOpacity(254);
        Bowl_Spoon->setTexture("EGV_Use_Spoon.png");
        Bowl_Spoon->runAction(Sequence::create(MoveBy::create(0.2f, {0, 80}), DelayTime::create(0.2f),
                                               MoveBy::create(1, {1000, 0}), CallFunc::create([this] {
                                                   Progress_Entry_Exit();
                                                   After(0.5f, &Eggcusted_View::Tool_Entry_Exit);
                                               })));
    }
    // A tick at most every tenth of a second, however fast the finger goes.
    Bowl_Mixture->runAction(DelayTime::create(0.1f));
}

// The oven door opens: the bowl makes room and the oven slides in.

Activity_Frame::Step Eggcusted_View::Door_Open_Step() {
    return {
        .enter =
            [this] {
                Mixing_Bowl->runAction(MoveTo::create(0.5f, {503, 498}));
                Slide_In(Oven, 0.51f, {1000, 0});
                After(1.52f, &Eggcusted_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Tap({164, 594});
            },
        .began =
            [this] {
                if (!Touched(Oven_Door) || !Oven_Door->isVisible() || Oven_Door->getTag() != -1 ||
                    Oven->getNumberOfRunningActions() > 0)
                    return;
                Swing_Oven_Door(1, "EGV_Oven_OpenDoor.png");
            },
    };
}

// The oven door tapped open or shut: its sound and its picture, the door's new state in its tag, and
// the oven step's praise.
void Eggcusted_View::Swing_Oven_Door(int state, const char* image) {
    Tap_Sound();
    Oven_Door->setTag(state);
    Tool_Sound_Id = Play_Sound("Oven_Door.mp3");
    Oven_Door->setTexture(image);
    After(0.2f, &Eggcusted_View::Oven_Praise);
}

// The bowl goes into the oven.

Activity_Frame::Step Eggcusted_View::Bowl_In_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Drag(Bowl_Point() + Vec2{0, 20}, {164, 594});
            },
        .drop_hint =
            [this] {
                Hint_Tap({164, 594});
            },
        .began =
            [this] {
                if (!Touched(Mixing_Bowl) || !Mixing_Bowl->isVisible() || Mixing_Bowl->getTag() != -1) return;
                Pick_Up(Mixing_Bowl, "EGV_Ovan_Bowel_1.png");
                Active_Tool->setScale(Item_Scale);
            },
        .moved = [this] { Bowl_Action(); },
        .home = Mixing_Bowl,
    };
}

void Eggcusted_View::Bowl_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    if (Mixing_Bowl->getTag() != -1 || !Rect(tool.midX(), tool.midY(), 100, 50).intersectsRect({59, 526, 198, 131}))
        return;
    Reset_Began();
    Mixing_Bowl->setTag(1);
    Oven_Bowl->setVisible(true);
    Active_Tool->setVisible(false);
    Play_Sound("item_back_to_place.mp3");
    Bowl_Praise({157, 584});
}

// The door closes on the bowl.

Activity_Frame::Step Eggcusted_View::Door_Close_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Tap({163, 486});
            },
        .began =
            [this] {
                if (!Rect(23, 435, 234, 70).containsPoint(Touch_Point) || !Oven_Door->isVisible() ||
                    Oven_Door->getTag() != 1 || Oven->getNumberOfRunningActions() > 0)
                    return;
                Swing_Oven_Door(2, "EGV_Oven_CloseDoor.png");
            },
    };
}

// The oven on: it hums and shakes, the steam rises, and its timer fills in 4 s.

Activity_Frame::Step Eggcusted_View::Oven_On_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Tap({311, 667});
            },
        .began =
            [this] {
                if (!Touched(Oven_Switch) || !Oven_Switch->isVisible() || Oven_Switch->getTag() != -1) return;
                Tap_Sound();
                Oven_Switch->setTag(1);
                Vibrate_Switch();
                Tool_Sound_Id = Play_Sound("mixer on off.mp3");
                Oven->runAction(Repeat::create(Sequence::create(ScaleTo::create(0.2f, 0.95f), ScaleTo::create(0.2f, 1)),
                                               Node::kRepeatForever));
                Oven_Steam->setVisible(true);
                Frame_Animation_WO_SOUND(Oven_Steam, 0, 1, 5, "EGV_Bowel_Hot_Frame_", -1, 0.15f);
                Oven_Sound_Id = Play_Sound("OvenSound.mp3", true);
                Oven_Switch->setTexture("EGV_Oven_On.png");
                Oven_Timer->runAction(
                    Sequence::create(ProgressTo::create(4, 100), CallFunc::create([this] { Oven_Ready(); })));
            },
    };
}

void Eggcusted_View::Oven_Ready() {
    Play_Sound("oven_ready.mp3");
    Oven_Bowl->setTexture("EGV_Ovan_Bowel_2.png");
    Oven_Praise();
}

// The oven off: the shaking stops where it is; the steam goes on.

Activity_Frame::Step Eggcusted_View::Oven_Off_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Tap({311, 667});
            },
        .began =
            [this] {
                if (!Touched(Oven_Switch) || !Oven_Switch->isVisible() || Oven_Switch->getTag() != 1) return;
                Tap_Sound();
                Vibrate_Switch();
                Tool_Sound_Id = Play_Sound("mixer on off.mp3");
                Oven->stopAllActions();
                Oven_Switch->setTag(2);
                Oven_Switch->setTexture("EGV_Oven_Off.png");
                AudioEngine::getInstance()->stopEffect(Oven_Sound_Id);
                After(0.2f, &Eggcusted_View::Oven_Praise);
            },
    };
}

// The door opens again.

Activity_Frame::Step Eggcusted_View::Door_Reopen_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Tap({164, 594});
            },
        .began =
            [this] {
                if (!Rect(57, 527, 206, 130).containsPoint(Touch_Point) || !Oven_Door->isVisible() ||
                    Oven_Door->getTag() != 2)
                    return;
                Swing_Oven_Door(3, "EGV_Oven_OpenDoor.png");
            },
    };
}

// The hot bowl back to the table, where it steams.

Activity_Frame::Step Eggcusted_View::Hot_Bowl_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Drag({164, 594}, Bowl_Point() + Vec2{0, 20});
            },
        .drop_hint =
            [this] {
                Hint_Tap(Bowl_Point() + Vec2{0, 50});
            },
        .began =
            [this] {
                if (!Touched(Oven_Bowl) || !Oven_Bowl->isVisible() || Oven_Bowl->getTag() != -1) return;
                Oven_Steam->setVisible(false);
                Pick_Up(Oven_Bowl, "EGV_Ovan_Bowel_2.png");
                Held_Steam->setVisible(true);
                Active_Tool->setScale(Item_Scale);
            },
        .moved = [this] { Bowl_Action1(); },
        .released = [this] { Oven_Steam->runAction(Sequence::create(DelayTime::create(0.5f), Show::create())); },
        .home = Oven_Bowl,
        // The hand taps the table bowl's rim, above where the held bowl counts as over it: aim the
        // held bowl at the table bowl's middle.
        .aim = [this] { return std::optional<Vec2>(Aim_Brush_At(Mixing_Bowl, Active_Tool->getBoundingBox())); },
    };
}

void Eggcusted_View::Bowl_Action1() {
    const Rect tool = Active_Tool->getBoundingBox();
    if (Mixing_Bowl->getTag() != 1 ||
        !Rect(tool.midX(), tool.midY(), 100, 50).intersectsRect(kitchen::Centre_Square(Mixing_Bowl)))
        return;
    Reset_Began();
    Mixing_Bowl->setTag(2);
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    Bowl_Mixture->setTexture("EGV_Bowel_Mixture_2.png");
    Mixing_Bowl->setVisible(true);
    Bowl_Steam->setVisible(true);
    Active_Tool->setVisible(false);
    Frame_Animation_WO_SOUND(Bowl_Steam, 0, 1, 5, "EGV_Bowel_Hot_Frame_", -1, 0.15f);
    Play_Sound("item_back_to_place.mp3");
    Bowl_Praise(Bowl_Point() + Vec2{0, 50});
}

// The fan on: the oven leaves, the bowl comes to the middle, the fan blows the steam away in 5 s.

Activity_Frame::Step Eggcusted_View::Fan_On_Step() {
    return {
        .enter =
            [this] {
                Oven_Door->setTexture("EGV_Oven_CloseDoor.png");
                kitchen::Glide_Out(Oven, 0.5f, {-1000, 0});
                Mixing_Bowl->runAction(Sequence::create(DelayTime::create(1.51f), MoveTo::create(0.5f, {327, 510})));
                Slide_In(Fan, 2.1f, {-1000, 0});
                After(3.2f, &Eggcusted_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint_Tap({539, 780});
            },
        .began =
            [this] {
                if (!Rect(517, 744, 70, 70).containsPoint(Touch_Point) || !Fan_Switch->isVisible() ||
                    Fan_Switch->getTag() != -1 || Fan->getNumberOfRunningActions() > 0)
                    return;
                Tap_Sound();
                Vibrate_Switch();
                Tool_Sound_Id = Play_Sound("mixer on off.mp3");
                Fan_Switch->setTag(1);
                Fan_Switch->setTexture("EGV_Fan_On.png");
                Fan_Air_Particle->resetSystem();
                Fan_Sound_Id = Play_Sound("Fan_sfx.mp3", true);
                Frame_Animation_WO_SOUND(Fan_Blades, 0, 1, 3, "EGV_Fan_Frame_", -1, 0.1f);
                Bowl_Steam->runAction(Sequence::create(FadeOut::create(5), CallFunc::create([this] {
                                                           Bowl_Praise(Bowl_Point() + Vec2{0, 50});
                                                       })));
            },
    };
}

// The fan off.

Activity_Frame::Step Eggcusted_View::Fan_Off_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint_Tap({539, 780});
            },
        .began =
            [this] {
                if (!Rect(517, 744, 70, 70).containsPoint(Touch_Point) || !Fan_Switch->isVisible() ||
                    Fan_Switch->getTag() != 1 || Fan->getNumberOfRunningActions() > 0)
                    return;
                Tap_Sound();
                AudioEngine::getInstance()->stopEffect(Fan_Sound_Id);
                Vibrate_Switch();
                Fan_Air_Particle->stopSystem();
                Tool_Sound_Id = Play_Sound("mixer on off.mp3");
                Fan_Switch->setTag(2);
                Fan_Blades->stopAllActions();
                Fan_Switch->setTexture("EGV_Fan_Off.png");
                Bowl_Praise(Bowl_Point() + Vec2{0, 50});
            },
    };
}

// The fan leaves, the big burst, and the scene pops back to the feeding.
void Eggcusted_View::Steps_Done() {
    kitchen::Glide_Out(Fan, 0.5f, {1000, 0});
    After(2, &Eggcusted_View::View_Done);
}
