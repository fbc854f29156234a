/*
 * Drives the vet level with simulated touches and checks the scene's state after them, from one
 * full playthrough per chosen puppy to single steps. A test starts the level, uses the shared
 * player to skip to the step it cares about, then presses, drags and releases by hand and reads
 * counters, tags, opacities and sounds. The fixture's pointers refer to the running scene, so they
 * are taken anew after a start. Tests wait for input and for the moving progress bar before they
 * act, because touches made too early are ignored.
 */
#include <algorithm>

#include "engine/engine.h"
#include "level_fixture.h"
#include "scenes/care/doctor_view.h"

namespace {

using engine::Vec2;

class VetTest : public LevelTest {
protected:
    // The puppy number is set before the level starts, because the scene is laid out for that
    // puppy as it is built. This way in leaves the scene at step -1; the direct start below is at
    // step 0 within two frames.
    void startFromLevelScreen(int puppy = 1) {
        Character_No = puppy;
        Start_Level(2);
        attach();
    }
    void startDirect(int puppy = 1) {
        Character_No = puppy;
        Start_Direct(2);
        attach();
    }
    // Call it again whenever the running scene changes, since the pointers it stores belong to one
    // scene. The ASSERT macros return from the function they stand in, which is why the helpers
    // that use them return void.
    void attach() {
        view = Running<Doctor_View>();
        ASSERT_NE(view, nullptr);
        stn = DOCTRV_STN;
    }
    // On failure the comma expression records the player's account of where it got stuck and still
    // yields false, so a caller can wrap the call in ASSERT_TRUE and stop there with both
    // messages.
    bool playUntil(int step) { return player->Play_Until(step) || (ADD_FAILURE() << player->Stuck(), false); }
    bool playToTheEnd() { return player->Play_To_The_End() || (ADD_FAILURE() << player->Stuck(), false); }
    bool inputOn() { return h->engine().events().isEnabled(); }
    // Empty while no arrow is shown, so it can be tested as a condition; dereference it only after
    // that check.
    std::optional<Vec2> arrow() { return DOCTRV_Hand->Shown_Arrow(); }
    // Plays up to the step and waits for its pick hint (the hand or the arrow).
    void reach(int step) {
        // Arriving at a step is not enough to touch anything: input may still be off while the
        // step sets itself up. The wait therefore asks for input and a visible hint together, for
        // up to 5 s.
        ASSERT_TRUE(playUntil(step));
        ASSERT_TRUE(waitFor([&] { return inputOn() && (hint().kind != Hint_Gesture::Kind::None || arrow()); }, 5));
    }
    // Presses on a node where it stands and checks that this picks it up; the tool is then held
    // where the finger holds it.
    void pick(const engine::Node* node) {
        // The position is read at the moment of the press, so a tool still flying home would be
        // caught in mid-air; wait for its hint first. The move to the same spot leaves Active_Tool
        // and Touch_Point in step, which fingerFor relies on.
        const Vec2 at = worldOf(node);
        h->down(at.x, at.y);
        ASSERT_TRUE(view->Tool_Busy);
        h->move(at.x, at.y);
    }
    void waitForBar() { player->Wait_Settled(); }
    // The finger that puts the held tool's box centre on `target`.
    Vec2 fingerFor(Vec2 target) {
        // Measures how far the box centre sits from the finger now and subtracts that from the
        // target. With the finger at (100, 100) and the centre at (110, 140), the offset is (10,
        // 40), so a target of (300, 300) needs the finger at (290, 260). A tool must already be
        // held, and the answer holds as long as that offset stays the same.
        const engine::Rect box = view->Active_Tool->getBoundingBox();
        return target - (Vec2{box.midX(), box.midY()} - view->Touch_Point);
    }

    // Neither pointer is owned here; both are filled in by attach() and mean nothing before it.
    Doctor_View* view = nullptr;
    Setting_Panel* stn = nullptr;
};

TEST_F(VetTest, PlayedFromTheLevelScreenToTheLevelCompletePopupThroughTouchesAlone) {
    // The two puppies run in one test, so the second pass also covers starting the level again
    // after a finished one.
    for (int puppy : {1, 3}) {
        SCOPED_TRACE(puppy);
        startFromLevelScreen(puppy);
        ASSERT_EQ(view->Tool_Step, -1);
        ASSERT_TRUE(playToTheEnd()) << "stopped in step " << view->Tool_Step;
        EXPECT_TRUE(PopupOpen);
        bool ended = false;
        // One matching event since the mark is enough; the flag stays set whatever follows it.
        for (const auto& e : h->events("analytics", mark)) ended |= e["name"] == "Doctor_View_End";
        EXPECT_TRUE(ended);
        // End state of a full play: step 22 follows the bone step 21, with four pieces fitted and
        // three wounds unbandaged.
        EXPECT_EQ(view->Tool_Step, 22);
        EXPECT_EQ(view->Bone_Count, 4);
        EXPECT_EQ(view->Unbandaged_Count, 3);
        EXPECT_TRUE(h->missingAssets().empty());
    }
}

TEST_F(VetTest, EachPuppyGetsTheVetsLayoutAndItsAilmentsAndEveryToolWaitsOffStage) {
    // Expected places that differ by puppy. The body stands at the same point for all four, so it
    // is checked in the loop instead. Left and right match index 0 and 1 of Eye_Target and
    // Red_Eye.
    struct Row {
        int puppy;
        Vec2 tail, tailAnchor, mouth, ear, eyeback, eyeball, eyebrow, eyelash, eyeblink;
        Vec2 eyeLeft, eyeRight, redLeft, redRight, faceHair, bodyHair;
    };
    // The values fill Row in the order its fields are declared. Nearly every field has the same
    // type, so reordering the fields without the rows would still compile and compare the wrong
    // nodes.
    const Row rows[] = {
        {1,
         {211.63f, 143.89f},
         {0.3f, 0},
         {205, 83},
         {212, 169},
         {207, 162},
         {209, 158},
         {206, 217},
         {208, 172},
         {209, 168},
         {209.07f, 514.24f},
         {345.6f, 513.38f},
         {209.07f, 158.4f},
         {209.07f, 158.4f},
         {276.48f, 333.49f},
         {366.93f, 322.24f}},
        {2,
         {204.8f, 170.34f},
         {0.1f, 0.2f},
         {205, 80},
         {207, 183},
         {207, 159},
         {206.51f, 137.92f},
         {205.65f, 210.45f},
         {207, 160},
         {205.65f, 159.25f},
         {212.48f, 493.76f},
         {337.07f, 494.61f},
         {208.21f, 143.04f},
         {203.95f, 143.04f},
         {271.36f, 342.88f},
         {360.96f, 334.18f}},
        {3,
         {204.8f, 170.34f},
         {0.1f, 0.2f},
         {205, 80},
         {207, 183},
         {206, 169},
         {206.51f, 155.84f},
         {205.65f, 223.25f},
         {207, 188},
         {206.51f, 171.2f},
         {215.89f, 510.82f},
         {337.07f, 509.12f},
         {208.21f, 168.64f},
         {203.95f, 166.08f},
         {273.07f, 337.76f},
         {351.57f, 332.48f}},
        {4,
         {196.27f, 166.93f},
         {0.1f, 0.2f},
         {205, 90},
         {204.8f, 180.58f},
         {208.21f, 157.54f},
         {208.21f, 154.13f},
         {205.65f, 223.25f},
         {208, 172},
         {208.21f, 168.64f},
         {210.77f, 507.41f},
         {343.89f, 506.56f},
         {205.65f, 159.25f},
         {206.51f, 160.1f},
         {270.51f, 340.32f},
         {363.52f, 311.14f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.puppy);
        startDirect(r.puppy);
        h->wait(1.1);  // the last puppy's scene gives way
        // startDirect() has already attached once; this second call takes the scene that is
        // running after the change is over.
        attach();
        const Character_Rig& rig = view->Rig;
        EXPECT_EQ(rig.Character_Body->getPosition(), (Vec2{349.01f, 189.11f}));
        EXPECT_EQ(rig.Character_Tail->getPosition(), r.tail);
        EXPECT_EQ(rig.Character_Tail->getAnchorPoint(), r.tailAnchor);
        EXPECT_EQ(rig.Character_Mouth->getPosition(), r.mouth);
        EXPECT_EQ(rig.Character_Mouth->getImageName(), "BV_Mouth_3_Ch_" + std::to_string(r.puppy) + ".png");
        EXPECT_EQ(rig.Character_Ear->getPosition(), r.ear);
        EXPECT_EQ(rig.Character_Eyeback->getPosition(), r.eyeback);
        EXPECT_EQ(rig.Character_Eyeball->getPosition(), r.eyeball);
        EXPECT_EQ(rig.Character_Eyebrow->getPosition(), r.eyebrow);
        EXPECT_EQ(rig.Character_Eyelash->getPosition(), r.eyelash);
        EXPECT_EQ(rig.Character_Eyeblink->getPosition(), r.eyeblink);
        EXPECT_EQ(view->Eye_Target[0]->getPosition(), r.eyeLeft);
        EXPECT_EQ(view->Eye_Target[1]->getPosition(), r.eyeRight);
        EXPECT_EQ(view->Red_Eye[0]->getPosition(), r.redLeft);
        EXPECT_EQ(view->Red_Eye[1]->getPosition(), r.redRight);
        EXPECT_EQ(view->Face_Hair->getPosition(), r.faceHair);
        EXPECT_EQ(view->Body_Hair->getPosition(), r.bodyHair);
        // The red eyes lie over the eye white and under the pupil.
        const std::vector<engine::Node*> face = rig.Character_Face->sortedChildren();
        // Turns a node into its place in the sorted children. A smaller index is drawn earlier and
        // so lies underneath.
        const auto at = [&](const engine::Node* n) { return std::find(face.begin(), face.end(), n) - face.begin(); };
        EXPECT_LT(at(rig.Character_Eyeback), at(view->Red_Eye[0]));
        EXPECT_LT(at(view->Red_Eye[1]), at(rig.Character_Eyeball));
        // The ear and the eyebrow keep still.
        EXPECT_EQ(rig.Character_Ear->getNumberOfRunningActions(), 0);
        EXPECT_EQ(rig.Character_Eyebrow->getNumberOfRunningActions(), 0);
    }
    // The tail swings to 10 and back to 0; the eyes shut for 0.2 s of every 2 s.
    float widest = 0, least = 90;
    // The view is still the last puppy's here. The eyes are shut for a tenth of the time, so 240
    // frames should give 24 shut ones, with one frame of slack at the edges. The lowest angle
    // starts at 90 so that the first sample replaces it.
    int shut = 0;
    for (int i = 0; i < 240; ++i) {
        h->frames(1);
        widest = std::max(widest, view->Rig.Character_Tail->getRotation());
        least = std::min(least, view->Rig.Character_Tail->getRotation());
        shut += view->Rig.Character_Eyeblink->isVisible() ? 1 : 0;
    }
    EXPECT_NEAR(widest, 10, 0.5);
    EXPECT_NEAR(least, 0, 0.5);
    EXPECT_NEAR(shut, 24, 1);
    for (engine::Sprite* tool : {view->Plucker, view->Eye_Drop, view->Ice_Pack, view->Trimmer, view->Gel,
                                 view->Bandage_Roll, view->Toothpaste, view->Mouth_Freshener, view->Injection,
                                 view->Dog_Food, view->Xray_Thumb, view->Brush, view->Tablet[1], view->Hand_Plate}) {
        // Waiting tools are both hidden and beyond x 800, so a tool that is only moved or only
        // hidden fails here.
        EXPECT_FALSE(tool->isVisible()) << tool->getImageName();
        EXPECT_GT(tool->getPositionX(), 800) << tool->getImageName();
    }
    EXPECT_EQ(view->Fish_Bowl->getPosition(), (Vec2{-300, 125}));
    // Naming the element type lets pointers to different node classes share the list; a bare
    // braced list would need them all to have one type.
    for (engine::Node* n : std::initializer_list<engine::Node*>{view->Body_Popup, view->Teeth_Dirt, view->Green_Gas,
                                                                view->Bone_Board, view->Paste})
        EXPECT_EQ(n->getScale(), 0);
    // Insects are numbered from 1, like the thorns, wounds, tablets and bone pieces below.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(view->Insect[n]->getOpacity(), 0);
    EXPECT_EQ(view->Black_Screen->getOpacity(), 0);
    EXPECT_EQ(view->Xray_Glass->getPosition(), Doctor_View::kParked);
    EXPECT_EQ(view->Progress_Back->getPosition(), (Vec2{1610, 568}));
}

TEST_F(VetTest, InputIsOffUntilTheFirstHintBlinksJustLeftOfTheBucket) {
    startDirect();
    h->frames(2);
    EXPECT_EQ(view->Tool_Step, 0);
    EXPECT_FALSE(inputOn());
    // Together with the next wait this brackets the moment: input is still off after about 0.4 s,
    // and the hint must come within the following 0.2 s.
    h->wait(0.4);
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(waitForHint(0.2));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::Blink);
    EXPECT_EQ(hint().points.front(), (view->Bucket->getPosition() + Vec2{-25, 0}));
}

TEST_F(VetTest, APluckerLetGoWhileHoldingAThornWaitsWithItAndCannotTakeASecond) {
    startDirect();
    reach(1);
    // Guide_Aim() gives the point the finger should go to next, and that depends on the tool's
    // state: a thorn for an empty plucker, the tray for a loaded one. It has to be asked again
    // after each change. value() throws if there is no aim.
    pick(view->Plucker);
    // To the first thorn, then over the second one while still holding the first.
    Vec2 finger = player->Guide()->Guide_Aim().value();
    h->move(finger.x, finger.y);
    ASSERT_TRUE(view->Plucker_Loaded);
    EXPECT_EQ(view->Thorn[1]->getTag(), 1);
    // The tag shows which thorns are taken: 1 once plucked, -1 before. The second thorn keeping -1
    // proves that a loaded plucker passes over it.
    h->move(finger.x + 92, finger.y + 31);
    EXPECT_EQ(view->Thorn[2]->getTag(), -1);
    // Let go: it waits beside the puppy, pointed at, and is taken up again loaded.
    h->up(finger.x, finger.y);
    h->wait(0.6);
    EXPECT_TRUE(view->Active_Tool->isVisible());
    // The loaded plucker does not go back to the shelf. Active_Tool itself waits at (440, 290)
    // while the shelf sprite stays hidden, and the arrow stands 90 above it.
    EXPECT_EQ(view->Active_Tool->getPosition(), (Vec2{440, 290}));
    EXPECT_FALSE(view->Plucker->isVisible());
    ASSERT_TRUE(arrow());
    EXPECT_EQ(*arrow(), (Vec2{440, 380}));
    h->down(440, 290);
    ASSERT_TRUE(view->Tool_Busy);
    EXPECT_EQ(view->Active_Tool->getImageName(), "DOCTRV_Plucker_2.png");
    // Two thorns on the tray: the second makes the puppy whimper.
    for (int thorn = 1; thorn <= 2; ++thorn) {
        // The first pass skips this, as the plucker was picked up still holding a thorn. The
        // second pass has to fetch one first.
        if (!view->Plucker_Loaded) {
            finger = player->Guide()->Guide_Aim().value();
            h->move(finger.x, finger.y);
        }
        // Marked after the thorn is plucked, so the list holds just the sounds of putting it down.
        // The comparison is with the whole list, so an extra sound fails too.
        const size_t at = h->mark();
        finger = player->Guide()->Guide_Aim().value();
        h->move(finger.x, finger.y);
        EXPECT_EQ(view->Plucked_Count, thorn);
        EXPECT_TRUE(view->Plate_Thorn[thorn]->isVisible());
        std::vector<std::string> expected{"Put_Sfx.mp3"};
        if (thorn == 2) expected.push_back("DogSound_1.mp3");
        EXPECT_EQ(h->soundsPlayed(at), expected);
    }
}

TEST_F(VetTest, AToolTakenUpAgainBeforeItsReleaseHintShowsNoPickHintWhileHeld) {
    startDirect();
    reach(3);
    pick(view->Ice_Pack);
    h->up(view->Touch_Point.x, view->Touch_Point.y);
    // The pack is back on the shelf after 0.5 s; the hint its release asked for comes at 0.55 s.
    h->wait(0.52);
    // The second pick-up falls in the gap between 0.5 and 0.55 s. The next wait carries the time
    // to about 0.62 s, past the moment the old hint was due, so a hint that ignored the held tool
    // would show by then.
    pick(view->Ice_Pack);
    h->wait(0.1);
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    EXPECT_EQ(view->Progress_Back->getName(), "OPEN");  // the second pick-up leaves the bar alone
}

TEST_F(VetTest, TheEyeDropFallsIntoTheFirstEyeItsBoxReachesAndTheHintGoesRightThenLeft) {
    startDirect();
    reach(2);
    EXPECT_EQ(hint().points.back(), view->Eye_Target[1]->getPosition());
    struct Case {
        float x;
        int eye;
    };
    // The box reaches from the bottle's centre to twice its x: at 337 only the right eye's target
    // lies in it, at 150 only the left one's.
    for (Case c : {Case{337, 1}, Case{150, 0}}) {
        // For this puppy the targets stand at x 209.07 and 345.6. With the bottle at 337 the box
        // spans 337 to 674 and holds the right one alone; at 150 it spans 150 to 300 and holds the
        // left one alone.
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(waitForHint());
        pick(view->Eye_Drop);
        h->move(c.x, 500);
        EXPECT_EQ(view->Eye_Target[c.eye]->getTag(), 1);
        // After the first drop the left eye is still untouched at -1. After the second, the right
        // eye keeps the 1 it got earlier.
        EXPECT_EQ(view->Eye_Target[1 - c.eye]->getTag(), c.eye == 1 ? -1 : 1);
        // The drop ends the hold by itself while the finger is still down; the release below only
        // lifts the finger.
        EXPECT_FALSE(view->Tool_Busy);
        h->up(c.x, 500);
        h->wait(2);
        EXPECT_FALSE(view->Red_Eye[c.eye]->isVisible());
        if (c.eye == 1) {
            ASSERT_TRUE(waitForHint());
            EXPECT_EQ(hint().points.back(), view->Eye_Target[0]->getPosition());
        }
    }
    EXPECT_TRUE(waitFor([&] { return view->Tool_Step == 3; }, 1));
}

TEST_F(VetTest, TheIcePackCountsOneStrokeAtATimeAndTheStepEndsOnTheMoveAfterTheBarIsFull) {
    startDirect();
    reach(3);
    pick(view->Ice_Pack);
    const Vec2 on = fingerFor(view->Swelling->getPosition()) + Vec2{0, 30};
    h->move(on.x, on.y);
    // A stroke takes 3 off the opacity, from 255 to 252. 85 strokes make 255, which is why the
    // loop below runs from 2 to 85 and ends at 0.
    EXPECT_EQ(view->Swelling->getOpacity(), 252);
    h->move(on.x + 4, on.y);  // while the bar still moves
    EXPECT_EQ(view->Swelling->getOpacity(), 252);
    std::vector<engine::Json> stops;
    for (int stroke = 2; stroke <= 85; ++stroke) {
        waitForBar();
        const size_t at = h->mark();
        // Swinging 4 to either side makes every move a real change of place while the pack stays
        // on the swelling.
        h->move(on.x + (stroke % 2 ? 4.0f : -4.0f), on.y);
        // The stroke's sound cuts off the last one if it still plays.
        if (h->played("Mask.mp3", at)) {
            for (const auto& e : h->events("sound-stop", at)) stops.push_back(e);
        }
    }
    EXPECT_FALSE(stops.empty());
    waitForBar();
    EXPECT_EQ(view->Swelling->getOpacity(), 0);
    EXPECT_GE(view->Progress_Bar->getPercentage(), 99.99f);
    EXPECT_TRUE(view->Tool_Busy);
    // The full bar alone does not end the step. It takes one more move, which lets go of the pack
    // and turns input off.
    h->move(on.x, on.y);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_FALSE(inputOn());
}

TEST_F(VetTest, TrimmingOnlyTheFaceFillsHalfTheBar) {
    startDirect();
    reach(7);
    pick(view->Trimmer);
    // Over the face's hair, clear of the body's.
    const engine::Rect face = view->Face_Hair->getBoundingBox();
    const Vec2 on = fingerFor({face.minX() + 60, face.maxY() + 20});
    // Checks the chosen spot first: a 78 by 158 rectangle centred on the finger must miss the
    // body's hair, or strokes there would trim both and the half bar would prove nothing.
    ASSERT_FALSE(view->Body_Hair->getBoundingBox().intersectsRect({on.x - 39, on.y - 79, 78, 158}));
    for (int stroke = 1; stroke <= 60; ++stroke) {
        h->move(on.x + (stroke % 2 ? 4.0f : -4.0f), on.y);
        waitForBar();
    }
    EXPECT_EQ(view->Face_Hair->getOpacity(), 0);
    EXPECT_EQ(view->Body_Hair->getOpacity(), 255);
    // Face and body hair fill one half of the bar each. With the face bare and the body untouched
    // the bar rests at 50, so the step goes on and the trimmer stays in hand.
    EXPECT_NEAR(view->Progress_Bar->getPercentage(), 50, 0.01);
    EXPECT_EQ(view->Tool_Step, 7);
    EXPECT_TRUE(view->Tool_Busy);
}

TEST_F(VetTest, AnInsectIsKilledOnceAndTheSixthClosesTheEar) {
    startDirect();
    ASSERT_TRUE(playUntil(5));
    // Waits for input alone, as the insects are tapped directly and no pick hint is needed.
    ASSERT_TRUE(waitFor([&] { return inputOn(); }, 2));
    EXPECT_EQ(view->Body_Popup->getImageName(), "DOCTRV_EarPopup.png");
    EXPECT_EQ(view->Body_Popup->getScale(), 1);
    EXPECT_EQ(view->Black_Screen->getOpacity(), 200);
    const auto tapInsect = [&](int n) {
        const Vec2 at = worldOf(view->Insect[n]);
        h->tap(at.x, at.y);
    };
    tapInsect(1);
    EXPECT_EQ(view->Insect_Count, 1);
    EXPECT_FALSE(inputOn());
    h->wait(0.2);
    tapInsect(2);  // input is still off
    EXPECT_EQ(view->Insect_Count, 1);
    h->wait(0.15);
    tapInsect(1);  // dead already
    EXPECT_EQ(view->Insect_Count, 1);
    for (int n = 2; n <= 6; ++n) {
        // A kill turns input off for a moment, so the next tap must wait or it would be lost, as
        // the tap on the second insect was above.
        ASSERT_TRUE(waitFor([&] { return inputOn(); }, 1));
        tapInsect(n);
        EXPECT_EQ(view->Insect_Count, n);
    }
    const size_t at = h->mark();
    // The popup begins to close between 0.7 and 0.8 s after the sixth kill. The dimmer is still at
    // 200 then and has faded half a second later.
    h->wait(0.7);
    EXPECT_FALSE(h->played("PanelOut.mp3", at));
    h->wait(0.1);
    EXPECT_TRUE(h->played("PanelOut.mp3", at));
    EXPECT_EQ(view->Black_Screen->getOpacity(), 200);
    h->wait(0.5);
    EXPECT_EQ(view->Black_Screen->getOpacity(), 0);
    EXPECT_EQ(view->Body_Popup->getScale(), 0);
    EXPECT_TRUE(waitFor([&] { return view->Tool_Step == 6; }, 0.5));
}

TEST_F(VetTest, ATabletLetGoAboveTheMouthFliesBackAndOnlyOneInTheMouthIsEaten) {
    startDirect();
    reach(6);
    const Hint_Gesture shown = hint();
    ASSERT_EQ(shown.kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(shown.points.back(), (Vec2{272, 480}));
    pick(view->Tablet[1]);
    // Where the hand stops, the tablet hangs above the mouth.
    h->move(272, 480);
    EXPECT_TRUE(view->Tool_Busy);
    h->up(272, 480);
    h->wait(0.6);
    EXPECT_TRUE(view->Tablet[1]->isVisible());
    EXPECT_EQ(view->Tablet[1]->getTag(), -1);
    ASSERT_TRUE(waitForHint());
    pick(view->Tablet[1]);
    // The finger is worked out from the tablet's box, not taken from the hint: 402.5 is where the
    // tablet's centre must be, whereas a finger at 480 left it outside the mouth.
    const Vec2 mouth = fingerFor({272.5f, 402.5f});
    h->move(mouth.x, mouth.y);
    EXPECT_EQ(view->Tablet_Count, 1);
    EXPECT_EQ(view->Tablet[1]->getTag(), 1);
    EXPECT_FALSE(view->Tablet[1]->isVisible());
    EXPECT_FALSE(inputOn());
    h->up(mouth.x, mouth.y);
    ASSERT_TRUE(waitForHint(1));
    EXPECT_EQ(hint().points.front(), view->Tablet[2]->getPosition());
}

TEST_F(VetTest, OneBandageOverTwoGelledWoundsCoversBothAndABandagedWoundTakesNoTapBeforeItsStep) {
    startDirect();
    reach(11);
    // Wound tags count up with treatment: 1 is gelled and 2 is bandaged.
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(view->Wound[n]->getTag(), 1);
    EXPECT_TRUE(view->Bandage_Roll->isVisible());
    pick(view->Bandage_Roll);
    EXPECT_TRUE(view->Bandage_Roll->isVisible());  // the roll stays on the shelf
    // The midpoint of the two wounds lets one bandage touch both. The first wound, out of its
    // reach, stays at 1.
    const Vec2 both = fingerFor((view->Wound[2]->getPosition() + view->Wound[3]->getPosition()) * 0.5f);
    h->move(both.x, both.y);
    EXPECT_EQ(view->Wound[1]->getTag(), 1);
    EXPECT_EQ(view->Wound[2]->getTag(), 2);
    EXPECT_EQ(view->Wound[3]->getTag(), 2);
    EXPECT_EQ(view->Bandage_Count, 2);
    EXPECT_FALSE(view->Active_Tool->isVisible());
    EXPECT_FALSE(inputOn());
    h->up(both.x, both.y);
    // The player bandages the wound that is left and moves on to step 12, where a tap on a
    // bandaged wound must change nothing.
    ASSERT_TRUE(playUntil(12));
    ASSERT_TRUE(waitForHint());
    const Vec2 bandaged = worldOf(view->Wound[2]);
    h->tap(bandaged.x, bandaged.y);
    EXPECT_EQ(view->Wound[2]->getTag(), 2);
    EXPECT_EQ(view->Unbandaged_Count, 0);
}

TEST_F(VetTest, TheSprayMustLieWithinTheGasToCount) {
    startDirect();
    reach(15);
    pick(view->Mouth_Freshener);
    const engine::Rect gas = view->Green_Gas->getBoundingBox();
    struct Case {
        float left;  // the held bottle's left edge
        bool hits;
    };
    // The spray reaches 30 to the left of the bottle.
    for (Case c : {Case{gas.minX() + 25, false}, Case{gas.minX() + 35, true}, Case{gas.maxX() - 5, true},
                   Case{gas.maxX() + 5, false}}) {
        SCOPED_TRACE(c.left);
        waitForBar();
        const std::uint8_t before = view->Green_Gas->getOpacity();
        const float width = view->Active_Tool->getBoundingBox().size.width;
        // The held bottle is centred on the finger across its width, so half the width is added to
        // bring its left edge to the wanted x.
        h->move(c.left + width / 2, gas.midY() - 30);
        EXPECT_EQ(view->Green_Gas->getOpacity(), c.hits ? before - 3 : before);
    }
}

TEST_F(VetTest, TheLensRidesWithTheXrayMachineAndStaysOverTheCrackedBone) {
    startDirect();
    reach(19);
    pick(view->Xray_Thumb);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::FourMove);
    h->move(500, 600);
    // The lens is placed relative to the puppy's body at (349.01, 189.11), then shifted by (10,
    // 80). A finger at (500, 600) gives (160.99, 490.89).
    EXPECT_EQ(view->Xray_Glass->getPosition(), (Vec2{500, 600} - Vec2{349.01f, 189.11f} + Vec2{10, 80}));
    h->up(500, 600);
    // The lens is put away at the very moment of release, while the tool itself still needs time
    // to return.
    EXPECT_EQ(view->Xray_Glass->getPosition(), Doctor_View::kParked);
    h->wait(0.6);
    ASSERT_TRUE(waitForHint());
    pick(view->Xray_Thumb);
    const Vec2 leg = player->Guide()->Guide_Aim().value();
    h->move(leg.x, leg.y);
    // Reaching the leg ends the hold with the finger still down: the standing machine takes the
    // place of the held one, and the lens stays at a fixed point.
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_TRUE(view->Xray_Machine->isVisible());
    EXPECT_FALSE(view->Active_Tool->isVisible());
    EXPECT_EQ(view->Xray_Glass->getPosition(), (Vec2{-50, 60}));
    h->up(leg.x, leg.y);
    EXPECT_TRUE(waitFor([&] { return view->Tool_Step == 20; }, 0.5));
}

TEST_F(VetTest, ThePopupsOpenOverTheDimmedRoomTheBoneBoardAboveTheXray) {
    struct Case {
        int step;
        std::string image;
    };
    // Puppy 3 is used so that the number in the tail popup's image name is seen to follow the
    // puppy.
    startDirect(3);
    for (const Case& c : {Case{4, "DOCTRV_EarPopup.png"}, Case{8, "DOCTRV_TailPopup_3.png"},
                          Case{12, "DOCTRV_MouthPopup.png"}, Case{20, "DOCTRV_BoneFixingPopup.png"}}) {
        SCOPED_TRACE(c.step);
        reach(c.step);
        // A scale of 0 on arrival shows that the popup from the earlier step has closed before
        // this one opens.
        EXPECT_EQ(view->Body_Popup->getScale(), 0);
        const size_t at = h->mark();
        ASSERT_TRUE(player->Play_Step());
        EXPECT_TRUE(h->played("PanelIn.mp3", at));
        EXPECT_EQ(view->Body_Popup->getImageName(), c.image);
        EXPECT_EQ(view->Body_Popup->getScale(), 1);
        EXPECT_EQ(view->Black_Screen->getOpacity(), 200);
    }
    EXPECT_EQ(view->Teeth_Dirt->getOpacity(), 0);
    // The dimmer and the popup were raised over the X-ray and its machine, under the board.
    const std::vector<engine::Node*> order = view->sortedChildren();
    // Same index trick as for the face: a higher place in the sorted children is drawn on top.
    // Expected from bottom to top: machine, dimmer, popup, bone board.
    const auto at = [&](const engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_GT(at(view->Black_Screen), at(view->Xray_Machine));
    EXPECT_GT(at(view->Body_Popup), at(view->Black_Screen));
    EXPECT_LT(at(view->Body_Popup), at(view->Bone_Board));
    for (int n = 1; n <= 4; ++n) EXPECT_NEAR(view->Bone_Piece[n]->getPositionY(), 191, 6) << n;
}

TEST_F(VetTest, ABonePieceFitsOnlyItsOwnSlotAndTheLastOneEndsTheLevelSixAndAHalfSecondsLater) {
    startDirect();
    reach(21);
    pick(view->Bone_Piece[1]);
    EXPECT_TRUE(view->Bone_Outline[1]->isVisible());  // its slot blinks
    // Piece 1 is carried to slot 2 on purpose. The count must stay 0, and letting go must hide the
    // blinking outline and set its colour back to white.
    const Vec2 other = fingerFor(view->Bone_Outline[2]->getPosition());
    h->move(other.x, other.y);
    EXPECT_EQ(view->Bone_Count, 0);
    h->up(other.x, other.y);
    EXPECT_FALSE(view->Bone_Outline[1]->isVisible());
    EXPECT_EQ(view->Bone_Outline[1]->getColor(), (engine::Color3B{255, 255, 255}));
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(waitForHint(2));
        pick(view->Bone_Piece[n]);
        const Vec2 slot = fingerFor(view->Bone_Outline[n]->getPosition());
        h->move(slot.x, slot.y);
        EXPECT_EQ(view->Bone_Count, n);
        EXPECT_EQ(view->Bone_Outline[n]->getTag(), 1);
        h->up(slot.x, slot.y);
    }
    EXPECT_EQ(view->Bone_Board->getImageName(), "DOCTRV_BoneFixed.png");
    bool onTop = false;
    for (const auto& child : view->getChildren()) onTop |= child->getLocalZOrder() == 15;
    EXPECT_TRUE(onTop);
    // Marked after the last release. The closing sound must be absent at 6.6 s and present at 6.8
    // s, and the level-complete popup has been shown once 2 s after that.
    const size_t last = h->mark();
    h->wait(6.6);
    EXPECT_FALSE(h->played("Phase_complete.mp3", last));
    h->wait(0.2);
    EXPECT_TRUE(h->played("Phase_complete.mp3", last));
    EXPECT_EQ(view->Cracked_Bone->getImageName(), "NDV_Full_Bone_1.png");
    EXPECT_EQ(view->Xray_Glass->getPosition(), Doctor_View::kParked);
    h->wait(2);
    EXPECT_EQ(stn->LC_Shown, 1);
}

}  // namespace
