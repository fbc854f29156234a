/*
 * Drives the bath scene with simulated touches and simulated time, then reads the scene's nodes
 * and its step counter to see what came of them. A test enters from the level screen or straight
 * into the scene, lets the player object work through the steps up to the one under test, and then
 * usually sends its own down, move and up events. Many touch points come from the hint on screen,
 * so the hint has to be showing before its points are read. Marks taken from the harness limit a
 * sound check to what played after that moment. Timing checks add up the waits before them, so
 * moving one wait shifts the later ones.
 */
#include "level_fixture.h"
#include "scenes/care/bath_view.h"

namespace {

using engine::Vec2;

class BathTest : public LevelTest {
protected:
    void startFromLevelScreen() {
        Start_Level(1);
        attach();
    }
    void startDirect() {
        Start_Direct(1);
        attach();
    }
    // Both ways in end here, because the view exists only once the scene is running. The settings
    // panel is read after the view has been found.
    void attach() {
        view = Running<Bath_View>();
        ASSERT_NE(view, nullptr);
        stn = BV_STN;
    }
    // The comma expression records the player's account of where it got stuck as a failure and
    // then yields false, so a caller's ASSERT_TRUE stops the test with both messages.
    bool playToTheEnd() { return player->Play_To_The_End() || (ADD_FAILURE() << player->Stuck(), false); }
    void waitForBar() { player->Wait_Settled(); }
    void glide(Vec2 from, Vec2 to, double seconds) { player->Glide(from, to, seconds); }

    Bath_View* view = nullptr;
    Setting_Panel* stn = nullptr;
};

TEST_F(BathTest, PlayedFromTheLevelScreenToTheLevelCompletePopupThroughTouchesAlone) {
    startFromLevelScreen();
    // Entered from the level screen, the scene has not begun its first step yet: the counter
    // stands at -1, and step 0 follows later.
    ASSERT_EQ(view->Tool_Step, -1);
    ASSERT_TRUE(playToTheEnd()) << "stopped in step " << view->Tool_Step;
    EXPECT_TRUE(PopupOpen);
    EXPECT_TRUE(h->played("Phase_complete.mp3", mark));
    bool ended = false;
    // Other analytics events may come before or after the one sought, so the loop gathers a match
    // from anywhere after the mark instead of looking at a fixed position.
    for (const auto& e : h->events("analytics", mark)) ended |= e["name"] == "Bath_View_End";
    EXPECT_TRUE(ended);
    // What the washing left behind.
    for (int i = 0; i < Bath_View::kSpots; ++i) {
        // The tags are the scene's own record of how far each spot has been worked. The three
        // kinds of node end on different values, 2, 3 and 1, for the same spot index.
        EXPECT_EQ(view->Foam_Spot[i]->getTag(), 2) << i;
        EXPECT_EQ(view->Water_Drop[i]->getTag(), 3) << i;
        EXPECT_EQ(view->Shampoo_Bubble[i]->getTag(), 1) << i;
    }
    // Ten pops finish the popping step, but a bubble left floating can still be popped later, so
    // the total may be higher than ten.
    EXPECT_GE(view->Bubble_Pop_Count, 10);
    EXPECT_TRUE(view->Diaper_Use->isVisible());
    EXPECT_EQ(view->Rig.Character_Body->getParent(), view);
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(BathTest, TheFirstHintBlinksAtTheTapAndTheNextStepComesSixSecondsAfterTheTap) {
    startDirect();
    h->wait(1.02);
    ASSERT_EQ(view->Tool_Step, 0);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::Blink);
    const Vec2 tap = hint().points.front();
    EXPECT_EQ(tap, worldOf(view->Tap_Switch));
    // Timeline from the first tap: second tap at 1 s, still step 0 at 5.9 s, step 1 by 6.1 s. Had
    // the second tap restarted the six seconds, the step would change only at about 7 s and the
    // last check would fail.
    const size_t at = h->mark();
    h->tap(tap.x, tap.y);
    EXPECT_TRUE(h->played("Water_Fill_SFX.mp3", at));
    h->wait(1);
    const size_t again = h->mark();
    h->tap(tap.x, tap.y);  // the water is rising: the tap is on already
    EXPECT_FALSE(h->played("Button_Press.mp3", again));
    h->wait(4.9);
    EXPECT_EQ(view->Tool_Step, 0);
    h->wait(0.2);
    EXPECT_EQ(view->Tool_Step, 1);
    EXPECT_FLOAT_EQ(view->Tub_Water_Front->getScaleY(), 1);
}

TEST_F(BathTest, ThePuppyDroppedOutsideTheTubsOpeningGoesBackToItsPlace) {
    startDirect();
    ASSERT_TRUE(playUntil(1));
    ASSERT_TRUE(waitForHint());
    engine::Sprite* body = view->Rig.Character_Body;
    const Vec2 pick = hint().points.front();
    h->down(pick.x, pick.y);
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_TRUE(stn->Setting_Btn->isVisible());  // holding the puppy leaves the overlay's buttons alone
    // Round the tub's opening, to a point above it.
    glide(pick, {470, 500}, 0.3);
    glide({470, 500}, {320, 500}, 0.3);
    h->up(320, 500);
    // Gives the puppy time to travel back before its parent and position are compared exactly.
    h->wait(0.25);
    EXPECT_EQ(body->getParent(), view);
    EXPECT_EQ(body->getPosition(), (Vec2{507, 0}));
    EXPECT_EQ(view->Tool_Step, 1);
}

TEST_F(BathTest, ThePuppyMovedIntoTheTubAndBackStaysAliveWithOneSetOfIdleLoops) {
    startDirect();
    engine::Sprite* body = view->Rig.Character_Body;
    // Counts the actions on the four parts that carry one idle loop each. A part whose loop was
    // lost shows 0 and one started twice shows 2, and comparing whole vectors reports which part
    // is off.
    auto loopsRunning = [&] {
        return std::vector<int>{view->Rig.Character_Tail->getNumberOfRunningActions(),
                                view->Rig.Character_Ear->getNumberOfRunningActions(),
                                view->Rig.Character_Eyebrow->getNumberOfRunningActions(),
                                view->Rig.Character_Eyeblink->getNumberOfRunningActions()};
    };
    const std::vector<int> once{1, 1, 1, 1};
    ASSERT_TRUE(playUntil(2));
    EXPECT_EQ(body->getParent(), view->Tub_Back);
    EXPECT_EQ(loopsRunning(), once);
    // The body is checked apart from the other four because it also runs the landing jump; a jump
    // still going would make this 2.
    EXPECT_EQ(body->getNumberOfRunningActions(), 1);  // breathing; the landing jump is over

    ASSERT_TRUE(playUntil(18));
    ASSERT_TRUE(waitForHint());
    // Picked up where only the body is drawn, away from the face; then let go over the tub.
    h->down(460, 240);
    ASSERT_TRUE(view->Tool_Busy);
    // Picking the puppy up moves its body from the tub to the view, and letting go over the tub
    // moves it back. The loops must run singly after both changes of parent, which is why the same
    // count is taken on each side.
    EXPECT_EQ(body->getParent(), view);
    EXPECT_EQ(loopsRunning(), once);
    h->move(400, 500);
    h->up(400, 500);
    h->wait(0.3);
    EXPECT_EQ(body->getParent(), view->Tub_Back);
    EXPECT_EQ(body->getPosition(), view->Character_Home);
    EXPECT_EQ(loopsRunning(), once);
    EXPECT_EQ(body->getNumberOfRunningActions(), 1);
    h->wait(1);
    // The wag swings 45 degrees, with a hundredth allowed for rounding. A loop restarted from a
    // tilted tail without returning it to rest would go past that.
    EXPECT_LE(std::abs(view->Rig.Character_Tail->getRotation()), 45.01f);
}

TEST_F(BathTest, LiftingThePuppyOutComparesTheTouchWithItsBodyInTheTubsSpace) {
    startDirect();
    ASSERT_TRUE(playUntil(18));
    ASSERT_TRUE(waitForHint());
    struct Case {
        Vec2 at;
        bool picks;
    };
    // (210, 200) lies in the body's box only when that box is misread as layer space.
    for (Case c : {Case{{210, 200}, false}, Case{{460, 240}, true}}) {
        SCOPED_TRACE(c.at.x);
        // The first point must leave the tool idle and the second must take hold. Testing only the
        // second would not tell the two coordinate spaces apart.
        h->down(c.at.x, c.at.y);
        EXPECT_EQ(view->Tool_Busy, c.picks);
        h->up(c.at.x, c.at.y);
        h->wait(0.8);
    }
}

TEST_F(BathTest, ABubbleLeftOverFromThePoppingCannotFillTheSoapsBar) {
    startDirect();
    ASSERT_TRUE(playUntil(6));
    // Finds the bubble with the smallest y among children tagged 1 or more, leaving out the one
    // passed in. Returns null when nothing qualifies, which the loop below treats as a reason to
    // wait.
    auto lowest = [&](const engine::Node* except) {
        engine::Node* found = nullptr;
        for (const auto& child : view->Bubble_Layer->getChildren()) {
            if (child->getTag() >= 1 && child.get() != except &&
                (!found || child->getPositionY() < found->getPositionY()))
                found = child.get();
        }
        return found;
    };
    // Nine pops; the tenth just after a new bubble came up, so that one is left floating.
    while (view->Bubble_Pop_Count < 10) {
        engine::Node* target = lowest(nullptr);
        if (view->Bubble_Pop_Count == 9) {
            // Bubble_Count goes up with each bubble made, and the newest bubble carries that count
            // as its tag. Waiting for the count to rise and then excluding that tag makes the
            // tenth pop hit an older bubble while the new one stays low enough to be tapped later.
            const int made = view->Bubble_Count;
            waitFor([&] { return view->Bubble_Count > made; }, 1);
            target = lowest(view->Bubble_Layer->getChildByTag(view->Bubble_Count));
        }
        // With no bubble to hit, or only one above y 900, time moves on by a single frame and the
        // search starts again.
        if (!target || worldOf(target).y > 900) {
            h->frames(1);
            continue;
        }
        const Vec2 at = worldOf(target);
        h->tap(at.x, at.y);
        waitForBar();
    }
    ASSERT_EQ(view->Tool_Step, 7);
    // The soap's bar opens at the first pick-up; the finger lets go at once.
    ASSERT_TRUE(waitForHint());
    const Vec2 soap = hint().points.front();
    h->down(soap.x, soap.y);
    ASSERT_TRUE(view->Tool_Busy);
    h->up(soap.x, soap.y);
    h->wait(0.8);
    engine::Node* leftover = nullptr;
    for (const auto& child : view->Bubble_Layer->getChildren()) {
        // Uses the same limit of 900 as above, so the bubble picked is one that a tap can be aimed
        // at.
        if (child->getTag() >= 1 && worldOf(child.get()).y < 900) leftover = child.get();
    }
    ASSERT_NE(leftover, nullptr);
    const Vec2 at = worldOf(leftover);
    const size_t popped = h->mark();
    h->tap(at.x, at.y);
    EXPECT_TRUE(h->played("Put_Sfx.mp3", popped));
    h->wait(0.2);
    // The late pop still sounds and still counts, giving 11, but it must leave the bar now serving
    // the soap at 0 and the step at 7.
    EXPECT_EQ(view->Bubble_Pop_Count, 11);
    EXPECT_FLOAT_EQ(view->Progress_Bar->getPercentage(), 0);
    EXPECT_EQ(view->Tool_Step, 7);
}

TEST_F(BathTest, ATouchSoonAfterLettingGoOfAToolIsIgnored) {
    startDirect();
    ASSERT_TRUE(playUntil(2));
    ASSERT_TRUE(waitForHint());
    const Vec2 mop = hint().points.front();
    h->down(mop.x, mop.y);
    ASSERT_TRUE(view->Tool_Busy);
    EXPECT_FALSE(stn->Setting_Btn->isVisible());  // a shelf tool hides the overlay's buttons
    // Timeline from letting go: a touch at 0.5 s is refused and one at 0.8 s is taken. The refused
    // touch must not start the pause afresh, since the next one comes only 0.3 s after it.
    const size_t at = h->mark();
    h->up(mop.x, mop.y);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", at));
    EXPECT_TRUE(stn->Setting_Btn->isVisible());
    h->wait(0.5);
    h->down(mop.x, mop.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(mop.x, mop.y);
    h->wait(0.3);
    h->down(mop.x, mop.y);
    EXPECT_TRUE(view->Tool_Busy);
    h->up(mop.x, mop.y);
}

TEST_F(BathTest, TheFlowerPlateAndTheShowerStayWithinTheirLimits) {
    startDirect();
    ASSERT_TRUE(playUntil(4));
    ASSERT_TRUE(waitForHint());
    Vec2 plate = hint().points.front();
    h->down(plate.x, plate.y);
    ASSERT_TRUE(view->Tool_Busy);
    // Only x has a lower limit. Finger positions 100, 519 and 520 all give 520, while 600 passes
    // through unchanged; y follows the finger throughout.
    for (Vec2 to : {Vec2{100, 120}, Vec2{519, 130}, Vec2{520, 140}, Vec2{600, 150}}) {
        h->move(to.x, to.y);
        EXPECT_FLOAT_EQ(view->Active_Tool->getPositionX(), std::max(520.0f, to.x)) << to.x;
        EXPECT_FLOAT_EQ(view->Active_Tool->getPositionY(), to.y);
    }
    h->up(600, 150);

    ASSERT_TRUE(playUntil(8));
    ASSERT_TRUE(waitForHint());
    const Vec2 shower = hint().points.front();
    h->down(shower.x, shower.y);
    ASSERT_TRUE(view->Tool_Busy);
    // Unlike a shelf tool, the shower leaves the settings button showing while it is held.
    EXPECT_TRUE(stn->Setting_Btn->isVisible());
    struct Case {
        float dy, y;
    };
    // Each move is the finger's change; the shower keeps within 800..1260.
    Vec2 finger = shower;
    // Changes are added to the shower's limited height, not to the finger's total travel: after
    // stopping at 1260, -300 gives 960 at once. From there -500 would give 460 and stops at 800,
    // then +50 gives 850 and -10 gives 840.
    for (Case c : {Case{+100, 1260}, Case{-300, 960}, Case{-500, 800}, Case{+50, 850}, Case{-10, 840}}) {
        finger.y += c.dy;
        h->move(finger.x, finger.y);
        EXPECT_FLOAT_EQ(view->Shower->getPositionY(), c.y) << c.dy;
        h->frames(20);
    }
    h->up(finger.x, finger.y);
    h->wait(0.25);
    EXPECT_EQ(view->Shower->getPosition(), view->Shower_Home);
}

TEST_F(BathTest, TheLevelEndsThreeSecondsAfterTheDiaperWithTheBigBurstAndThePopupTwoSecondsLater) {
    startDirect();
    ASSERT_TRUE(playUntil(20));
    // This hint has a start and an end point, so the test waits for that kind in particular before
    // reading the second point.
    ASSERT_TRUE(waitFor([&] { return hint().kind == Hint_Gesture::Kind::OneWayMove; }, 3));
    const Vec2 from = hint().points[0], to = hint().points[1];
    h->down(from.x, from.y);
    ASSERT_TRUE(view->Tool_Busy);
    EXPECT_FLOAT_EQ(view->Active_Tool->getScale(), Item_Scale);  // as the rub left it
    // Drags in up to thirty equal parts and stops as soon as the step changes, because the diaper
    // goes on during the drag and not when the finger lifts.
    for (int i = 1; i <= 30 && view->Tool_Step == 20; ++i) {
        const float t = static_cast<float>(i) / 30;
        h->move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    ASSERT_EQ(view->Tool_Step, 21);
    EXPECT_TRUE(view->Diaper_Use->isVisible());
    const size_t done = h->mark();
    // Counted from the diaper, the closing sound falls between 3.1 and 3.3 s. The popup is still
    // absent at 3.3 s and has been shown once by 5.3 s.
    h->wait(3.1);
    EXPECT_FALSE(h->played("Phase_complete.mp3", done));
    h->wait(0.2);
    EXPECT_TRUE(h->played("Phase_complete.mp3", done));
    EXPECT_EQ(stn->LC_Shown, 0);
    h->wait(2);
    EXPECT_EQ(stn->LC_Shown, 1);
    EXPECT_EQ(view->Rig.Character_Body->getPosition(), view->Character_Home);
}

TEST_F(BathTest, ThePowderEndsOnTheFirstStrokeAfterTheBarIsFull) {
    startDirect();
    ASSERT_TRUE(playUntil(19));
    ASSERT_TRUE(waitForHint());
    const Vec2 powder = hint().points.front();
    h->down(powder.x, powder.y);
    ASSERT_TRUE(view->Tool_Busy);
    const Vec2 over = worldOf(view->Rig.Character_Body) + Vec2{0, 120};
    // Each round makes two moves but only the first counts, as the bar is still moving during the
    // second. A hundred rounds therefore fill the bar by one percent each. If both moves counted,
    // it would be full after fifty and the tool would be gone before the check below.
    for (int stroke = 1; stroke <= 100; ++stroke) {
        h->move(over.x + (stroke % 2 ? 5.0f : -5.0f), over.y);
        h->move(over.x, over.y);  // a stroke while the bar still moves adds nothing
        waitForBar();
    }
    EXPECT_FLOAT_EQ(view->Progress_Bar->getPercentage(), 100);
    EXPECT_TRUE(view->Tool_Busy);
    // A full bar alone does not end the step. It takes one more counted stroke, and the tool is
    // put away during that move, before the finger lifts.
    h->move(over.x + 5, over.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(over.x + 5, over.y);
    h->wait(0.25);
    EXPECT_EQ(view->Tool_Step, 20);
}

// Once on the floor the puppy stays there: touching it again before the next step must not put it
// back into the tub that is leaving.
TEST_F(BathTest, ThePuppyLiftedOntoTheFloorCannotBePickedUpAgain) {
    startDirect();
    ASSERT_TRUE(playUntil(18));
    ASSERT_TRUE(waitForHint());
    const Vec2 pick = hint().points.front();
    h->down(pick.x, pick.y);
    ASSERT_TRUE(view->Tool_Busy);
    glide(pick, {232, 33}, 0.3);
    h->up(232, 33);
    ASSERT_FALSE(view->Tool_Busy);
    engine::Sprite* body = view->Rig.Character_Body;
    h->wait(0.6);
    // Aims 60 above the body's origin at the place where it now stands, so the touch lands on the
    // puppy on the floor and not where it was in the tub.
    const Vec2 onFloor = worldOf(body) + Vec2{0, 60};
    h->down(onFloor.x, onFloor.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->move(onFloor.x + 30, onFloor.y);
    h->up(onFloor.x + 30, onFloor.y);
    // Leaves time for the next step to begin, so the parent is compared after the change to step
    // 19 and not only right after the touch.
    h->wait(1);
    EXPECT_EQ(body->getParent(), view);
    EXPECT_TRUE(body->isVisibleOnScreen());
    EXPECT_EQ(view->Tool_Step, 19);
}

}  // namespace
