// The bath's steps 0 to 9: the tap, the puppy into the tub, the mop, the speaker, the flowers, the
// bubble bath, the bubbles, the soap, the shower and the towel.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "scenes/care/bath_view.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

// --- step 0, the tap

void Bath_View::Bath_Tap_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Tap_Particle->resetSystem();
    Tap_Switch->setTag(1);
    Tap_Switch->setTexture("BV_Tap_ON.png");
    Tap_Switch->runAction(RotateBy::create(0.5f, 360));
    // The loop's id is kept in the shared Tool_Sound_Id because the callback below has to stop
    // this same sound five seconds later.
    Tool_Sound_Id = Play_Sound("Water_Fill_SFX.mp3", true);
    Tub_Water_Front->runAction(ScaleTo::create(5, 1));
    Tub_Water_Back->runAction(ScaleTo::create(5, 1));
    // The delay matches the five-second scaling of both water sprites, so sound, stream and tap
    // picture stop as the tub reaches full scale. Change the three durations together.
    Tap_Particle->runAction(Sequence::create(DelayTime::create(5), CallFunc::create([this] {
                                                 AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
                                                 Tap_Particle->stopSystem();
                                                 Tap_Switch->setTexture("BV_Tap_OFF.png");
                                                 Tap_Switch->runAction(RotateBy::create(0.5f, -360));
                                                 Tool_Done_Particle(Tub_Point());
                                             })));
    // Six seconds leaves one second after the water stops, enough for the half-second turn back of
    // the tap.
    After(6, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

// --- steps 1 and 18, the puppy picked up by hand

void Bath_View::Character_Pick() {
    Sprite* body = Rig.Character_Body;
    // The body's tag tells where the puppy is: -1 before it has been in the tub, 1 once
    // Character_TO_TUB has put it there. Step 1 accepts the first value and any other step needs
    // the second.
    if (body->getTag() != (Tool_Step == 1 ? -1 : 1) || !Touches_Puppy()) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Tool_Busy = true;
    // In step 18 the puppy is still a child of Tub_Back, so it moves to this view before it is
    // placed at Touch_Point. The move stops the actions of the whole rig, which is why the idle
    // loops are started again.
    if (Tool_Step == 18) {
        Move_Character_Body(Rig, this, 0);
        Character_Animation(Rig);
    }
    body->setVisible(true);
    body->setPosition(Touch_Point);
    Tap_Indication();
}

// Checks the held puppy against a drop area of x 180 to 430 and y 335 to 385. Outside it nothing
// changes and the puppy stays in the hand.
void Bath_View::Character_TO_TUB() {
    if (!Rect(180, 335, 250, 50).containsPoint(Touch_Point)) return;
    Reset_Began();
    Sprite* body = Rig.Character_Body;
    Move_Character_Body(Rig, Tub_Back, 0);
    const Size tub = Tub_Back->getContentSize();
    // The home is in the tub's own coordinates, since the body is now its child. A tub of 600 by
    // 400 would give (320, 150).
    Character_Home = Vec2{tub.width / 2, tub.height / 2} + Vec2{20, -50};
    body->setPosition(Character_Home);
    // A jump by (0, 0) makes two hops of height 60 and lands where it began, so the body ends at
    // Character_Home.
    body->runAction(JumpBy::create(1, {0, 0}, 60, 2));
    // This has to follow Move_Character_Body, which would stop the idle loops if they were already
    // running.
    Character_Animation(Rig);
    Play_Sound("splash_on_water.mp3");
    Mouth_Action();
    Water_Out_Particle->resetSystem();
    for (int i = 1; i <= 4; ++i) {
        Floor_Water[i]->runAction(
            Sequence::create(DelayTime::create(0.2f), Spawn::create(ScaleTo::create(0.3f, 1), FadeIn::create(0.3f))));
    }
    // Character_Pick looks for this tag in step 18; without it the puppy could not be lifted out
    // again.
    body->setTag(1);
    After(1, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

// --- step 2, the mop

void Bath_View::Mob_Click() {
    if (!Shelf_Touched(Mob, true)) return;
    Click_Common_Action(Mob, "BV_Mob.png", Touch_Point);
    // With the anchor at the upper right corner the mop hangs below and left of its position, and
    // the rocking pivots on that corner.
    Active_Tool->setAnchorPoint({1, 1});
    Active_Tool->runAction(
        Repeat::create(Sequence::create(RotateBy::create(0.5f, -5), RotateBy::create(0.5f, 5)), Node::kRepeatForever));
    Mob_Particle->resetSystem();
    // The tag is -1 only until the first pick-up, so picking the mop up again does not call
    // Progress_Entry_Exit a second time.
    if (Mob->getTag() == -1) {
        Progress_Entry_Exit();
        Mob->setTag(1);
    }
}

// Wipes with the lower left 100 by 80 of the mop's bounding box. One call can fade several puddles
// if the box touches them together.
void Bath_View::Mob_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    const Rect wipe(tool.minX(), tool.minY(), 100, 80);
    for (int i = 1; i <= 4; ++i) {
        Sprite* puddle = Floor_Water[i];
        if (!wipe.intersectsRect(puddle->getBoundingBox()) || puddle->getOpacity() == 0) continue;
        Play_Gated_Sound("WaterClean.mp3", 3.37f);
        Hint()->HideHand();
        // The subtraction has no clamp and relies on the opacity being a multiple of 5. From 255
        // it lands exactly on 0; from 253 it would reach 3 and then wrap to 254.
        puddle->setOpacity(static_cast<std::uint8_t>(puddle->getOpacity() - 5));
        // Each puddle takes 51 wipes from full; four puddles fill the bar.
        Progress_Bar->setPercentage(Progress_Bar->getPercentage() + 0.49019608f);
        if (puddle->getOpacity() == 0) {
            Tool_Done_Particle(puddle->getPosition());
            Tap_Indication();
        }
    }
    // The 204 small additions are floats, so the test allows a little rounding instead of asking
    // for exactly 100.
    if (Progress_Bar->getPercentage() >= 99.99f) {
        Reset_Began();
        Tool_End();
        After(0.2f, "Progress_Entry_Exit", [this] { Progress_Entry_Exit(); });
        After(0.2f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
    }
}

// --- step 3, the speaker

void Bath_View::Speaker_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Scale_In_out(Speaker, 0, -1);
    Speaker->setTag(1);
    Music_Particle->resetSystem();
    // It plays on until the next scene's overlay stops every effect.
    Play_Sound("MusicPlayer.mp3", true);
    // The id of the music loop is not stored in Tool_Sound_Id, so stopping a later tool's sound
    // through that field leaves the music playing.
    Tool_Done_Particle(Speaker->getPosition());
    After(0.5f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

// --- step 4, the flower plate

void Bath_View::Flower_Plate_Click() {
    if (!Shelf_Touched(Side_Plate)) return;
    // Unlike the tools that jump to the finger, the plate in the hand starts from where the side
    // plate stands.
    Click_Common_Action(Side_Plate, "BV_Plate_Flower_Use.png", Side_Plate->getPosition());
    Active_Tool->setAnchorPoint({0.5f, 0.5f});
}

void Bath_View::Flower_Plate_Action() {
    if (!Held_Meets({310, 275, 60, 60})) return;
    Reset_Began();
    auto pour = CallFunc::create([this] {
        Tool_Sound_Id = Play_Sound("Flower_Spread.mp3", true);
        Flower_Particle->resetSystem();
        // Flower n waits n tenths of a second, so the first starts at 0.1 s and the sixteenth at
        // 1.6 s, fully shown at 1.9 s. The shaking below lasts two seconds and so covers them.
        for (int n = 1; n <= 16; ++n)
            Tub_Flower[n]->runAction(Sequence::create(DelayTime::create(n * 0.1f), FadeIn::create(0.3f)));
    });
    auto stop = CallFunc::create([this] { AudioEngine::getInstance()->stopEffect(Tool_Sound_Id); });
    auto end = CallFunc::create([this] {
        Tool_Done_Particle(Tub_Point() + Vec2{0, 30});
        Tool_Entry_Exit();
    });
    // The end callback runs about 2.7 seconds in, before the plate slides 500 to the right and
    // hides, so the leaving plate does not delay the step.
    Active_Tool->runAction(Sequence::create(
        MoveTo::create(0.3f, {583, 550}), RotateBy::create(0.2f, -30), pour,
        Repeat::create(Sequence::create(MoveBy::create(0.5f, {-25, 25}), MoveBy::create(0.5f, {25, -25})), 2), stop,
        RotateBy::create(0.2f, 30), end, MoveBy::create(1, {500, 0}), Hide::create()));
}

// --- step 5, the bubble-bath bottle

void Bath_View::Soap_Bottle_Click() {
    if (!Shelf_Touched(Soap_Bottle)) return;
    Click_Common_Action(Soap_Bottle, "BV_Bubble_Bottle.png", Touch_Point);
}

void Bath_View::Soap_Bottle_Action() {
    if (!Held_Meets({325, 279, 60, 60})) return;
    Reset_Began();
    auto drops = CallFunc::create([this] { Pour_Drops("BV_Bubble_Drop.png", {403, 455}, 12, 0.2f); });
    // Runs after the bottle has been turned upright again, because Tool_End belongs after the
    // pouring motion.
    auto end = CallFunc::create([this] {
        Tub_Bubble_Particle->resetSystem();
        Tool_Done_Particle(Tub_Point() + Vec2{0, 30});
        Tool_End();
        After(0.2f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
        runAction(
            Sequence::create(DelayTime::create(1), CallFunc::create([] { Play_Sound("Tap_On_The_Bubble.mp3"); })));
        // The first bubble comes after one second and then one every half second without limit.
        // The key must match the one Bubble_Blast_Action passes to unschedule.
        schedule([this](float) { Bubble_Create(); }, 0.5f, Node::kRepeatForever, 1, "Bubble_Create");
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.3f, {534, 393}), RotateBy::create(0.2f, -45), drops,
                                            DelayTime::create(2), RotateBy::create(0.2f, 45), end));
}

// --- step 6, the bubbles

void Bath_View::Bubble_Create() {
    // The running count doubles as the bubble's tag, starting at 1, and lets Bubble_Blast_Action
    // find bubbles by number.
    ++Bubble_Count;
    // The remainder is 0 to 451, so bubbles start at x 82 to 533.
    const float x = 82 + static_cast<float>(engine::arc4random() % 452);
    Sprite* bubble = Sprite::create("BV_Water_Bubble.png");
    bubble->setPosition(x, 384);
    bubble->setTag(Bubble_Count);
    Bubble_Layer->addChild(bubble);
    // A Spawn lasts as long as its longest part, here the six one-second wobbles. The bubble has
    // risen from y 384 to 1384 after five seconds and removes itself after six.
    bubble->runAction(Sequence::create(
        Spawn::create(
            MoveBy::create(5, {0, 1000}), RotateBy::create(5, 360),
            Repeat::create(Sequence::create(ScaleTo::create(0.5f, 0.95f, 1.05f), ScaleTo::create(0.5f, 1.05f, 0.95f)),
                           6)),
        RemoveSelf::create()));
}

void Bath_View::Bubble_Blast_Action() {
    // Touches are in this view's coordinates and bubble boxes in the layer's, so the point is
    // converted through world space before the test.
    const Vec2 point = Bubble_Layer->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    // Counting down tries the newest bubble first, and the return below limits a touch to one pop.
    // Numbers of bubbles already gone give null and are skipped.
    for (int n = Bubble_Count; n >= 1; --n) {
        Node* bubble = Bubble_Layer->getChildByTag(n);
        if (!bubble || !bubble->getBoundingBox().containsPoint(point)) continue;
        Play_Sound("Put_Sfx.mp3");
        Bubble_Blast_Particle->setPosition(Touch_Point);
        Bubble_Blast_Particle->resetSystem();
        bubble->removeFromParent();
        // A bubble still floating after the tenth pop is popped for fun; the bar by then belongs
        // to a later step and is not the bubbles' to fill.
        if (Tool_Step == 6) Bar_Add(10, 0.1f);
        // Testing for equality ends the step once: the eleventh pop and later ones still burst a
        // bubble but do not come through here again.
        if (++Bubble_Pop_Count == 10) {
            Tub_Bubble_Particle->stopSystem();
            unschedule("Bubble_Create");
            Tool_Entry_Exit();
        }
        return;
    }
}

// --- step 7, the soap

void Bath_View::Soap_Click() {
    if (!Shelf_Touched(Soap)) return;
    Shut_Eyes();
    Click_Common_Action(Soap, "BV_Soap.png", Touch_Point);
    Tool_Sound_Id = Play_Sound("soap_rubbing.mp3", true);
    Soap_Particle->resetSystem();
    // Tag -1 marks the first pick-up of the soap, so a later one leaves the progress bar as it is.
    if (Soap->getTag() == -1) {
        Progress_Entry_Exit();
        Soap->setTag(1);
    }
}

void Bath_View::Soap_Action() {
    // No new spot is taken while the bar is still moving, which spaces out the foam however fast
    // the finger goes.
    if (Bar_Moving()) return;
    const Rect tool = Active_Tool->getBoundingBox();
    const Rect rub(tool.midX() - 15, tool.midY() - 15, 30, 30);
    for (Sprite* foam : Foam_Spot) {
        // A foam spot's tag goes from -1 for bare to 1 for foamed here, then to 2 when
        // Shower_Action rinses it. The break below limits a call to one spot.
        if (foam->getTag() != -1 || !Spot_Box(foam).intersectsRect(rub)) continue;
        foam->setTag(1);
        foam->setVisible(true);
        foam->runAction(Sequence::create(
            FadeIn::create(0.5f), Repeat::create(Sequence::create(ScaleTo::create(1, 0.9f), ScaleTo::create(1, 1.05f)),
                                                 Node::kRepeatForever)));
        Bar_Add(2.7f, 0.05f);
        ++Soap_Count;
        Hint()->HideHand();
        break;
    }
    if (Soap_Count != kSpots) return;
    for (Sprite* dirt : {Body_Dirt, Face_Dirt[1], Face_Dirt[2], Tail_Dirt, Ear_Dirt})
        dirt->runAction(FadeOut::create(0.5f));
    // Overwriting the count makes the equality test above fail on later calls, so the ending runs
    // once. This needs kSpots to differ from 38.
    Soap_Count = 38;
    Spot_Step_Done();
}

// --- steps 8 and 16, the shower held by hand

void Bath_View::Shower_Click() {
    // The shower head is carried itself rather than swapped for a tool picture, so a touch is
    // refused while it is still running an action.
    if (!Shower->getBoundingBox().containsPoint(Touch_Point) || Shower->getNumberOfRunningActions() > 0) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Tool_Busy = true;
    Last_Touch_ = Touch_Point;
    Shut_Eyes();
    Rock_Face();
    Shower_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("snd_Shower.mp3", true);
    // The tag goes from -1 to 1 in step 8 and from 1 to 2 in step 16, so the bar is called in once
    // per step. Step 16 depends on step 8 having run.
    if (Tool_Step == 8 && Shower->getTag() == -1) {
        Shower->setTag(1);
        Progress_Entry_Exit();
    } else if (Tool_Step == 16 && Shower->getTag() == 1) {
        Shower->setTag(2);
        Progress_Entry_Exit();
    }
}

void Bath_View::Shower_Action() {
    // The shower works when its box overlaps x 110 to 510 and y 348 to 748; the spots then go in
    // index order, not by nearness.
    if (Bar_Moving() || !Shower->getBoundingBox().intersectsRect({110, 348, 400, 400})) return;
    for (int i = 0; i < kSpots; ++i) {
        Sprite* foam = Foam_Spot[i];
        if (!foam->isVisible() || foam->getTag() != 1) continue;
        Hint()->HideHand();
        foam->setTag(2);
        // The pulsing loop from Soap_Action repeats forever and must stop before the foam fades
        // and slides down.
        foam->stopAllActions();
        foam->runAction(Spawn::create(FadeOut::create(0.3f), MoveBy::create(0.3f, {0, -50})));
        Start_Dripping(Water_Drop[i]);
        Bar_Add(2.7f, 0.3f);
        ++Shower_Count;
        break;
    }
    if (Shower_Count != kSpots) return;
    // Step 16 counts with the same field, so it has to start from zero again.
    Shower_Count = 0;
    Spot_Step_Done();
}

// --- step 9, the towel

void Bath_View::Towel_Click() {
    if (!Shelf_Touched(Towel)) return;
    Click_Common_Action(Towel, "BV_Towel.png", Touch_Point);
    Shut_Eyes();
    Active_Tool->runAction(
        Repeat::create(Sequence::create(RotateTo::create(0.3f, -5), RotateTo::create(0.3f, 5)), Node::kRepeatForever));
    Towel_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("towel_face_clean.mp3", true);
    if (Towel->getTag() == -1) {
        Towel->setTag(1);
        Progress_Entry_Exit();
    }
}

void Bath_View::Towel_Action() {
    if (Bar_Moving()) return;
    const Rect tool = Active_Tool->getBoundingBox();
    for (Sprite* drop : Water_Drop) {
        // Drying sets the tag from -1 to 1 and hides the drop. Shampoo_Shower_Action looks for
        // exactly that pair when it wets the spots again.
        if (drop->getTag() != -1 || !Spot_Box(drop).intersectsRect(tool)) continue;
        drop->stopAllActions();
        drop->setTag(1);
        drop->setVisible(false);
        Bar_Add(2.7f, 0.05f);
        ++Towel_Count;
        Hint()->HideHand();
        break;
    }
    if (Towel_Count != kSpots) return;
    // As with the soap, this moves the count off kSpots so that the ending is not repeated.
    Towel_Count = 38;
    Spot_Step_Done();
}
