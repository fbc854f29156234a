// The vet's steps, one block each, in the order the child plays them. A block gives its step's row
// (how its tools come and go, its hints, what a touch does) and the actions the row names.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "scenes/care/doctor_view.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

// The swaps of tools between steps: the shelf tools go and come by 500.
const Tool_Swap kSwap{.shelfSlide = 500};

// What the held tablets and the dog food are fed into.
constexpr Rect kMouth{240, 385, 65, 35};
// Where the loaded plucker drops a thorn, and a louse.
constexpr Rect kTray{350, 55, 205, 55};
// Lice_Action tests the plucker's tip against this rect, and the aim in Lice_Step steers to its
// centre, (199, 208.5). Both read the one constant, so moving the opening moves the drop test and
// the aim together.
constexpr Rect kBowlOpening{120, 190, 158, 37};

// The box is in the space of the node's parent, so the point has to be in that space too.
// Visibility, opacity and tag are not looked at; callers test those themselves where a hidden or
// finished node must not react.
bool Hit(const Node* node, Vec2 point) { return node->getBoundingBox().containsPoint(point); }

// Opacity down by `by`, never below 0.
void Fade_By(Node* node, int by) {
    // The sum is done in int because the opacity is a byte, which would wrap below zero: from 2
    // down by 3 gives 0, not 255. Starting at 255, steps of 3 reach 0 in exactly 85 calls and
    // steps of 5 in 51, and the bar amounts given to Stroke rest on these counts.
    const int o = node->getOpacity();
    node->setOpacity(static_cast<std::uint8_t>(o > by ? o - by : 0));
}

// The tip is 50 wide and 30 high, from the tool's left edge and upward from its middle. A tool
// with its left edge at 100 and its middle at 240 has its tip at x 100 to 150 and y 240 to 270.
// The plucker's actions and aims both use it, so the aim brings the same box to the target that
// the action tests.
Rect Tip_Box(const Rect& tool) { return {tool.minX(), tool.midY(), 50, 30}; }

}  // namespace

// The order matters beyond the story, because steps leave state for later ones. The lice are the
// ear's insects reset, the bandages look for wounds the gel has tagged, and the brush comes in
// with the toothpaste. Tags carry most of this progress: -1 means still to do.
void Doctor_View::Build_Steps() {
    Steps = {Bucket_Step(),    Thorn_Step(),      Eye_Drop_Step(), Ice_Pack_Step(), Ear_Step(),       Insect_Step(),
             Tablet_Step(),    Trimmer_Step(),    Tail_Step(),     Lice_Step(),     Gel_Step(),       Bandage_Step(),
             Mouth_Step(),     Toothpaste_Step(), Brush_Step(),    Spray_Step(),    Injection_Step(), Food_Step(),
             Unbandage_Step(), Xray_Step(),       Leg_Step(),      Bone_Step()};
    // Every pick hint gives the input back first, also where it shows nothing.
    for (Step& step : Steps) {
        // The old hint is moved into the new function before the assignment replaces it, so the
        // wrapper calls the step's own hint and not itself. Insect_Step sets no pick hint, so for
        // that step the wrapper just enables touch. Many actions turn input off and rely on the
        // next hint to turn it on again.
        step.pick_hint = [this, hint = std::move(step.pick_hint)] {
            Touch_Enable();
            if (hint) hint();
        };
    }
}

// The bucket: a tap throws it off the puppy's head.

Activity_Frame::Step Doctor_View::Bucket_Step() {
    return {
        .enter =
            [this] {
                // Input stays off during the half second before the hint, so the bucket can't be
                // tapped before the step has settled.
                Input_Off();
                After(0.5f, &Doctor_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Blink_At(Bucket->getPosition() + Vec2{-25, 0}, 180, 0.5f);
            },
        .began =
            [this] {
                // Bucket_Click sets the tag to 1, so a second tap on the bucket while it flies
                // does nothing.
                if (Hit(Bucket, Touch_Point) && Bucket->getTag() == -1 && Bucket->isVisible()) Bucket_Click();
            },
    };
}

// Runs once, from the tap in Bucket_Step. The throw takes half a second and the next step follows
// one second after the tap, so the bucket is off the screen by then.
void Doctor_View::Bucket_Click() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Input_Off();
    BridgeClass::Vibrate(35);
    Play_Sound("Tool_Exit.mp3");
    Tool_Sound_Id = Play_Sound("DogSound_2.mp3");
    // The endless bobbing has to stop first, or its small moves would go on working on the
    // position while the jump sets it.
    Bucket->stopAllActions();
    Bucket->setTag(1);
    Bucket->setTexture("DOCTRV_Bucket2.png");
    // It flies off the bottom of the screen.
    Bucket->runAction(Spawn::create(RotateBy::create(0.5f, 360), JumpTo::create(0.5f, {323.41f, -200}, 500, 1)));
    After(1, &Doctor_View::Tool_Entry_Exit);
    Happy_Mouth_Later();
}

// The plucker, for the thorns and again for the lice: it takes one at a time and stays loaded
// until it is emptied where they go. Let go while loaded, it waits at `waitsAt` with what it holds,
// and is picked up from there again.
Activity_Frame::Step Doctor_View::Plucker_Step(const std::string& loadedImage, Vec2 waitsAt) {
    // Returns the part that the thorns and the lice share; Thorn_Step and Lice_Step add how they
    // enter, what a move does and where the hints and the aim point. Plucker_Loaded decides nearly
    // everything here: whether the plucker in use or the one on the shelf is pointed at, picked up
    // and kept out.
    return {
        .pick_hint =
            [this] {
                Arrow_At((Plucker_Loaded ? Active_Tool : Plucker)->getPosition() + Vec2{0, 90});
            },
        .began =
            [this, loadedImage] {
                // The image's name is captured by copy, since the lambda runs long after
                // Plucker_Step has returned. Picking up the waiting plucker shows it loaded again,
                // with the thorn or louse it already holds.
                if (Hit(Active_Tool, Touch_Point) && Active_Tool->isVisible())
                    Pick(Active_Tool, loadedImage, 1, {0.75f, 0.4f});
                // While the plucker is loaded it can't be taken from the shelf. Without this test
                // it would appear with the empty image and still count as loaded.
                if (Hit(Plucker, Touch_Point) && Plucker->isVisible() && !Plucker_Loaded)
                    Pick(Plucker, "DOCTRV_Plucker_1.png", 1, {0.75f, 0.4f});
            },
        .released =
            [this, waitsAt] {
                // An empty plucker gets no move here; only a loaded one goes to its waiting place,
                // in step with `stays` below.
                if (Plucker_Loaded) Active_Tool->runAction(MoveTo::create(0.2f, waitsAt));
            },
        .home = Plucker,
        .stays = [this] { return Plucker_Loaded; },
        .leave = [this] { Tool_Out(Plucker, 0.2f); },
        .next_tap = [this]() -> std::optional<Vec2> {
            // There is nothing to tap until the hint is up. After that it is the plucker where it
            // can be picked up, with its layer position turned into a world position.
            if (!Hint_Shown()) return std::nullopt;
            return convertToWorldSpace((Plucker_Loaded ? Active_Tool : Plucker)->getPosition());
        },
    };
}

// The thorns: each pulled out with the plucker and laid on the tray.

Activity_Frame::Step Doctor_View::Thorn_Step() {
    // The base step has no `moved`, no `aim` and no hint for where to go with the plucker, so
    // these are filled in here before the step is returned.
    Step step = Plucker_Step("DOCTRV_Plucker_2.png", {440, 290});
    step.enter = [this] {
        Play_Sound("Tool_Exit.mp3");
        Tool_In(Hand_Plate, 0, false);
        Tool_In(Plucker, 0.5f, true);
        After(1.1f, &Doctor_View::Tool_Indication);
    };
    step.drop_hint = [this] {
        // The arrow has two stages: with a thorn in the plucker it points at the tray, otherwise
        // at the lowest-numbered thorn still in. The player is free to take another one, as
        // Plucker_Action accepts the thorns in any order.
        if (Plucker_Loaded) {
            Arrow_At(Hand_Plate->getPosition() + Vec2{-130, 110});
            return;
        }
        for (int n = 1; n <= 3; ++n) {
            if (Thorn[n]->getTag() != -1) continue;
            Arrow_At(Thorn[n]->getPosition() + Vec2{0, 90});
            return;
        }
    };
    step.moved = [this] { Plucker_Action(); };
    step.aim = [this]() -> std::optional<Vec2> {
        // Finger_For gets the tip and not the whole tool, because Plucker_Action tests the tip. A
        // loaded plucker is steered to the tray's centre, (452.5, 82.5).
        const Rect tip = Tip_Box(Held_Box());
        if (Plucker_Loaded) return Finger_For({kTray.midX(), kTray.midY()}, tip);
        for (int n = 1; n <= 3; ++n) {
            if (Thorn[n]->getTag() == -1) return Finger_For(Thorn[n]->getPosition(), tip);
        }
        return std::nullopt;
    };
    return step;
}

// Runs on every move and does one of two things. An empty plucker looks for a thorn under its tip,
// and a loaded one looks for the tray. The flag flips after each, so a thorn has to be laid down
// before the next can be pulled.
void Doctor_View::Plucker_Action() {
    const Rect tip = Tip_Box(Held_Box());
    if (!Plucker_Loaded) {
        for (int n = 1; n <= 3; ++n) {
            Sprite* thorn = Thorn[n];
            // The tag goes to 1 when a thorn is pulled, so it can't be pulled twice.
            if (!thorn->getBoundingBox().intersectsRect(tip) || thorn->getTag() != -1 || !thorn->isVisible()) continue;
            Pained_Mouth();
            BridgeClass::Vibrate(30);
            Hint()->HideArrow1();
            Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
            thorn->setVisible(false);
            thorn->setTag(1);
            Active_Tool->setTexture("DOCTRV_Plucker_2.png");
            Plucker_Loaded = true;
            // Returning after one thorn keeps the plucker to a single load, even where its tip
            // touches two thorns at once.
            Tap_Indication();
            return;
        }
        return;
    }
    // The count is raised before it is used as an index, so stopping at 3 keeps
    // Plate_Thorn[Plucked_Count] within 1 to 3.
    if (!tip.intersectsRect(kTray) || Plucked_Count >= 3) return;
    BridgeClass::Vibrate(30);
    Plucker_Loaded = false;
    ++Plucked_Count;
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    // The plate fills in the order of dropping, not by thorn number: if Thorn[3] is pulled first,
    // it is Plate_Thorn[1] that appears.
    Plate_Thorn[Plucked_Count]->setVisible(true);
    Active_Tool->setTexture("DOCTRV_Plucker_1.png");
    if (Plucked_Count == 2) Tool_Sound_Id = Play_Sound("DogSound_1.mp3");
    // The third thorn ends the step, and the return skips the hint for a next one. The happy mouth
    // comes after 0.5 seconds and the next step after 1.5.
    if (Plucked_Count == 3) {
        Tool_End();
        Tool_Done_Particle({450, 122});
        Happy_Mouth_Later();
        After(1.5f, &Doctor_View::Tool_Entry_Exit);
        return;
    }
    Tap_Indication();
}

// The eye drops: one drop in each red eye.

Activity_Frame::Step Doctor_View::Eye_Drop_Step() {
    // One bottle serves both eyes, so the step stays until both targets are tagged. Treat_Eye
    // decides whether to hint at the other eye or to go on.
    return {
        .enter = [this] { Commom_Tool_Done(Hand_Plate, Eye_Drop, kSwap); },
        .pick_hint =
            [this] {
                // The hint offers eye 1 before eye 0, but either may be treated first.
                for (int side : {1, 0}) {
                    if (Eye_Target[side]->getTag() != -1) continue;
                    Move_Hint(Eye_Drop->getPosition(), Eye_Target[side]->getPosition());
                    return;
                }
            },
        .began =
            [this] {
                if (!Hit(Eye_Drop, Touch_Point) || !Eye_Drop->isVisible() || Eye_Drop->getTag() != -1) return;
                // The eyes stay open for the drops.
                Rig.Character_Eyeblink->stopAllActions();
                // The blink may have been stopped while the closed eye was showing, so it is
                // hidden as well; otherwise the eye could stay shut over the target.
                Rig.Character_Eyeblink->setVisible(false);
                Pick(Eye_Drop, "DOCTRV_EyeDrop.png", 1, {0.5f, 0.5f});
            },
        .moved = [this] { EyeDrop_Action(); },
        .home = Eye_Drop,
        .leave =
            [this] {
                // The blink comes back when the step is left, not when the bottle is let go, so
                // the eyes stay open between the two drops.
                Happy_Mouth_Later();
                Restart_Blink();
            },
    };
}

// The drop box starts at the bottle's centre and reaches as far again to the right as the centre
// lies from the left edge of the room.
void Doctor_View::EyeDrop_Action() {
    // With the bottle's centre at x 250 the drop box runs from 250 to 500, past the eye at 209 and
    // over the one at 345. With the centre at 180 it runs from 180 to 360 and can reach both; the
    // loop then treats eye 0 and returns, so one bottle never drops into two eyes at once.
    const Rect held = Held_Box();
    const Rect drop{held.midX(), held.midY(), held.midX(), 70};
    for (int side = 0; side < 2; ++side) {
        if (Eye_Target[side]->getTag() == -1 && Eye_Target[side]->getBoundingBox().intersectsRect(drop)) {
            Treat_Eye(side);
            return;
        }
    }
}

// Plays the whole treatment of one eye without the player. The bottle tips for 0.2 seconds and is
// squeezed for 0.4, then the drop falls, and the bottle turns upright and ends its use 1.9 seconds
// after the start. The eye clears at 1.6 seconds, when the drop has faded.
void Doctor_View::Treat_Eye(int side) {
    const Vec2 bottleAt[2] = {{308.05f, 628.58f}, {457.39f, 621.76f}};
    const Vec2 dropFrom[2] = {{215.04f, 591.89f}, {361.81f, 585.92f}};
    const Vec2 dropFalls[2] = {{0, -30}, {-7, -30}};
    Pained_Mouth();
    Reset_Began();
    // Tagged at once and not when the drop lands, so further moves during the animation can't
    // treat the same eye again.
    Eye_Target[side]->setTag(1);
    Active_Tool->setPosition(bottleAt[side]);
    // The two vectors are copied into the function, since the tables are locals and are gone by
    // the time the action runs.
    auto drop = CallFunc::create([this, side, from = dropFrom[side], falls = dropFalls[side]] {
        Tool_Sound_Id = Play_Sound("Drop.mp3");
        Falling_Drop->setPosition(from);
        Falling_Drop->setOpacity(255);
        Falling_Drop->runAction(Sequence::create(MoveBy::create(0.5f, falls), FadeOut::create(0.5f),
                                                 CallFunc::create([this, side] { Red_Eye[side]->setVisible(false); })));
    });
    auto back = CallFunc::create([this] {
        Tool_End();
        // Both tags are checked rather than a count, so the order of the eyes doesn't matter.
        // After the first eye the hint for the other one follows; after the second the next step
        // does.
        if (Eye_Target[0]->getTag() == 1 && Eye_Target[1]->getTag() == 1) {
            Tool_Done_Particle({270, 515});
            After(0.55f, &Doctor_View::Tool_Entry_Exit);
        } else {
            After(0.55f, &Doctor_View::Tool_Indication);
        }
    });
    // The wait of 1.1 seconds covers the drop's fall and fade, 0.5 each, which run on another
    // node. Shortening it would put the bottle away while the drop is still on its way.
    Active_Tool->runAction(Sequence::create(RotateTo::create(0.2f, -105), ScaleTo::create(0.2f, 0.9f, 1),
                                            ScaleTo::create(0.2f, 1), drop, DelayTime::create(1.1f),
                                            RotateTo::create(0.2f, 0), back));
}

// The ice pack, rubbed over the swelling until the bar is full.

Activity_Frame::Step Doctor_View::Ice_Pack_Step() {
    // The player may put the pack down and take it up again, as both the swelling's opacity and
    // the bar keep what was reached. The bar and the pack leave with the step.
    return {
        .enter = [this] { Commom_Tool_Done(Eye_Drop, Ice_Pack, kSwap); },
        .pick_hint = [this] { Move_Hint(Ice_Pack->getPosition(), Swelling->getPosition()); },
        .began =
            [this] {
                if (!Hit(Ice_Pack, Touch_Point) || !Ice_Pack->isVisible()) return;
                Pick(Ice_Pack, "DCTORV_IcePack.png", 1, {0.5f, 1});
                Open_Bar_Once(Ice_Pack);
            },
        .moved = [this] { Ice_Pack_Action(); },
        .home = Ice_Pack,
        .leave =
            [this] {
                Progress_Entry_Exit();
                Tool_Out(Ice_Pack, 0.2f);
            },
    };
}

// Each move that touches the swelling counts as one stroke, which fades it by 3 and adds 100/85 to
// the bar. From 255 that is 85 strokes, so the swelling is gone just as the bar is full. Changing
// either number means changing the other.
void Doctor_View::Ice_Pack_Action() {
    // Strokes don't count while the bar is still moving, so no progress is made before it is in
    // place.
    if (Bar_Moving()) return;
    // The strip along the bottom of the pack that touches the skin.
    const Rect held = Held_Box();
    const Rect cold{held.minX(), held.minY(), 100, 10};
    if (cold.intersectsRect(Swelling->getBoundingBox()) && Swelling->getTag() == -1 && Swelling->getOpacity() > 0) {
        Pained_Mouth();
        Fade_By(Swelling, 3);
        Stroke(Ice_Particle, 100.0f / 85, "Mask.mp3", 0.2f);
        if (Swelling->getOpacity() == 0) {
            // The tag ends the rubbing of this spot, and the burst comes once, on the stroke that
            // brings the opacity to 0.
            Swelling->setTag(1);
            Burst(Swelling->getPosition());
        }
    }
    if (!Bar_Full()) return;
    Happy_Mouth_Later();
    Appriciation();
    // Input goes off and the tool is put away as soon as the bar is full. This check runs on each
    // move, so a move let through after that would schedule the next step again.
    Input_Off();
    Tool_End();
    After(1, &Doctor_View::Tool_Entry_Exit);
}

// The ear: a tap opens it close up, with the insects in it.

Activity_Frame::Step Doctor_View::Ear_Step() {
    // The hint blinks at (464, 520), inside the rect that takes the tap: x 430 to 495 and y 463 to
    // 593. The rect is fixed in the layer and does not follow the ear sprite.
    return {
        .enter = [this] { After(1, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At({464, 520}, 180, 0.5f);
            },
        .began =
            [this] {
                if (Rect(430, 463, 65, 130).containsPoint(Touch_Point)) Ear_Popup();
            },
    };
}

// No image name is given to the popup here, unlike for the tail and the mouth. The insects wait
// half a second for it to open, and the next step starts half a second after they appear.
void Doctor_View::Ear_Popup() {
    Open_Popup(std::nullopt, "DogSound_2.mp3");
    Later(0.5f, [this] {
        // Each insect wiggles in its own way.
        const auto turn = [](float a, float b) {
            return Sequence::create(RotateTo::create(0.5f, a), RotateTo::create(0.5f, b));
        };
        const auto squash = [](float ax, float ay, float bx, float by) {
            return Sequence::create(ScaleTo::create(0.5f, ax, ay), ScaleTo::create(0.5f, bx, by));
        };
        // Entry 0 is a filler, as the insects count from 1. Some pairs move in opposite phase,
        // such as 1 and 4, which turn 5 to -5 and -5 to 5, so they don't sway together.
        Action* wiggles[7] = {nullptr,
                              turn(5, -5),
                              squash(0.95f, 1.1f, 1, 1.05f),
                              squash(1, 1.05f, 0.95f, 1.1f),
                              turn(-5, 5),
                              squash(1, 1, 0.9f, 0.9f),
                              squash(0.9f, 0.9f, 1, 1)};
        for (int n = 1; n <= 6; ++n) {
            // Full opacity does more than show the insect: Insect_Step takes taps only on insects
            // at 255.
            Insect[n]->setOpacity(255);
            Insect[n]->runAction(Repeat::create(wiggles[n], Node::kRepeatForever));
        }
        After(0.5f, &Doctor_View::Tool_Entry_Exit);
    });
}

// The insects: each tapped dead; the sixth closes the ear.

Activity_Frame::Step Doctor_View::Insect_Step() {
    return {
        .enter = [this] { After(0, &Doctor_View::Tool_Indication); },
        .began =
            [this] {
                for (int n = 1; n <= 6; ++n) {
                    // The return after the first match means one tap kills one insect, also where
                    // two overlap.
                    if (Hit(Insect[n], Touch_Point) && Insect[n]->getOpacity() == 255 && Insect[n]->getTag() == -1) {
                        Insect_Click(n);
                        return;
                    }
                }
            },
        .next_tap = [this]() -> std::optional<Vec2> {
            for (int n = 1; n <= 6; ++n) {
                // Uses the same opacity and tag tests as the tap, so an insect that is already
                // dead is never proposed, even while its picture is still fading.
                if (Insect[n]->getOpacity() == 255 && Insect[n]->getTag() == -1)
                    return convertToWorldSpace(Insect[n]->getPosition());
            }
            return std::nullopt;
        },
    };
}

// Counts the kill, freezes the insect, shows it dead for 0.25 seconds and fades it in 0.5. The
// sixth kill also closes the ear and moves on.
void Doctor_View::Insect_Click(int n) {
    ++Insect_Count;
    Block_Input(0.3f);
    Play_Sound("Kill_Insect.mp3");
    Sprite* insect = Insect[n];
    // The wiggle repeats forever and on some insects changes the scale, so it has to stop before
    // the scale is set.
    insect->stopAllActions();
    insect->setScale(1.25f);
    insect->setTexture("DOCTRV_Insects_" + std::to_string(n) + "_Dead.png");
    insect->runAction(Sequence::create(DelayTime::create(0.25f),
                                       Spawn::create(ScaleTo::create(0.5f, 1.25f), FadeTo::create(0.5f, 0))));
    // For the first 0.25 seconds the dead insect is still at full opacity, so it is the tag that
    // keeps a second tap from counting it twice.
    insect->setTag(1);
    if (Insect_Count != 6) return;
    // The last insect takes 0.25 + 0.5 = 0.75 seconds to disappear, and the popup gets the same
    // 0.75. The dimmer and the next step follow at half-second distances, 1.25 and 1.75.
    Close_Popup(0.75f);
    Drop_Dimmer(1.25f);
    After(1.75f, &Doctor_View::Tool_Entry_Exit);
}

// The tablets: five fed to the puppy from the tray, one at a time.

Activity_Frame::Step Doctor_View::Tablet_Step() {
    // There is no single tool here but five, and Tablet_Index remembers which one is in the hand
    // so that Tablet_Action can tag it.
    return {
        .enter =
            [this] {
                Play_Sound("Tool_Exit.mp3");
                // The pulled thorns were shown on this plate, so they are hidden before it comes
                // back with the tablets.
                for (int n = 1; n <= 3; ++n) Plate_Thorn[n]->setVisible(false);
                for (int n = 1; n <= 5; ++n) Tool_In(Tablet[n], 0, false);
                // The tray comes back from where the eye drop's swap left it, now with the tablets.
                Tool_In(Hand_Plate, 0, false);
                After(0.55f, &Doctor_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                for (int n = 1; n <= 5; ++n) {
                    if (Tablet[n]->getTag() != -1) continue;
                    Move_Hint(Tablet[n]->getPosition(), {272, 480});
                    return;
                }
            },
        .began =
            [this] {
                // Any tablet may be taken, whatever the hint points at. The loop stops at the
                // first one under the finger, so overlapping tablets are picked one at a time.
                for (int n = 1; n <= 5; ++n) {
                    if (!Hit(Tablet[n], Touch_Point) || !Tablet[n]->isVisible()) continue;
                    Tablet_Index = n;
                    Pick(Tablet[n], "DOCTRV_TabletUse_" + std::to_string(n) + ".png", 1, {0.5f, 0});
                    return;
                }
            },
        .follow =
            [this](Vec2 touch) {
                // The tablet is carried 55 above the finger, which keeps it in view. The test in
                // Tablet_Action uses the tablet's box, not the touch, so this offset decides where
                // the finger has to go.
                Active_Tool->setPosition(touch + Vec2{0, 55});
            },
        .moved = [this] { Tablet_Action(); },
        // The hand stops above the mouth; the tablet has to go into it.
        .aim =
            [this] {
                return std::optional<Vec2>(Finger_For({kMouth.midX(), kMouth.midY()}, Held_Box()));
            },
    };
}

// What is fed goes into the mouth spinning and is gone.
void Doctor_View::Swallow_Held() {
    // The held piece jumps to (272, 400), close to the centre of kMouth at (272.5, 402.5),
    // wherever in the rect it was caught. It has shrunk to nothing after 0.3 seconds and is then
    // hidden.
    Active_Tool->setPosition(272, 400);
    Active_Tool->runAction(
        Sequence::create(Spawn::create(RotateBy::create(0.3f, 360), ScaleTo::create(0.3f, 0)), Hide::create()));
}

void Doctor_View::Tablet_Action() {
    Sprite* tablet = Tablet[Tablet_Index];
    // The tag is set on the first contact, so later moves over the mouth can't feed the same
    // tablet again.
    if (!Held_Box().intersectsRect(kMouth) || tablet->getTag() != -1) return;
    Input_Off();
    BridgeClass::Vibrate(25);
    tablet->setTag(1);
    Chew();
    Play_Sound("eating_1.mp3");
    Swallow_Held();
    Reset_Began();
    ++Tablet_Count;
    // Praise comes at the third and the fifth tablet. After tablets 1 to 4 the next hint follows
    // in half a second and gives input back; the fifth leads on to the next step.
    if (Tablet_Count == 3 || Tablet_Count == 5) Appriciation();
    if (Tablet_Count == 5) {
        Happy_Mouth_Later();
        Burst({272, 403});
        After(1.5f, &Doctor_View::Tool_Entry_Exit);
    } else {
        After(0.5f, &Doctor_View::Tool_Indication);
    }
}

// The trimmer: the shaggy hair on the face, then on the body, until the bar is full.

Activity_Frame::Step Doctor_View::Trimmer_Step() {
    // One bar covers both patches of hair. The face comes first in the hint, in the aim and in
    // Hair_Left, so all three agree on what is next when both are left.
    return {
        .enter = [this] { Commom_Tool_Done(Hand_Plate, Trimmer, kSwap); },
        .pick_hint =
            [this] {
                for (Sprite* hair : {Face_Hair, Body_Hair}) {
                    if (hair->getTag() != -1) continue;
                    Move_Hint(Trimmer->getPosition(), hair->getPosition());
                    return;
                }
            },
        .began =
            [this] {
                if (!Hit(Trimmer, Touch_Point) || !Trimmer->isVisible()) return;
                Pick(Trimmer, "DOCTRV_Trimmer.png", 1, {0.5f, 0.5f});
                Open_Bar_Once(Trimmer);
            },
        .moved = [this] { Trimmer_Action(); },
        .home = Trimmer,
        .leave =
            [this] {
                Progress_Entry_Exit();
                Tool_Out(Trimmer, 0.2f);
            },
        // The hint stays on the face; the body's hair is trimmed once the face is.
        .aim = [this]() -> std::optional<Vec2> {
            for (Sprite* hair : {Face_Hair, Body_Hair}) {
                if (hair->getTag() == -1) {
                    // The aim goes to the centre of the box, not to the position, because the face
                    // hair is anchored at its bottom edge.
                    const Rect box = hair->getBoundingBox();
                    return Finger_For({box.midX(), box.midY()}, Held_Box());
                }
            }
            return std::nullopt;
        },
    };
}

// Returns the patch under the trimmer that still has hair, or null when there is none. Where the
// trimmer covers both, the face wins until it is tagged, so one stroke never fades two patches.
Sprite* Doctor_View::Hair_Left() const {
    const Rect held = Held_Box();
    for (Sprite* hair : {Face_Hair, Body_Hair}) {
        if (held.intersectsRect(hair->getBoundingBox()) && hair->getTag() == -1 && hair->getOpacity() > 0) return hair;
    }
    return nullptr;
}

void Doctor_View::Trimmer_Action() {
    if (Bar_Moving()) return;
    // A stroke fades one patch by 5, and 255 / 5 makes 51 strokes. Two patches give the 102 in the
    // bar's amount, so the bar fills with the last stroke on the second patch, whichever that is.
    if (Sprite* hair = Hair_Left()) {
        Pained_Mouth();
        Fade_By(hair, 5);
        // Both patches take 51 strokes each.
        Stroke(Trimmer_Particle, 100.0f / 102, "trimmer_sd.mp3", 1.75f);
        if (hair->getOpacity() == 0) {
            hair->setTag(1);
            Burst(hair->getPosition());
        }
    }
    // Reached on each move, also when no hair was under the trimmer, so it is the bar alone that
    // ends the step.
    if (!Bar_Full()) return;
    Happy_Mouth_Later();
    Face_Wiggle(true);
    Appriciation();
    Input_Off();
    Tool_End();
    After(1.5f, &Doctor_View::Tool_Entry_Exit);
}

// The tail: a tap opens it close up, with lice on it.

Activity_Frame::Step Doctor_View::Tail_Step() {
    // The hint at (464, 395) lies inside the tap rect, which covers x 440 to 506 and y 360 to 442.
    return {
        .enter = [this] { After(1, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At({464, 395}, 180, 0.5f);
            },
        .began =
            [this] {
                if (Rect(440, 360, 66, 82).containsPoint(Touch_Point)) Tail_Popup();
            },
    };
}

// Opens the puppy's own tail picture and, once it has had half a second to open, puts the lice on
// it. They have to be set up before Lice_Step starts, which happens half a second later.
void Doctor_View::Tail_Popup() {
    Open_Popup("DOCTRV_TailPopup_" + std::to_string(Character_No) + ".png", "DogSound_3.mp3");
    Later(0.5f, [this] {
        // Four of the ear's insects come back as the lice.
        const Vec2 lice[5] = {{}, {200, 370}, {347, 442}, {329, 603}, {465, 663}};
        // Each louse rocks by 5 degrees around its own heading. The third entry, 185 and 180,
        // gives an upside-down louse and the last, 90 and 95, one lying on its side.
        const float turns[5][2] = {{}, {5, -5}, {185, 180}, {-5, 5}, {90, 95}};
        for (int n = 1; n <= 4; ++n) {
            Sprite* louse = Insect[n];
            // Killing left these sprites with scale 1.25, tag 1 and opacity 0, so all three are
            // put back. With the tag left at 1, Lice_Action would pass over the louse. Insects 5
            // and 6 stay as they were, dead and invisible.
            louse->setScale(1);
            louse->setTag(-1);
            louse->setOpacity(255);
            louse->setTexture("DOCTRV_Lice.png");
            louse->setPosition(lice[n]);
            louse->runAction(Repeat::create(
                Sequence::create(RotateTo::create(0.5f, turns[n][0]), RotateTo::create(0.5f, turns[n][1])),
                Node::kRepeatForever));
        }
        After(0.5f, &Doctor_View::Tool_Entry_Exit);
    });
}

// The lice: each plucked off the tail and dropped into the fish bowl, where the fish eats it.

Activity_Frame::Step Doctor_View::Lice_Step() {
    // Replaces more of the shared step than the thorns do: it also has its own `leave`, because
    // the popup and the bowl have to go along with the plucker.
    Step step = Plucker_Step("DOCTRV_Plucker_3.png", {555, 72});
    step.enter = [this] {
        // The plucker's state is left over from the thorns, where the count ended at 3. Without
        // the reset the first louse dropped would make it 4 and finish the step.
        Plucker_Loaded = false;
        Plucked_Count = 0;
        Fish_Bowl->setVisible(true);
        Fish_Bowl->runAction(EaseBackOut::create(MoveBy::create(0.5f, {500, 0})));
        Play_Sound("Tool_Exit.mp3");
        Tool_In(Plucker, 0, false);
        After(0.55f, &Doctor_View::Tool_Indication);
    };
    step.drop_hint = [this] {
        // Loaded, the arrow stands above the bowl; empty, above the first louse still on the tail.
        if (Plucker_Loaded) {
            Arrow_At(Fish_Bowl->getPosition() + Vec2{0, 140});
            return;
        }
        for (int n = 1; n <= 4; ++n) {
            if (Insect[n]->getTag() != -1) continue;
            Arrow_At(Insect[n]->getPosition() + Vec2{0, 90});
            return;
        }
    };
    step.moved = [this] { Lice_Action(); };
    step.leave = [this] {
        Play_Sound("Tool_Exit.mp3");
        // Moves the bowl back by the same 500 it came in by, so it ends where it started, and then
        // hides it. Changing one distance without the other would leave it out of place.
        Fish_Bowl->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {-500, 0})), Hide::create()));
        // This `leave` overwrites the one from Plucker_Step, so the plucker has to be sent out
        // here again.
        Tool_Out(Plucker, 0.2f);
        Close_Popup(0.5f);
        Drop_Dimmer(1);
    };
    step.aim = [this]() -> std::optional<Vec2> {
        const Rect tip = Tip_Box(Held_Box());
        if (Plucker_Loaded) return Finger_For({kBowlOpening.midX(), kBowlOpening.midY()}, tip);
        for (int n = 1; n <= 4; ++n) {
            if (Insect[n]->getTag() == -1) return Finger_For(Insect[n]->getPosition(), tip);
        }
        return std::nullopt;
    };
    return step;
}

// Works like Plucker_Action, with the lice in place of the thorns and the bowl's opening in place
// of the tray: Plucker_Loaded picks the half to run, and one louse is carried at a time.
void Doctor_View::Lice_Action() {
    const Rect tip = Tip_Box(Held_Box());
    if (!Plucker_Loaded) {
        for (int n = 1; n <= 4; ++n) {
            Sprite* louse = Insect[n];
            if (!louse->getBoundingBox().intersectsRect(tip) || louse->getTag() != -1 || !louse->isVisible()) continue;
            BridgeClass::Vibrate(30);
            Hint()->HideArrow1();
            Tool_Sound_Id = Play_Sound("Kill_Insect.mp3");
            louse->setVisible(false);
            // The tag marks the louse as taken for the hint and the aim, which both look for the
            // first one still at -1.
            louse->setTag(1);
            Active_Tool->setTexture("DOCTRV_Plucker_3.png");
            Plucker_Loaded = true;
            Tap_Indication();
            return;
        }
        return;
    }
    // Stopping at 4 keeps the index into Bowl_Louse within 1 to 4, as the count is raised before
    // it is used.
    if (!tip.intersectsRect(kBowlOpening) || Plucked_Count >= 4) return;
    BridgeClass::Vibrate(30);
    Plucker_Loaded = false;
    ++Plucked_Count;
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    Active_Tool->setTexture("DOCTRV_Plucker_1.png");
    // The louse drops to the fish, which snaps it up.
    Bowl_Louse[Plucked_Count]->runAction(
        Sequence::create(DelayTime::create(0), Show::create(), CallFunc::create([] { Play_Sound("Trash_Object.mp3"); }),
                         MoveTo::create(0.25f, {100, 72}), ScaleTo::create(0.2f, 0), CallFunc::create([this] {
                             // The fish reacts 0.45 seconds after the drop, when the louse has
                             // moved for 0.25 and shrunk for 0.2. Its running actions are stopped
                             // first, so that two lice in quick succession don't leave two
                             // animations on the fish.
                             Fish->stopAllActions();
                             Frame_Animation_WO_SOUND(Fish, 0, 1, 2, "DOCTRV_Fish_", 3, 0.18f);
                         })));
    // The fourth louse ends the step. Waiting 1.5 seconds leaves room for the fish's snap and for
    // the short wiggle, which takes 1.5 seconds itself.
    if (Plucked_Count == 4) {
        Happy_Mouth_Later();
        Face_Wiggle(false);
        Tool_End();
        Tool_Done_Particle({195, 195});
        After(1.5f, &Doctor_View::Tool_Entry_Exit);
        return;
    }
    Tap_Indication();
}

// The gel: a dab on each of the three wounds, the tube held throughout.

Activity_Frame::Step Doctor_View::Gel_Step() {
    // The hint is scheduled from the callback given to Tool_In and not straight away, so it is
    // timed from the tube's entry.
    return {
        .enter = [this] { Tool_In(Gel, 1.5f, false, [this] { After(0.55f, &Doctor_View::Tool_Indication); }); },
        .pick_hint =
            [this] {
                for (int n = 1; n <= 3; ++n) {
                    if (Wound[n]->getTag() != -1) continue;
                    Move_Hint(Gel->getPosition(), Wound[n]->getPosition());
                    return;
                }
            },
        .began =
            [this] {
                if (Hit(Gel, Touch_Point) && Gel->isVisible()) Pick(Gel, "DOCTRV_Gel.png", 1, {0.5f, 0});
            },
        .follow =
            [this](Vec2 touch) {
                // The tube is held 25 above the finger.
                Active_Tool->setPosition(touch + Vec2{0, 25});
            },
        .moved = [this] { Gel_Action(); },
        .home = Gel,
        // The tube's tip is its left end; the hint showed only the first wound.
        .aim = [this]() -> std::optional<Vec2> {
            const Rect held = Held_Box();
            // A square of 30 centred on the middle of the left edge: with that edge at 100 and the
            // middle at 300 it covers x 100 to 130 and y 285 to 315. Gel_Action builds the same
            // square, so the two have to change together.
            const Rect tip{held.minX(), held.midY() - 15, 30, 30};
            for (int n = 1; n <= 3; ++n) {
                if (Wound[n]->getTag() == -1) return Finger_For(Wound[n]->getPosition(), tip);
            }
            return std::nullopt;
        },
    };
}

// Puts gel on at most one wound per move and leaves the tube in the hand, so the player can go
// from wound to wound in one drag. Input goes off only after the third.
void Doctor_View::Gel_Action() {
    const Rect held = Held_Box();
    const Rect tip{held.minX(), held.midY() - 15, 30, 30};
    for (int n = 1; n <= 3; ++n) {
        Sprite* wound = Wound[n];
        if (!wound->getBoundingBox().intersectsRect(tip) || wound->getTag() != -1 || !wound->isVisible()) continue;
        Pained_Mouth();
        BridgeClass::Vibrate(30);
        Hint()->HideArrow1();
        Tool_Sound_Id = Play_Sound("tubeapply.mp3");
        // The wound's own sprite turns into the gel drop. Its tag then tells how far it is, and
        // later steps search by it: -1 is bare, 1 gelled, 2 bandaged and 3 with the bandage taken
        // off again.
        wound->setTexture("DOCTRV_GelDrop.png");
        wound->setTag(1);
        ++Gel_Count;
        if (Gel_Count == 2) Tool_Sound_Id = Play_Sound("DogSound_1.mp3");
        // The count, not the wound's number, ends the step, so the wounds can be treated in any
        // order.
        if (Gel_Count == 3) {
            Happy_Mouth_Later();
            Face_Wiggle(true);
            Input_Off();
            Tool_Done_Particle({350, 332});
            Tool_End();
            After(1.5f, &Doctor_View::Tool_Entry_Exit);
        }
        return;
    }
}

// The bandages: one from the roll on each gelled wound.

Activity_Frame::Step Doctor_View::Bandage_Step() {
    // Works on wounds tagged 1, which is what Gel_Action leaves behind; with no gelled wound there
    // would be neither a hint nor anything to cover.
    return {
        .enter = [this] { Commom_Tool_Done(Gel, Bandage_Roll, kSwap); },
        .pick_hint =
            [this] {
                for (int n = 1; n <= 3; ++n) {
                    if (Wound[n]->getTag() != 1) continue;
                    Move_Hint(Bandage_Roll->getPosition(), Wound[n]->getPosition());
                    return;
                }
            },
        .began =
            [this] {
                // A bandage comes off the roll, which stays on the shelf.
                if (Hit(Bandage_Roll, Touch_Point) && Bandage_Roll->isVisible() && Bandage_Roll->getTag() == -1)
                    Pick(nullptr, "DOCTRV_Bandage.png", 1.5f, {0.5f, 0});
            },
        .follow =
            [this](Vec2 touch) {
                // The bandage is carried 55 above the finger, and Bandage_Set_Action compares its
                // whole box with the wounds.
                Active_Tool->setPosition(touch + Vec2{0, 55});
            },
        .moved = [this] { Bandage_Set_Action(); },
        .home = Bandage_Roll,
        .leave =
            [this] {
                Play_Sound("Tool_Exit.mp3");
                Tool_Out(Bandage_Roll, 0);
            },
        // The bandage hangs above the finger; it goes onto the wound.
        .aim = [this]() -> std::optional<Vec2> {
            for (int n = 1; n <= 3; ++n) {
                // Looks for 1 and not -1: a gelled wound is the one still waiting here.
                if (Wound[n]->getTag() == 1) return Finger_For(Wound[n]->getPosition(), Held_Box());
            }
            return std::nullopt;
        },
    };
}

// Every gelled wound the bandage covers in this move is bandaged.
void Doctor_View::Bandage_Set_Action() {
    const Rect held = Held_Box();
    for (int n = 1; n <= 3; ++n) {
        Sprite* wound = Wound[n];
        // The tag moves from 1 to 2 as soon as a wound is covered, so the same wound isn't counted
        // again on the next move.
        if (!wound->getBoundingBox().intersectsRect(held) || wound->getTag() != 1 || !wound->isVisible()) continue;
        Pained_Mouth();
        Block_Input(0.5f);
        BridgeClass::Vibrate(25);
        wound->setTexture("DOCTRV_Bandage.png");
        wound->setTag(2);
        // The wound's sprite now shows the bandage, so the one in the hand disappears and a new
        // one has to be taken off the roll.
        Active_Tool->setVisible(false);
        Reset_Began();
        ++Bandage_Count;
        if (Bandage_Count == 3) {
            Happy_Mouth_Later();
            Face_Wiggle(false);
            // The roll can be picked only at tag -1, so this ends the supply while the step is
            // running out its last 1.5 seconds.
            Bandage_Roll->setTag(1);
            Tool_Done_Particle({350, 332});
            After(1.5f, &Doctor_View::Tool_Entry_Exit);
        } else {
            After(0.5f, &Doctor_View::Tool_Indication);
        }
    }
}

// The mouth: a tap opens it close up, with dirty teeth and bad breath.

Activity_Frame::Step Doctor_View::Mouth_Step() {
    return {
        .enter = [this] { After(0.55f, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At({272, 414}, 180, 0.5f);
            },
        .began =
            [this] {
                // The hint's point (272, 414) is just inside the top of this rect, which covers x
                // 220 to 305 and y 365 to 420.
                if (Rect(220, 365, 85, 55).containsPoint(Touch_Point)) Mouth_Popup();
            },
    };
}

// The popup opened here stays up through the toothpaste, the brush and the spray; Spray_Step
// closes it when it leaves. The dirt and the gas grow to full size along with it.
void Doctor_View::Mouth_Popup() {
    Open_Popup("DOCTRV_MouthPopup.png", "DogSound_3.mp3");
    Teeth_Dirt->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    Green_Gas->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    // Waits out the half second in which the dirt and the gas grow before the waves start.
    Later(0.5f, [this] {
        // The bad breath wavers until it is sprayed away.
        Gas_Grid->runAction(Repeat::create(Waves::create(15, {10, 10}, 4, 15, false, true), Node::kRepeatForever));
        After(0.5f, &Doctor_View::Tool_Entry_Exit);
    });
}

// The toothpaste: squeezed onto the brush waiting on the shelf.

Activity_Frame::Step Doctor_View::Toothpaste_Step() {
    // The brush is the target here and the tool of the next step, so it comes in first and stays
    // on the shelf afterwards.
    return {
        .enter =
            [this] {
                Play_Sound("Tool_Exit.mp3");
                Tool_In(Brush, 0, false);
                Tool_In(Toothpaste, 0.5f, true);
                After(1.1f, &Doctor_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Move_Hint(Toothpaste->getPosition() + Vec2{0, 10}, Brush->getPosition() + Vec2{-150, 40});
            },
        .began =
            [this] {
                // The tag isn't tested here; ToothPaste_Action tests it before any paste comes
                // out.
                if (Hit(Toothpaste, Touch_Point) && Toothpaste->isVisible())
                    Pick(Toothpaste, "DOCTRV_Toothpaste.png", 1, {0.5f, 0.5f});
            },
        .follow =
            [this](Vec2 touch) {
                Active_Tool->setPosition(touch + Vec2{0, 55});
            },
        .moved = [this] { ToothPaste_Action(); },
        .home = Toothpaste,
    };
}

void Doctor_View::ToothPaste_Action() {
    // The nozzle, at the bottom left of the tube, meets the brush's head.
    const Rect held = Held_Box();
    const Rect nozzle{held.minX(), held.minY() + 15, 30, 30};
    // The brush's head is given as a fixed rect, x 97 to 199 and y 98 to 142, so the test holds
    // only while the brush lies at its place on the shelf. The tag lets the paste be squeezed out
    // once.
    if (!nozzle.intersectsRect({97, 98, 102, 44}) || Toothpaste->getTag() != -1) return;
    Reset_Began();
    Toothpaste->setTag(1);
    Input_Off();
    Tool_Sound_Id = Play_Sound("tubeapply.mp3");
    // The paste grows to full size in 0.5 seconds, while the tube is still on its 0.7-second way
    // along the brush.
    Paste->runAction(ScaleTo::create(0.5f, 1));
    // The tube squeezes along the brush and leaves downward.
    Active_Tool->setPosition(190, 180);
    // The tube's exit takes 0.7 + 0.25 + 0.75 = 1.7 seconds, and the next step starts at 2, when
    // the tube is hidden.
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.7f, {280, 180}), DelayTime::create(0.25f),
                                            MoveTo::create(0.75f, {280, -500}), Hide::create()));
    After(2, &Doctor_View::Tool_Entry_Exit);
}

// The brush: the teeth brushed clean until the bar is full.

Activity_Frame::Step Doctor_View::Brush_Step() {
    // The brush is already on the shelf from the step before, so nothing has to come in and the
    // hint follows quickly. On leaving, only the bar is sent away; the swap at the start of
    // Spray_Step takes the brush.
    return {
        .enter = [this] { After(0.25f, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Move_Hint(Brush->getPosition(), Teeth_Dirt->getPosition() + Vec2{0, 20});
            },
        .began =
            [this] {
                if (!Hit(Brush, Touch_Point) || !Brush->isVisible()) return;
                Pick(Brush, "DOCTRV_BrushUse_1.png", 1, {0.75f, 0.5f});
                Open_Bar_Once(Brush);
                // Runs on the held brush, so it starts after Pick has set up the tool in the hand.
                Frame_Animation_WO_SOUND(Active_Tool, 0, 1, 2, "DOCTRV_BrushUse_", -1, 0.18f);
            },
        .moved = [this] { Brush_Action(); },
        .home = Brush,
        .leave = [this] { Progress_Entry_Exit(); },
    };
}

void Doctor_View::Brush_Action() {
    if (Bar_Moving()) return;
    // The head, at the brush's left end.
    const Rect held = Held_Box();
    // The same square of 30 at the middle of the left edge as the gel's tip, so the handle doesn't
    // clean anything.
    const Rect head{held.minX(), held.midY() - 15, 30, 30};
    if (head.intersectsRect(Teeth_Dirt->getBoundingBox()) && Teeth_Dirt->getTag() == -1) {
        // The paste wears off at the same rate as the dirt. Both lose 3 a stroke, and 85 strokes
        // of 100/85 fill the bar as the teeth come clean.
        Fade_By(Paste, 3);
        Fade_By(Teeth_Dirt, 3);
        Stroke(Brush_Particle, 100.0f / 85, "Mask.mp3", 0.2f);
        // From here on strokes no longer count, and the bar has what it needs to end the step.
        if (Teeth_Dirt->getOpacity() == 0) Teeth_Dirt->setTag(1);
    }
    if (!Bar_Full()) return;
    Tool_Done_Particle(Teeth_Dirt->getPosition());
    Input_Off();
    Tool_End();
    After(1, &Doctor_View::Tool_Entry_Exit);
}

// The spray: the bad breath sprayed away until the bar is full.

Activity_Frame::Step Doctor_View::Spray_Step() {
    // The last step in the mouth, so its `leave` puts away what Mouth_Popup opened, the popup and
    // the dimmer, besides its own bar and bottle.
    return {
        .enter = [this] { Commom_Tool_Done(Brush, Mouth_Freshener, kSwap); },
        .pick_hint =
            [this] {
                Move_Hint(Mouth_Freshener->getPosition(), Green_Gas->getPosition() + Vec2{0, 20});
            },
        .began =
            [this] {
                if (!Hit(Mouth_Freshener, Touch_Point) || !Mouth_Freshener->isVisible()) return;
                Pick(Mouth_Freshener, "DOCTRV_MouthFreshner.png", 1, {0.5f, 0.5f});
                Open_Bar_Once(Mouth_Freshener);
            },
        .moved = [this] { Sprey_Action(); },
        .home = Mouth_Freshener,
        .leave =
            [this] {
                Progress_Entry_Exit();
                Play_Sound("Tool_Exit.mp3");
                Tool_Out(Mouth_Freshener, 0);
                Close_Popup(0.5f);
                Drop_Dimmer(1);
            },
    };
}

void Doctor_View::Sprey_Action() {
    if (Bar_Moving()) return;
    // The spray: a 30-wide strip reaching left from the nozzle, taken as written (its width is
    // negative), so it hits only where it lies within the gas.
    const Rect held = Held_Box();
    const Rect spray{held.minX(), held.midY() + 15, -30, 30};
    if (spray.intersectsRect(Green_Gas->getBoundingBox()) && Green_Gas->getTag() == -1) {
        // The gas goes from 255 to 0 in 85 strokes, in step with the bar's 100/85 a stroke.
        Fade_By(Green_Gas, 3);
        Stroke(Freshener_Particle, 100.0f / 85, "BrushClean.mp3", 0.2f);
        if (Green_Gas->getOpacity() == 0) {
            Green_Gas->setTag(1);
            // The gas's own actions and the endless waves on its grid are stopped once nothing is
            // left to see, as neither would end by itself.
            Green_Gas->stopAllActions();
            Gas_Grid->stopAllActions();
        }
    }
    if (!Bar_Full()) return;
    Face_Wiggle(false);
    Tool_Done_Particle(Green_Gas->getPosition());
    Input_Off();
    Tool_End();
    After(1, &Doctor_View::Tool_Entry_Exit);
}

// The injection: the syringe's needle on the spinning mark.

Activity_Frame::Step Doctor_View::Injection_Step() {
    // The mark to aim at is visible only while the syringe is held: picking it up shows the mark
    // and letting go hides it. The tool itself comes in first, and its callback schedules the
    // hint.
    return {
        .enter = [this] { Tool_In(Injection, 1.5f, true, [this] { After(0.55f, &Doctor_View::Tool_Indication); }); },
        .pick_hint =
            [this] {
                Move_Hint(Injection->getPosition(), Injection_Mark->getPosition() + Vec2{0, 20});
            },
        .began =
            [this] {
                if (!Hit(Injection, Touch_Point) || !Injection->isVisible()) return;
                Pick(Injection, "DOCTRV_InjectionUse_1.png", 1, {0.5f, 0.5f});
                Injection_Mark->setVisible(true);
                // One full turn takes two seconds and is not repeated, so the mark comes to rest
                // if the syringe is held longer.
                Injection_Mark->runAction(RotateBy::create(2, 360));
            },
        .follow =
            [this](Vec2 touch) {
                Active_Tool->setPosition(touch + Vec2{0, 55});
            },
        .moved = [this] { Injection_Action(); },
        .released =
            [this] {
                Injection_Mark->stopAllActions();
                Injection_Mark->setVisible(false);
            },
        .home = Injection,
    };
}

void Doctor_View::Injection_Action() {
    const Rect held = Held_Box();
    // The needle is a small square of 10 at the tool's lower left corner, so the syringe's body
    // passing over the mark doesn't count.
    const Rect needle{held.minX(), held.minY(), 10, 10};
    if (!needle.intersectsRect(Injection_Mark->getBoundingBox()) || Injection_Mark->getTag() != -1) return;
    Pained_Mouth();
    Input_Off();
    Reset_Began();
    BridgeClass::Vibrate(25);
    // The mark is put away here too, without waiting for the finger to lift, and its tag keeps the
    // injection from being given twice.
    Injection_Mark->stopAllActions();
    Injection_Mark->setVisible(false);
    Injection_Mark->setTag(1);
    Active_Tool->setPosition(404, 377);
    Play_Sound("injection.mp3");
    Tool_Sound_Id = Play_Sound("DogSound_2.mp3");
    // The plunger goes down.
    Frame_Animation_WO_SOUND(Active_Tool, 0, 1, 4, "DOCTRV_InjectionUse_", 1, 0.2f);
    // Counted from the prick, the mouth turns happy after 1.5 seconds, the syringe is put away
    // after 2 and the next step starts after 2.55. Input stays off all that time.
    Later(1, [this] {
        Happy_Mouth_Later();
        After(1, &Doctor_View::Tool_End);
        After(1.55f, &Doctor_View::Tool_Entry_Exit);
    });
}

// The dog food, fed like the tablets.

Activity_Frame::Step Doctor_View::Food_Step() {
    // A single portion, so there is no index or count as with the tablets; the tag on Dog_Food
    // tells whether it has been eaten.
    return {
        .enter = [this] { Commom_Tool_Done(Injection, Dog_Food, kSwap); },
        .pick_hint =
            [this] {
                Move_Hint(Dog_Food->getPosition(), {272, 480});
            },
        .began =
            [this] {
                if (Hit(Dog_Food, Touch_Point) && Dog_Food->isVisible())
                    Pick(Dog_Food, "DOCTRV_DogFoodUse.png", 1, {0.5f, 0});
            },
        .follow =
            [this](Vec2 touch) {
                // The food is held 25 above the finger, lower than a tablet at 55, and it is the
                // food's box that has to meet the mouth.
                Active_Tool->setPosition(touch + Vec2{0, 25});
            },
        .moved = [this] { Food_Action(); },
        .home = Dog_Food,
        // The hand stops above the mouth; the food has to go into it.
        .aim =
            [this] {
                return std::optional<Vec2>(Finger_For({kMouth.midX(), kMouth.midY()}, Held_Box()));
            },
    };
}

void Doctor_View::Food_Action() {
    if (!Held_Box().intersectsRect(kMouth) || Dog_Food->getTag() != -1) return;
    Reset_Began();
    Input_Off();
    BridgeClass::Vibrate(25);
    // The shelf's sprite is hidden along with the held one, so the eaten food doesn't show there
    // again.
    Dog_Food->setVisible(false);
    Dog_Food->setTag(1);
    Play_Sound("eating_1.mp3");
    Chew();
    Swallow_Held();
    // The chewing and swallowing take 0.3 seconds, so the mouth is changed well after they end and
    // the happy image isn't overwritten by a chewing frame.
    Later(1, [this] {
        Face_Wiggle(true);
        Happy_Mouth();
        Tool_Done_Particle({272, 410});
        After(1.5f, &Doctor_View::Tool_Entry_Exit);
    });
}

// The bandages come off: each tapped, it tumbles off the screen.

Activity_Frame::Step Doctor_View::Unbandage_Step() {
    // Takes the wounds tagged 2 by Bandage_Set_Action. The sprites are the wounds themselves
    // wearing the bandage image, so what tumbles away leaves clear skin behind.
    return {
        .enter = [this] { After(0.55f, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                for (int n = 1; n <= 3; ++n) {
                    if (Wound[n]->getTag() != 2) continue;
                    Blink_At(Wound[n]->getPosition() + Vec2{0, 25}, 180, 0.5f);
                    return;
                }
            },
        .began =
            [this] {
                for (int n = 1; n <= 3; ++n) {
                    Sprite* wound = Wound[n];
                    if (Hit(wound, Touch_Point) && wound->getOpacity() == 255 && wound->getTag() == 2 &&
                        wound->isVisible()) {
                        Bandage_Off(n);
                        return;
                    }
                }
            },
    };
}

void Doctor_View::Bandage_Off(int n) {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    ++Unbandaged_Count;
    Play_Sound("Tool_Exit.mp3");
    Sprite* wound = Wound[n];
    wound->stopAllActions();
    wound->runAction(Spawn::create(MoveBy::create(0.5f, {0, -500}), RotateBy::create(0.5f, 360)));
    // Tag 3 takes the wound out of the search for the hint and of the test for taps, which both
    // ask for 2.
    wound->setTag(3);
    if (Unbandaged_Count == 3) {
        Appriciation();
        Input_Off();
        After(1.5f, &Doctor_View::Tool_Entry_Exit);
    } else {
        Input_Off();
        After(0.55f, &Doctor_View::Tool_Indication);
    }
}

// The X-ray: the machine held over the puppy shows its bones through the lens, and put over the leg
// it stays there.

Activity_Frame::Step Doctor_View::Xray_Step() {
    // Two things move together here: the machine in the hand and a lens that shows the bones. Let
    // go anywhere but over the leg, the lens is parked out of the way.
    return {
        .enter =
            [this] {
                Play_Sound("Tool_Exit.mp3");
                Tool_In(Xray_Thumb, 0, false);
                After(0.55f, &Doctor_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Blink_At(Xray_Thumb->getPosition() + Vec2{20, 175}, 180, 0.5f);
            },
        .drop_hint =
            [this] {
                // The hand sweeps through four points of the body instead of pointing at the leg,
                // so the player is led to look around with the lens.
                Hint()->FourMove({200, 530}, {400, 490}, {265, 345}, {423, 315}, 0, 0, 0.6f, -1);
            },
        .began =
            [this] {
                if (Hit(Xray_Thumb, Touch_Point) && Xray_Thumb->isVisible())
                    Pick(Xray_Thumb, "DOCTRV_X-ray-Machine.png", 1, {0.4f, 0});
            },
        .follow =
            [this](Vec2 touch) {
                // The touch is in the layer's space and the lens is placed in Xray_Clip's, so
                // below it goes through world space. Setting the raw touch on the lens would
                // misplace it wherever the two spaces differ.
                Active_Tool->setPosition(touch);
                // The lens rides with the machine, a little right of the finger and above it.
                Xray_Glass->setPosition(Xray_Clip->convertToNodeSpace(convertToWorldSpace(touch)) + Vec2{10, 80});
            },
        .moved = [this] { Xray_Action(); },
        .released = [this] { Xray_Glass->setPosition(kParked); },
        .home = Xray_Thumb,
        // The hand sweeps over the puppy; the machine goes over the leg.
        .aim =
            [this] {
                const Rect held = Held_Box();
                // The point (295, 250) is the centre of the leg rect in Xray_Action, which starts
                // at (270, 225) and is 50 on each side. The lens box is the same as there too, so
                // both places have to be changed together.
                return std::optional<Vec2>(Finger_For({295, 250}, {held.minX() + 50, held.minY() + 50, 75, 75}));
            },
    };
}

// Ends the search when the lens meets the leg. The held machine is exchanged for Xray_Machine, a
// separate sprite that stays on the puppy until the finale.
void Doctor_View::Xray_Action() {
    const Rect held = Held_Box();
    const Rect lens{held.minX() + 50, held.minY() + 50, 75, 75};
    // The tag is set on the first hit, so the exchange happens once.
    if (!lens.intersectsRect({270, 225, 50, 50}) || Xray_Machine->getTag() != -1) return;
    Input_Off();
    Reset_Began();
    Tool_Sound_Id = Play_Sound("x-ray.mp3");
    Xray_Machine->setTag(1);
    Xray_Machine->setVisible(true);
    Active_Tool->setVisible(false);
    // The lens stays over the cracked bone.
    Xray_Glass->setPosition(-50, 60);
    After(0.2f, &Doctor_View::Tool_Entry_Exit);
}

// The leg: a tap opens the bone-fixing board, and the four pieces of the broken bone rise.

Activity_Frame::Step Doctor_View::Leg_Step() {
    return {
        .enter = [this] { After(0.55f, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At({320, 303}, 180, 0.5f);
            },
        .began =
            [this] {
                // Covers x 220 to 380 and y 195 to 295, a fixed area of the layer that doesn't
                // depend on the X-ray sprites.
                if (Rect(220, 195, 160, 100).containsPoint(Touch_Point)) Bone_Popup();
            },
        // The hand blinks just above the leg; the tap goes on it.
        .next_tap = [this]() -> std::optional<Vec2> {
            if (!Hint_Shown()) return std::nullopt;
            // This is the centre of the rect that takes the tap: 220 + 80 and 195 + 50.
            return convertToWorldSpace({300, 245});
        },
    };
}

// Opens the popup by hand, because the layers have to be raised as well. The popup and board take
// 0.5 seconds, then the pieces get one second to rise, and the next step starts at 1.5.
void Doctor_View::Bone_Popup() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Input_Off();
    Play_Sound("PanelIn.mp3");
    // Raised after the X-ray, the dimmer and the popup now cover it, under the board and the pieces.
    Black_Screen->stopAllActions();
    Black_Screen->setLocalZOrder(1);
    Body_Popup->stopAllActions();
    Body_Popup->setLocalZOrder(1);
    Body_Popup->setTexture("DOCTRV_BoneFixingPopup.png");
    Body_Popup->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    Black_Screen->runAction(EaseBackOut::create(FadeTo::create(0.5f, 200)));
    Bone_Board->setVisible(true);
    Bone_Board->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    auto rise = CallFunc::create([this] {
        for (int n = 1; n <= 4; ++n) {
            // The pieces start 0.24 seconds apart, at 0, 0.24, 0.48 and 0.72. The last one needs
            // 0.25 more and is up at 0.97, just inside the one second the sequence below waits. A
            // slower rise needs a longer wait there.
            Bone_Piece[n]->runAction(Sequence::create(DelayTime::create(static_cast<float>(n - 1) * 0.24f),
                                                      CallFunc::create([] { Play_Sound("Button_Scale.mp3"); }),
                                                      Show::create(),
                                                      EaseBackOut::create(MoveBy::create(0.25f, {0, 500}))));
        }
    });
    auto next = CallFunc::create([this] { After(0, &Doctor_View::Tool_Entry_Exit); });
    runAction(Sequence::create(DelayTime::create(0.5f), rise, DelayTime::create(1), next));
}

// The bone: each piece set into its own slot on the board.

Activity_Frame::Step Doctor_View::Bone_Step() {
    // As with the tablets, any of several pieces may be the tool. Bone_Index, set on picking, ties
    // the piece to its slot for the drop hint, the aim and BoneSet_Action.
    return {
        .enter = [this] { After(0.55f, &Doctor_View::Tool_Indication); },
        .pick_hint =
            [this] {
                for (int n = 1; n <= 4; ++n) {
                    if (Bone_Piece[n]->getTag() != -1) continue;
                    Blink_At(Bone_Piece[n]->getPosition() + Vec2{0, 100}, 180, 0.5f);
                    return;
                }
            },
        // The piece's slot blinks dark.
        .drop_hint =
            [this] {
                // Relies on Bone_Index, so it has to run after a piece was picked. The blinking
                // repeats until `released` or BoneSet_Action stops it.
                Sprite* slot = Bone_Outline[Bone_Index];
                slot->setVisible(true);
                slot->runAction(Repeat::create(
                    Sequence::create(TintTo::create(0.2f, 20, 20, 20), TintTo::create(0.2f, 150, 150, 150)),
                    Node::kRepeatForever));
            },
        .began =
            [this] {
                for (int n = 1; n <= 4; ++n) {
                    Sprite* piece = Bone_Piece[n];
                    // A piece that has been set has opacity 0 but is not hidden, so the test for
                    // 255 is what keeps it from being picked again.
                    if (!Hit(piece, Touch_Point) || !piece->isVisible() || piece->getOpacity() != 255) continue;
                    Bone_Index = n;
                    Pick(piece, "DOCTRV_SetPart_" + std::to_string(n) + ".png", 1, {0.5f, 0});
                    return;
                }
            },
        .follow =
            [this](Vec2 touch) {
                Active_Tool->setPosition(touch + Vec2{0, 25});
            },
        .moved = [this] { BoneSet_Action(); },
        .released =
            [this] {
                for (int n = 1; n <= 4; ++n) {
                    Sprite* slot = Bone_Outline[n];
                    // Slots that already hold their piece are left showing. The others are hidden
                    // and get white back, since the blinking would otherwise leave them dark the
                    // next time.
                    if (slot->getTag() == 1) continue;
                    slot->stopAllActions();
                    slot->setVisible(false);
                    slot->setColor({255, 255, 255});
                }
            },
        .aim = [this] { return std::optional<Vec2>(Finger_For(Bone_Outline[Bone_Index]->getPosition(), Held_Box())); },
    };
}

// Tests the held piece against its own slot only; over another slot nothing happens and the drag
// goes on.
void Doctor_View::BoneSet_Action() {
    const Rect held = Held_Box();
    const Rect piece{held.midX() - 20, held.midY() - 20, 40, 40};
    Sprite* slot = Bone_Outline[Bone_Index];
    const Rect slotBox = slot->getBoundingBox();
    // Both boxes are cut down to squares of 40 around their centres, so the centres have to be
    // less than 40 apart in x and in y. A piece 35 to the side snaps in, one 45 away doesn't,
    // whatever the size of its image.
    if (!piece.intersectsRect({slotBox.midX() - 20, slotBox.midY() - 20, 40, 40})) return;
    BridgeClass::Vibrate(30);
    Reset_Began();
    Input_Off();
    // The slot now shows the piece set in it.
    slot->stopAllActions();
    slot->setVisible(true);
    // The slot may have been caught in the dark part of its blinking, so the tint is taken off
    // before it stands for the set piece.
    slot->setColor({255, 255, 255});
    // The slot's tag makes `released` leave it visible; the piece's own tag, set below, takes it
    // out of the pick hint.
    slot->setTag(1);
    Bone_Piece[Bone_Index]->setOpacity(0);
    Bone_Piece[Bone_Index]->setTag(1);
    Appriciation();
    Active_Tool->setVisible(false);
    ++Bone_Count;
    if (Bone_Count == 4) {
        // The board's new image shows the whole bone, so the four separate slots are taken away in
        // the same moment.
        for (int n = 1; n <= 4; ++n) Bone_Outline[n]->setVisible(false);
        Bone_Board->setTexture("DOCTRV_BoneFixed.png");
        // Drawn above everything in the room.
        Particle(this, Bone_Board->getPosition(), 0, false, 15);
        After(1.5f, &Doctor_View::Tool_Entry_Exit);
    } else {
        // BoneSet_Action has turned input off; this hint gives it back for the next piece.
        After(0.5f, &Doctor_View::Tool_Indication);
    }
}

// The finale: the board and the popup close, the bone shows whole in the X-ray, the machine
// leaves, and the level is done.
void Doctor_View::Steps_Done() {
    // The last piece turned input off, and no further pick hint follows to turn it on, so it is
    // done here.
    Touch_Enable();
    // The board starts to shrink after 0.5 seconds and is gone after 1. The finale waits until 2,
    // so the puppy is in plain view when the bone is shown whole.
    Bone_Board->runAction(Sequence::create(DelayTime::create(0.5f), EaseBackIn::create(ScaleTo::create(0.5f, 0))));
    Close_Popup(0.5f);
    Drop_Dimmer(1);
    Later(2, [this] { Finale(); });
}

// The lens is still over the leg from Xray_Action, so changing the bone's image is enough to show
// it healed. The view ends after 3 seconds, when the 2.5-second wiggle is over.
void Doctor_View::Finale() {
    Face_Wiggle(true);
    Cracked_Bone->setTexture("NDV_Full_Bone_1.png");
    // A move of no length parks the lens in one jump after a second, at the moment the machine
    // starts to slide down. The healed bone can be seen for that second.
    Xray_Glass->runAction(Sequence::create(DelayTime::create(1), MoveTo::create(0, kParked)));
    Xray_Machine->runAction(Sequence::create(DelayTime::create(1), MoveBy::create(0.5f, {0, -500})));
    After(3, &Doctor_View::View_Done);
}
