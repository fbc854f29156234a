// The hair salon's steps, one block each, in the order the child plays them. A block gives its step's
// row (how its tools come and go, its hints, what a touch does) and the actions the row names.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/care/hair_salon.h"
#include "scenes/care/zoom_hair_salon.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

// Where the spray and the colour erase, from the held tool's anchor (the finger): at the nozzle.
constexpr Vec2 kSprayNozzle{-65, 150};
constexpr Vec2 kColourNozzle{-60, 165};

}  // namespace

void HairSalon::Build_Steps() {
    Steps = {Growth_Step(), Wash_Step(),   Dryer_Step(), Roller_Step(), Heater_Step(),
             Comb_Step(),   Colour_Step(), Pin_Step(),   Bone_Step()};
}

// What the first stages share: their tool is a thumbnail the last unlock turned white, its hint taps
// just above it, and a release sends the tool back to it.
Activity_Frame::Step HairSalon::Thumb_Step(int first, int last, std::function<void()> pick) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this] { Pick_Thumb_Hint(); },
        .began =
            [this, first, last, pick] {
                if (Thumb_Touched(first, last)) pick();
            },
        .home = first == last ? Tool_Thumb[first] : nullptr,
    };
}

// The end of the spray's and the dryer's stages: the puppy moves again, the next tool unlocks with a
// bark and praise, the tool goes back, the bar leaves and the next stage follows.
void HairSalon::Stage_Done(float nextAfter) {
    Restart_Character_Animation();
    Reset_Began();
    Unlock_Tool();
    Praise_At({285, 717});
    Tool_End();
    After(0.1f, &HairSalon::Progress_Entry_Exit);
    After(nextAfter, &HairSalon::Tool_Entry_Exit);
}

// Hair growth: the spray grows long hair wherever it passes, until it has reached the fifteen
// checkpoints on the head.

Activity_Frame::Step HairSalon::Growth_Step() {
    Step step = Thumb_Step(1, 1, [this] { Spray_Pick(); });
    step.drop_hint = [this] { Head_Sweep_Hint(); };
    step.follow = [this](Vec2 touch) {
        Paint_From = Active_Tool->getPosition();
        Active_Tool->setPosition(touch);
    };
    step.moved = [this] {
        Move_Smooth(Active_Tool->getPosition() + kSprayNozzle, Paint_From + kSprayNozzle);
        Hair_Growth_Move_Action();
    };
    step.aim = [this] { return Aim_At_Checkpoint(-1); };
    return step;
}

void HairSalon::Spray_Pick() {
    Pick_Thumb(1, "HS_Panel_Use_1.png");
    Spray_Particle->resetSystem();
    Spray_Particle->runAction(
        Repeat::create(Sequence::create(Blink::create(0.1f, 1), DelayTime::create(0.37f)), Node::kRepeatForever));
    // The picture the spray erases is taken at the first pick only.
    if (Rig.Character_Body->getTag() == -1) {
        Rig.Character_Body->setTag(1);
        Render_Visit_Call();
    }
    Tool_Sound_Id = Play_Sound("Spray.mp3", true);
    Open_Bar_Once(Tool_Thumb[1]);
}

void HairSalon::Hair_Growth_Move_Action() {
    if (Bar_Moving()) return;
    if (Sprite* checkpoint = Checkpoint_Under(-1)) {
        Hint()->HideHand();
        checkpoint->setTag(1);
        ++Growth_Count;
        Bar_Add(6.67f, 0.1f);
    }
    if (Growth_Count != kCheckpoints) return;
    Growth_Count = kCheckpoints + 1;
    // All the long hair shows, not only where the spray went.
    Hair_Texture->clear(0, 0, 0, 0);
    Stage_Done(0.2f);
}

// The hair wash: the shampoo is not held; a tap on it pushes the close-up wash over the salon, and
// the salon goes on 1.5 s after it pops, with the hair wet and dripping.

Activity_Frame::Step HairSalon::Wash_Step() {
    Step step = Thumb_Step(2, 2, [this] { Shampoo_Tool(); });
    // Not held: nothing goes back.
    step.home = nullptr;
    return step;
}

void HairSalon::Shampoo_Tool() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Scale_In_out(Tool_Thumb[2], 0, 1);
    // The push's transition switches input on again when it ends.
    Engine::current().events().setEnabled(false);
    // Paused under the wash, this sequence goes on where it stood once the wash pops.
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([] {
                                   Director::getInstance()->pushScene(Zoom_HairSalon::createScene(),
                                                                      Transition::fadeTiledBottomLeft(1));
                               }),
                               DelayTime::create(1.5f), CallFunc::create([this] { Wash_Resume(); })));
}

void HairSalon::Wash_Resume() {
    Direction = 1;
    IS_Print = true;
    if (Setting_Panel* overlay = Overlay()) overlay->Icon_Show();
    for (int k = 1; k <= kDrops; ++k) Water_Drop[k]->setVisible(true);
    Water_Shine->setOpacity(255);
    Engine::current().events().setEnabled(true);
    Unlock_Tool();
    Praise_At({285, 717});
    After(0.1f, &HairSalon::Tool_Entry_Exit);
}

// Drying: the dryer blows over the head and dries the ten drops one by one.

Activity_Frame::Step HairSalon::Dryer_Step() {
    Step step = Thumb_Step(3, 3, [this] { Dryer_Pick(); });
    step.drop_hint = [this] { Head_Sweep_Hint(); };
    step.moved = [this] { Dryer_Action(); };
    step.released = [this] { Hair_Sprite->setTexture("ZHS_Hair_Wet.png"); };
    step.aim = [this]() -> std::optional<Vec2> {
        for (int k = 1; k <= kDrops; ++k) {
            if (Water_Drop[k]->getTag() == -1) return Aim_Brush_At(Water_Drop[k], Dryer_Nozzle());
        }
        return std::nullopt;
    };
    return step;
}

void HairSalon::Dryer_Pick() {
    Pick_Thumb(3, "HS_Panel_Use_3.png");
    // The dryer shakes under the finger.
    Active_Tool->runAction(Repeat::create(Sequence::create(MoveBy::create(0.1f, {-8, 0}), MoveBy::create(0.1f, {8, 0})),
                                          Node::kRepeatForever));
    Dryer_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("hair_dryer.mp3", true);
    Open_Bar_Once(Tool_Thumb[3]);
}

// The strip of air at the dryer's nozzle, its upper-left end.
Rect HairSalon::Dryer_Nozzle() const {
    const Rect tool = Active_Tool->getBoundingBox();
    return {tool.minX() - 20, tool.maxY() - 25, 30, 25};
}

void HairSalon::Dryer_Action() {
    if (Bar_Moving()) return;
    // Over the head the hair blows; away from it, it stops on the frame it shows.
    if (Held_Meets({167, 622, 293, 200})) {
        if (!Runs_Action(Hair_Sprite)) Frame_Animation_WO_SOUND(Hair_Sprite, 0, 1, 4, "ZHS_Growth_Hair_", -1, 0.12f);
    } else {
        Hair_Sprite->stopAllActions();
    }
    const Rect nozzle = Dryer_Nozzle();
    for (int k = 1; k <= kDrops; ++k) {
        Sprite* drop = Water_Drop[k];
        if (drop->getTag() != -1 || !nozzle.intersectsRect(Box_In(this, drop))) continue;
        Hint()->HideHand();
        Bar_Add(10, 0.7f);
        if (Water_Shine->getOpacity() != 0)
            Water_Shine->setOpacity(static_cast<std::uint8_t>(Water_Shine->getOpacity() - 25));
        drop->setTag(1);
        drop->setVisible(false);
        if (++Drop_Count == kDrops) Drying_Done();
        return;
    }
}

// The last drop: the dryer is dead in the hand for 0.7 s, then it goes back and the rollers come.
void HairSalon::Drying_Done() {
    Drop_Count = kDrops + 1;
    Water_Shine->setOpacity(0);
    Tool_Busy = false;
    Water_Shine->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([this] {
                                                Hair_Sprite->setTexture("ZHS_Hair_Wet.png");
                                                Stage_Done(2);
                                            })));
}

// The rollers: six, each dropped into the first free slot on the head and rolled up by a swipe.

Activity_Frame::Step HairSalon::Roller_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this] { Pick_Thumb_Hint(); },
        .drop_hint =
            [this] {
                for (int k = 1; k <= kRollers; ++k) {
                    Sprite* slot = Roller_Slot[k];
                    if (slot->getTag() != -1) continue;
                    const Vec2 at = Layer_Point(slot);
                    if (Roller_Placed && slot->isVisible()) {
                        Hint()->OneWayMove(at, at + Vec2{0, 70}, 45, 0, 0.4f, -1);
                        return;
                    }
                    if (!Roller_Placed && !slot->isVisible()) {
                        Hint()->TapEffect(at, 0, 0.5f, -1, 180);
                        return;
                    }
                }
            },
        .began = [this] { Roller_Touch(); },
        .moved = [this] { Roller_Action(); },
        .swipe =
            [this] {
                if (Swipe_Armed) Roller_Move_Action();
            },
    };
}

// A touch on the roller waiting in its slot starts the swipe; until it is rolled up no other roller
// can be picked.
void HairSalon::Roller_Touch() {
    for (int k = 1; k <= kRollers; ++k) {
        Sprite* slot = Roller_Slot[k];
        if (Object_Touch(this, slot, Touch_Point) && slot->isVisible() && slot->getTag() == -1) {
            Swipe_Armed = true;
            Swipe_Start_Y = Touch_Point.y;
        }
    }
    if (Swipe_Armed || Roller_Placed) return;
    if (Sprite* thumb = Thumb_Touched(4, 9)) Click_Common_Action(thumb, "HS_Roller_Use_1.png", Touch_Point);
}

void HairSalon::Roller_Action() {
    for (int k = 1; k <= kRollers; ++k) {
        Sprite* slot = Roller_Slot[k];
        if (slot->isVisible() || !Held_Meets(Box_In(this, slot))) continue;
        Play_Sound("Tool_Exit.mp3");
        // The roller stays in the slot; its thumbnail stays used up.
        Active_Tool->setVisible(false);
        Reset_Began();
        slot->setVisible(true);
        Roller_Placed = true;
        Tap_Indication();
        return;
    }
}

void HairSalon::Roller_Move_Action() {
    if (Touch_Point.y - Swipe_Start_Y < 20) return;
    for (int k = 1; k <= kRollers; ++k) {
        Sprite* slot = Roller_Slot[k];
        if (!slot->isVisible() || slot->getTag() != -1) continue;
        Hint()->HideHand();
        Swipe_Armed = false;
        Roller_Placed = false;
        Play_Sound("Tool_Exit.mp3");
        slot->setTag(1);
        slot->runAction(MoveBy::create(0.1f, {0, 15}));
        slot->setTexture("HS_Roller_Use_2.png");
        Praise_At({285, 717});
        if (++Roller_Count == kRollers) {
            Hair_Sprite->setTexture("HS_Hair_Back.png");
            Tool_Entry_Exit();
        } else {
            Unlock_Tool();
            After(0.1f, &HairSalon::Tool_Indication);
        }
        return;
    }
}

// The heater: it comes down from above; a tap lowers it onto the head, a tap on its switch starts the
// five-second clock, and the hair comes out curly.

Activity_Frame::Step HairSalon::Heater_Step() {
    return {
        .enter =
            [this] {
                Heater->runAction(Sequence::create(DelayTime::create(1),
                                                   CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                                   Show::create(), EaseBackOut::create(MoveBy::create(2, {0, -1000}))));
                After(3.1f, &HairSalon::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint()->OneWayMove({321, 925}, {278, 577}, 45, 0, 0.5f, -1);
            },
        .drop_hint = [this] { Hint()->TapEffect(Layer_Point(Heater_Switch), 0, 0.5f, -1, -45); },
        .began = [this] { Heater_Touch(); },
    };
}

void HairSalon::Heater_Touch() {
    if (Heater->getBoundingBox().containsPoint(Touch_Point) && !Runs_Action(Heater) && Heater->getTag() == -1) {
        Hide_Hints();
        Play_Sound("Button_Press.mp3");
        Rig.Shut_Eyes();
        Rig.Rock_Face();
        Heater->setTag(1);
        Heater->runAction(Sequence::create(MoveBy::create(1.5f, {0, -200}), CallFunc::create([this] {
                                               Praise_At({273, 683});
                                               Mouth_Action();
                                           })));
        After(1.5f, &HairSalon::Tap_Indication);
        return;
    }
    const Vec2 onHeater = Heater->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    if (!Heater_Switch->getBoundingBox().containsPoint(onHeater) || Heater->getTag() != 1) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Heater_Particle->resetSystem();
    Heater->setTag(2);
    Heater_Switch->setTexture("HS_Heater_ON.png");
    BridgeClass::Vibrate(25);
    // The steam goes on until the alarm stops every sound; the ticking takes the tool-sound id.
    Tool_Sound_Id = Play_Sound("steam_machine.mp3", true);
    Enter_Clock();
}

void HairSalon::Enter_Clock() { Clock.Enter_Clock(); }

// At the alarm: the puppy opens its eyes and the steam stops, just before it rings.
void HairSalon::Heater_Alarm() {
    Open_Eyes_And_Settle(1);
    AudioEngine::getInstance()->stopAllEffects();
}

// Just after it rings: the heater switches off and goes up, the rollers are gone, the hair is curly.
void HairSalon::Heater_Results() {
    Heater_Particle->stopSystem();
    Heater_Switch->setTexture("HS_Heater_OFF.png");
    Hair_Sprite->setTexture("HS_Curly_Hair.png");
    for (int k = 1; k <= kRollers; ++k) Roller_Slot[k]->setVisible(false);
    Heater->runAction(Sequence::create(DelayTime::create(1), MoveBy::create(1.5f, {0, 1200}), Hide::create()));
}

void HairSalon::Clock_Done() {
    Mouth_Action();
    Praise_At({275, 703});
    Tool_Thumb[10]->setColor(kWhite);
    Tool_Entry_Exit();
}

// The comb: fifty-two strokes over the head comb the curls out into the combed hair.

Activity_Frame::Step HairSalon::Comb_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this] {
                Hint()->TapEffect(Layer_Point(Tool_Thumb[10]) + Vec2{0, 25}, 0, 0.7f, -1, 180);
            },
        .drop_hint = [this] { Head_Sweep_Hint(); },
        .began =
            [this] {
                if (Thumb_Touched(10, 10)) Comb_Pick();
            },
        .moved = [this] { Comb_Action(); },
        .released = [this] { Open_Eyes_And_Settle(0.2f); },
        .home = Tool_Thumb[10],
        .leave =
            [this] {
                Tool_Thumb[10]->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                                           EaseBackIn::create(MoveBy::create(0.5f, {300, 0})),
                                                           Hide::create()));
            },
        .aim =
            [this] {
                return std::optional<Vec2>{convertToWorldSpace({373, 640})};
            },
    };
}

void HairSalon::Comb_Pick() {
    Pick_Thumb(10, "HS_Panel_Use_10.png");
    Rig.Shut_Eyes();
    Rig.Rock_Face();
    Open_Bar_Once(Tool_Thumb[10]);
}

void HairSalon::Comb_Action() {
    if (Bar_Moving()) return;
    if (Held_Meets({160, 612, 427, 130})) {
        Hint()->HideHand();
        Play_Gated_Sound("MV_Hair_comb.mp3", 2.43f);
        if (!Comb_Particle->isActive()) Comb_Particle->resetSystem();
        if (Hair_Colour_Layer->getOpacity() != 255) {
            Hair_Colour_Layer->setOpacity(static_cast<std::uint8_t>(Hair_Colour_Layer->getOpacity() + 5));
            Hair_Sprite->setOpacity(static_cast<std::uint8_t>(Hair_Sprite->getOpacity() - 5));
        }
        Bar_Add(1.96f, 0.1f);
    }
    if (Progress_Bar->getPercentage() < 100) return;
    Hair_Colour_Layer->setOpacity(255);
    Hair_Sprite->setOpacity(0);
    Tool_End();
    Praise_At({286, 684});
    Progress_Entry_Exit();
    After(0.2f, &HairSalon::Tool_Entry_Exit);
}

// The colours: nine sprays, each erasing the colour shown so far to reveal its own, as often as the
// child likes; the Done button ends the stage.

Activity_Frame::Step HairSalon::Colour_Step() {
    return {
        .enter =
            [this] {
                for (int k = 1; k <= kColours; ++k) {
                    Sprite* thumb = Tool_Thumb[10 + k];
                    thumb->runAction(Sequence::create(DelayTime::create(0.5f + 0.24f * static_cast<float>(k - 1)),
                                                      EaseBackOut::create(ScaleTo::create(1, 1))));
                    thumb->setColor(kWhite);
                }
                After(2, &HairSalon::Tool_Indication);
            },
        .pick_hint =
            [this] {
                if (Done_Btn->isVisible()) return;
                Hint()->OneWayMove(Layer_Point(Tool_Thumb[11]) + Vec2{-5, -15}, {314, 678}, -45, 0, 0.5f, -1);
            },
        .began =
            [this] {
                if (Thumb_Touched(11, 19)) Colour_Pick(Tool_No - 10);
                Done_Touched([this] { Colour_Final(); });
            },
        .follow =
            [this](Vec2 touch) {
                Paint_From = Active_Tool->getPosition();
                Active_Tool->setPosition(touch);
            },
        .moved =
            [this] {
                Move_Smooth(Active_Tool->getPosition() + kColourNozzle, Paint_From + kColourNozzle);
                if (Held_Meets(Colour_Shown->getBoundingBox()) && Colour_Pending) {
                    Colour_Pending = false;
                    Color_Hair_Visit();
                }
                Color_Complete_Call();
            },
        // A colour that has touched the hair applies when it is let go, however little was sprayed.
        .released =
            [this] {
                if (!Colour_Pending) Clear_Texture_Call();
            },
        .aim = [this] { return Aim_At_Checkpoint(1); },
        .next_tap = [this] { return Done_Tap(); },
    };
}

void HairSalon::Colour_Pick(int k) {
    static constexpr Color3B kTable[kColours + 1] = {{},
                                                     {226, 54, 119},
                                                     {170, 0, 124},
                                                     {130, 0, 166},
                                                     {44, 60, 168},
                                                     {69, 199, 221},
                                                     {85, 230, 112},
                                                     {255, 178, 0},
                                                     {40, 40, 40},
                                                     {249, 249, 249}};
    const Color3B c = kTable[k];
    const Color4F spray{static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255, static_cast<float>(c.b) / 255, 1};
    Colour_Particle->setStartColor(spray);
    Colour_Particle->setEndColor(spray);
    Colour_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("Spray.mp3", true);
    Pick_Thumb(10 + k, "HS_Color_Use_" + std::to_string(k) + ".png");
}

// The Done tap of the colour stage: the colour picked last goes onto the puppy's own hair.
void HairSalon::Colour_Final() {
    Hair_Texture->clear(0, 0, 0, 0);
    Hair_Colour_Layer->setTexture("HS_Hair_Color_" + std::to_string(Tool_No - 10) + ".png");
    Hair_Colour_Layer->setVisible(true);
    Colour_Stamp->setVisible(false);
    Colour_Shown->setVisible(false);
}

// The pins: eleven on a scrolling panel; each tapped pin flies onto the head, the Done button ends
// the stage.

Activity_Frame::Step HairSalon::Pin_Step() {
    return {
        .enter =
            [this] {
                Pin_Scroll->setVisible(true);
                Play_Sound("PanelIn.mp3");
                Tool_Panel->runAction(
                    Sequence::create(MoveBy::create(0.5f, {0, -500}), Hide::create(), CallFunc::create([this] {
                                         for (int k = 1; k <= kColours; ++k) {
                                             Tool_Thumb[10 + k]->setScale(0);
                                             Tool_Thumb[10 + k]->setVisible(false);
                                         }
                                     })));
                After(0.5f, &HairSalon::Pin_Panel_Entry);
                After(2.5f, &HairSalon::Tool_Indication);
            },
        .pick_hint =
            [this] {
                if (Done_Btn->isVisible()) return;
                Hint()->TapEffect(Layer_Point(Pin_Button[1]), 0, 0.7f, -1, 180);
            },
        .began = [this] { Done_Touched({}); },
        .leave = [this] { Pin_Panel_Exit(); },
        .next_tap = [this] { return Done_Tap(); },
    };
}

void HairSalon::Pin_Panel_Entry() {
    Play_Sound("Tool_Exit.mp3");
    Pin_Scroll->setVisible(true);
    Pin_Panel->runAction(
        Sequence::create(Show::create(), EaseBackOut::create(MoveBy::create(0.5f, {0, 500})), CallFunc::create([] {})));
}

void HairSalon::Pin_Panel_Exit() {
    Play_Sound("Tool_Exit.mp3");
    Pin_Panel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {0, -500})),
                                          CallFunc::create([this] { Pin_Scroll->setVisible(false); }), Hide::create()));
}

void HairSalon::Pin_Thumb_Click(Ref* sender, TouchEventType type) {
    auto* pin = static_cast<Button*>(sender);
    Pin_No = pin->getTag();
    if (type != TouchEventType::Ended) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    // The pin in flight is the one tapped, whatever is touched while it flies.
    const int chosen = Pin_No;
    Sprite* flying = Add_Sprite(this, "HS_HairPin_Use_" + std::to_string(chosen) + ".png", Layer_Point(pin));
    flying->setScale(0.5f);
    Play_Sound("Tool_Exit.mp3");
    flying->runAction(
        Sequence::create(Spawn::create(ScaleTo::create(0.3f, 1), MoveTo::create(0.3f, Layer_Point(Head_Pin))),
                         CallFunc::create([this, chosen] { Pin_Landed(chosen); }), RemoveSelf::create()));
}

void HairSalon::Pin_Landed(int pin) {
    Praise_At(Layer_Point(Head_Pin));
    Head_Pin->setTexture("HS_HairPin_Use_" + std::to_string(pin) + ".png");
    Head_Pin->setVisible(true);
    // The puppy barks at most once in four seconds of pinning, and the Done tap waits as long.
    if (!Runs_Action(Pin_Panel)) {
        Pin_Panel->runAction(DelayTime::create(4));
        Mouth_Action();
    }
    if (!Done_Btn->isVisible()) {
        Done_Btn->setVisible(true);
        Scale_In_out(Done_Btn, 0, -1);
    }
}

// The bone: into the puppy's mouth; the puppy jumps and the level ends.

Activity_Frame::Step HairSalon::Bone_Step() {
    return {
        .enter =
            [this] {
                Sprite* bone = Tool_Thumb[20];
                bone->setVisible(true);
                bone->setScale(1);
                bone->setColor(kWhite);
                Tool_Panel->runAction(Sequence::create(DelayTime::create(1),
                                                       CallFunc::create([] { Play_Sound("PanelIn.mp3"); }),
                                                       Show::create(), MoveBy::create(0.5f, {0, 500})));
                After(1.6f, &HairSalon::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint()->OneWayMove(Layer_Point(Tool_Thumb[20]) + Vec2{-5, -15}, {268, 388}, -45, 0, 0.5f, -1);
            },
        .began =
            [this] {
                if (Thumb_Touched(20, 20)) Pick_Thumb(20, "HS_Panel_Use_20.png");
            },
        .moved = [this] { Bone_Action(); },
        .home = Tool_Thumb[20],
    };
}

void HairSalon::Bone_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    const Rect bite(tool.midX() - 25, tool.midY() - 25, 50, 50);
    if (!bite.intersectsRect({220, 338, 70, 70}) || Mouth_Bone->getTag() != -1) return;
    Reset_Began();
    Tool_Sound_Id = Play_Sound("Tool_Exit.mp3");
    Mouth_Bone->setTag(1);
    Return_Point = Layer_Point(Mouth_Bone);
    Active_Tool->runAction(
        Sequence::create(Spawn::create(RotateBy::create(0.5f, 360), MoveTo::create(0.5f, Return_Point)), Hide::create(),
                         CallFunc::create([this] {
                             Mouth_Bone->setVisible(true);
                             Praise_At({271, 392});
                             // It jumps while it goes on breathing.
                             Rig.Character_Body->runAction(JumpBy::create(2, {0, 0}, 70, 3));
                         })));
    Tool_Entry_Exit();
}
