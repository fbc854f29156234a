/*
 * Drives the hair salon level in simulated time with down, move and up touches, and checks what
 * the player would see and hear and what gets logged. Every test starts the level first; most then
 * let the scripted player bring it to the step under test and take over the finger from there.
 * Touch points come mostly from the hint on screen or from a node's world position, so the waits
 * before them matter: a thumbnail that is still moving takes no touch. Marks taken before an
 * action limit later queries to the events that came after it.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio_engine.h"
#include "level_fixture.h"
#include "scenes/care/hair_salon.h"
#include "scenes/care/zoom_hair_salon.h"

namespace {

using engine::Vec2;

// One of the two start methods has to come first in a test, since `view` and `stn` stay null until
// attach() fills them.
class HairSalonTest : public LevelTest {
protected:
    void startFromLevelScreen() {
        Start_Level(3);
        attach();
    }
    void startDirect() {
        Start_Direct(3);
        attach();
    }
    // ASSERT_NE leaves by a plain return, so it compiles only in a function returning void. `view`
    // is kept for the whole test, even while the wash scene runs on top of the salon.
    void attach() {
        view = Running<HairSalon>();
        ASSERT_NE(view, nullptr);
        stn = HS_STN;
    }
    // Plays, through the hair wash on the way, until the salon runs the step.
    bool playUntil(int step) {
        // The bound ends a play that goes on without ever reaching the step.
        for (int i = 0; i < 100; ++i) {
            // The step alone is not enough: during the wash the salon is not the running scene and
            // could not be touched. The >= accepts a salon that a single play step has taken past
            // the wanted one.
            if (Running<HairSalon>() && view->Tool_Step >= step) return true;
            // ASSERT macros do not compile in a function returning bool, so ADD_FAILURE records
            // the failure and the comma operator then makes the returned value false.
            if (!player->Play_Step()) return ADD_FAILURE() << player->Stuck(), false;
        }
        return ADD_FAILURE() << "step " << step << " not reached", false;
    }
    // The right side of || runs only when the play fails, so a failure is recorded just then. The
    // bool lets the caller stop the test with ASSERT_TRUE.
    bool playToTheEnd() { return player->Play_To_The_End() || (ADD_FAILURE() << player->Stuck(), false); }
    // The hint's first point once what it shows has settled (popped in, flown home, the bar still).
    Vec2 settledHint() {
        // EXPECT_TRUE is used because the function returns a value. The hint must have at least
        // one point, as front() of an empty list is undefined.
        EXPECT_TRUE(waitForHint());
        h->wait(0.6);
        return hint().points.front();
    }

    HairSalon* view = nullptr;
    Setting_Panel* stn = nullptr;
};

TEST_F(HairSalonTest, PlayedFromTheLevelScreenThroughTheHairWashToTheLevelCompletePopupThroughTouchesAlone) {
    startFromLevelScreen();
    // -1 stands until step 0 opens, which happens only after the first thumbnail has popped in.
    ASSERT_EQ(view->Tool_Step, -1);
    ASSERT_TRUE(playToTheEnd()) << "stopped in step " << view->Tool_Step;
    EXPECT_TRUE(PopupOpen);
    // Step 9 begins when the bone meets the mouth in step 8, so this value says that the last step
    // was played as well.
    EXPECT_EQ(view->Tool_Step, 9);
    bool ended = false;
    // The |= keeps an earlier match, so the event may stand anywhere among those since `mark`.
    for (const auto& e : h->events("analytics", mark)) ended |= e["name"] == "HairSalon_End";
    EXPECT_TRUE(ended);
    bool washed = false;
    for (const auto& e : h->events("scene", mark)) washed |= e["op"] == "push" && e["name"] == "Zoom_HairSalon";
    EXPECT_TRUE(washed);
    EXPECT_EQ(view->Roller_Count, 6);
    EXPECT_TRUE(view->Head_Pin->isVisible());
    EXPECT_TRUE(view->Mouth_Bone->isVisible());
    EXPECT_TRUE(view->Hair_Colour_Layer->isVisible());
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(HairSalonTest, TheFirstHintTapsTheSprayAndOnlyAWhiteThumbnailAtRestCanBePicked) {
    startDirect();
    // 1.2 s catches the thumbnail while its pop action still runs. The 0.35 s after the tap lead
    // to 1.55 s, when step 0 is open and its hint shows.
    h->wait(1.2);
    const Vec2 spray = worldOf(view->Tool_Thumb[1]);
    const Vec2 shampoo = worldOf(view->Tool_Thumb[2]);
    // Still popping in.
    ASSERT_GT(view->Tool_Thumb[1]->getNumberOfRunningActions(), 0);
    h->tap(spray.x, spray.y);
    EXPECT_FALSE(view->Tool_Busy);
    h->wait(0.35);
    ASSERT_EQ(view->Tool_Step, 0);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
    EXPECT_EQ(hint().points.front(), (spray + Vec2{0, 25}));
    h->wait(1);
    // Grey.
    const size_t at = h->mark();
    h->tap(shampoo.x, shampoo.y);
    // A tap has already let go when it returns, so Tool_Busy might not tell a refused touch from a
    // pick that went back. The missing sound and the unchanged tool number do.
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    EXPECT_EQ(view->Tool_No, 0);
    // The white thumbnail is taken on the press, before any release. Thumbnail 1 gives tool number
    // 1.
    h->down(spray.x, spray.y);
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_EQ(view->Tool_No, 1);
    EXPECT_TRUE(h->played("Spray.mp3", at));
    h->up(spray.x, spray.y);
}

TEST_F(HairSalonTest, TheSprayCapturesThePuppyOnceAndEndsAtTheFifteenthCheckpointWithTheBarLeavingSteadily) {
    startDirect();
    ASSERT_TRUE(playUntil(0));
    const Vec2 spray = settledHint();
    h->down(spray.x, spray.y);
    ASSERT_TRUE(view->Tool_Busy);
    h->wait(0.55);
    EXPECT_TRUE(view->Hair_Sprite->isVisible());
    // The draw count grows with each draw into the texture, so comparing it later shows whether
    // anything was captured or erased in between.
    const int captured = view->Hair_Texture->drawCount();
    EXPECT_GE(captured, 2);  // the room and the puppy
    h->up(spray.x, spray.y);
    h->wait(0.5);
    // A second pick takes no new picture.
    h->down(spray.x, spray.y);
    h->wait(0.6);
    EXPECT_EQ(view->Hair_Texture->drawCount(), captured);
    // A move of half a point erases nothing, yet the nozzle still counts the checkpoint it meets.
    const Vec2 onCheckpoint = *view->Guide_Aim();
    h->move(onCheckpoint.x, onCheckpoint.y);
    h->wait(0.2);
    const int counted = view->Growth_Count;
    EXPECT_EQ(counted, 1);
    const int drawn = view->Hair_Texture->drawCount();
    const Vec2 next = *view->Guide_Aim();
    h->move(next.x, next.y);
    h->wait(0.2);
    h->move(next.x + 0.5f, next.y);
    // Each whole point of the way adds one draw, and the cast drops the fraction: a way of 37.8
    // points adds 37 draws. The half-point move after it adds none, so the sum stays exact.
    EXPECT_EQ(view->Hair_Texture->drawCount(), drawn + static_cast<int>(onCheckpoint.distance(next)));
    EXPECT_EQ(view->Growth_Count, 2);
    h->up(next.x, next.y);
    h->wait(0.5);

    ASSERT_TRUE(playUntil(1));
    EXPECT_GE(view->Progress_Bar->getPercentage(), 100);
    // Neither fraction can be negative, so a sum of 0 means that both are 0: once the step is
    // over, nothing erased and nothing painted is left in the texture.
    EXPECT_FLOAT_EQ(
        view->Hair_Texture->erasedFraction({0, 0, 640, 1136}) + view->Hair_Texture->paintedFraction({0, 0, 640, 1136}),
        0);
    EXPECT_EQ(view->Tool_Thumb[2]->getColor(), HairSalon::kWhite);
    EXPECT_EQ(view->Tool_Thumb[1]->getColor(), HairSalon::kGrey);
    // The bar leaves 0.1 s after the last checkpoint, at a steady 200 points every 0.1 s.
    ASSERT_GT(view->Progress_Back->getNumberOfRunningActions(), 0);
    // The bar is already under way when the step is reached, so the test measures the distance
    // between two moments. At 2000 points a second the tolerance of 5 stands for 0.0025 s, so a
    // late start or an eased move would fail.
    const float from = view->Progress_Back->getPositionX();
    h->wait(0.1);
    EXPECT_NEAR(view->Progress_Back->getPositionX() - from, 200, 5);
}

TEST_F(HairSalonTest, TheShampooHandsOverToTheWashAndTheSalonGoesOnWetOneAndAHalfSecondsAfterItPops) {
    startDirect();
    ASSERT_TRUE(playUntil(1));
    const Vec2 shampoo = settledHint();
    size_t at = h->mark();
    h->tap(shampoo.x, shampoo.y);
    EXPECT_TRUE(h->played("Button_Press.mp3", at));
    // Input is shut off by the tap itself, so nothing else can be picked in the second before the
    // wash comes.
    EXPECT_FALSE(h->engine().events().isEnabled());
    h->wait(0.95);
    // The two checks bracket the switch: no scene event by 0.95 s, the wash by 1.05 s.
    EXPECT_TRUE(h->events("scene", at).empty());
    h->wait(0.1);
    EXPECT_EQ(lastSwitch(at), "Zoom_HairSalon fade-tiled-bottom-left 1");
    while (Running<Zoom_HairSalon>() || !Running<HairSalon>()) ASSERT_TRUE(player->Play_Step()) << player->Stuck();
    // The loop above ends only when the salon is the running scene again, so the mark and the
    // waits count from the pop. The drops are still hidden at 1.45 s and shown at 1.55 s, which
    // brackets 1.5 s.
    at = h->mark();
    EXPECT_FALSE(view->Water_Drop[1]->isVisible());
    h->wait(1.45);
    EXPECT_FALSE(view->Water_Drop[1]->isVisible());
    h->wait(0.1);
    for (int k = 1; k <= HairSalon::kDrops; ++k) EXPECT_TRUE(view->Water_Drop[k]->isVisible()) << k;
    EXPECT_EQ(view->Water_Shine->getOpacity(), 255);
    EXPECT_EQ(view->Tool_Thumb[3]->getColor(), HairSalon::kWhite);
    EXPECT_TRUE(IS_Print);
    EXPECT_TRUE(h->engine().events().isEnabled());
    bool barked = false, praised = false;
    for (const std::string& sound : h->soundsPlayed(at)) {
        // rfind with position 0 can match only at the start, so this is a prefix test: whichever
        // bark was played counts.
        barked |= sound.rfind("DogSound_", 0) == 0;
        praised |= sound.rfind("Appriciation_", 0) == 0;
    }
    EXPECT_TRUE(barked);
    EXPECT_TRUE(praised);
    h->wait(0.15);
    EXPECT_EQ(view->Tool_Step, 2);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
    EXPECT_EQ(hint().points.front(), (worldOf(view->Tool_Thumb[3]) + Vec2{0, 25}));
}

TEST_F(HairSalonTest, TheDryerBlowsTheHairOnlyOverTheHeadAndTheIdleLoopsRunOnceAfterDrying) {
    startDirect();
    ASSERT_TRUE(playUntil(2));
    const Vec2 dryer = settledHint();
    h->down(dryer.x, dryer.y);
    ASSERT_TRUE(view->Tool_Busy);
    // Over the head's edge, short of every drop.
    h->move(420, 500);
    // The blowing starts from the head alone: the action runs although no drop has been met yet.
    EXPECT_GT(view->Hair_Sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->Drop_Count, 0);
    h->wait(0.3);
    h->move(450, 300);
    EXPECT_EQ(view->Hair_Sprite->getNumberOfRunningActions(), 0);
    // The hair stops on whichever frame it had reached, so only the prefix of its name can be
    // checked. The wet picture comes back on the release, not on leaving the head.
    const std::string frame = view->Hair_Sprite->getImageName();
    EXPECT_EQ(frame.rfind("ZHS_Growth_Hair_", 0), 0u);
    h->up(450, 300);
    EXPECT_EQ(view->Hair_Sprite->getImageName(), "ZHS_Hair_Wet.png");
    h->wait(0.5);

    ASSERT_TRUE(playUntil(3));
    EXPECT_EQ(view->Water_Shine->getOpacity(), 0);
    for (int k = 1; k <= HairSalon::kDrops; ++k) EXPECT_FALSE(view->Water_Drop[k]->isVisible()) << k;
    Character_Rig& rig = view->Rig;
    // A braced list needs one element type, hence the casts. A count of exactly 1 also shows that
    // no loop was started twice, since a second start would leave two actions on the part.
    for (engine::Node* part :
         {static_cast<engine::Node*>(rig.Character_Body), static_cast<engine::Node*>(rig.Character_Tail),
          static_cast<engine::Node*>(rig.Character_Ear), static_cast<engine::Node*>(rig.Character_Eyebrow)})
        EXPECT_EQ(part->getNumberOfRunningActions(), 1);
}

TEST_F(HairSalonTest, ARollerWaitsInItsSlotForASwipeOfTwentyPointsAndTheHintFindsTheLastOne) {
    startDirect();
    ASSERT_TRUE(playUntil(3));
    const Vec2 thumb = settledHint();
    const Vec2 slot1 = worldOf(view->Roller_Slot[1]);
    h->down(thumb.x, thumb.y);
    ASSERT_TRUE(view->Tool_Busy);
    h->move(slot1.x, slot1.y);
    // The roller is placed by the move that meets the slot, with the finger still down, so the
    // tool is free before the release.
    EXPECT_TRUE(view->Roller_Slot[1]->isVisible());
    EXPECT_TRUE(view->Roller_Placed);
    EXPECT_FALSE(view->Tool_Busy);
    h->up(slot1.x, slot1.y);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(hint().points.back(), (slot1 + Vec2{0, 70}));
    // No other roller can be picked while this one waits.
    h->wait(0.3);
    const Vec2 other = worldOf(view->Tool_Thumb[5]);
    h->tap(other.x, other.y);
    EXPECT_FALSE(view->Tool_Busy);
    // A touch on it that rises less than 20 points leaves the swipe armed; a later drag that rises
    // 20 above where that touch began rolls it up, wherever the finger is.
    h->down(slot1.x, slot1.y);
    h->move(slot1.x, slot1.y + 15);
    h->up(slot1.x, slot1.y + 15);
    EXPECT_TRUE(view->Swipe_Armed);
    // The tag is -1 while the roller waits in its slot and becomes 1 when it is rolled up.
    EXPECT_EQ(view->Roller_Slot[1]->getTag(), -1);
    // Under an open popup the same drag rolls nothing up and leaves the swipe armed.
    PopupOpen = true;
    // A frame runs after each change of PopupOpen, so that the level can take in the flag before
    // the next touch.
    h->frames(1);
    h->down(500, 300);
    h->move(500, slot1.y + 20);
    h->up(500, slot1.y + 20);
    EXPECT_EQ(view->Roller_Slot[1]->getTag(), -1);
    EXPECT_TRUE(view->Swipe_Armed);
    PopupOpen = false;
    h->frames(1);
    // The rise is measured from the earlier touch at slot1.y, not from this one at 300. The end at
    // slot1.y + 20 is exactly 20 above it and is enough, where 15 was not.
    h->down(500, 300);
    h->move(500, slot1.y + 20);
    EXPECT_EQ(view->Roller_Slot[1]->getTag(), 1);
    EXPECT_EQ(view->Roller_Slot[1]->getImageName(), "HS_Roller_Use_2.png");
    EXPECT_FALSE(view->Swipe_Armed);
    h->up(500, slot1.y + 20);

    // The next roller over the taken slot is not placed, and goes back when let go.
    const Vec2 next = settledHint();
    h->down(next.x, next.y);
    h->move(slot1.x, slot1.y);
    EXPECT_TRUE(view->Tool_Busy);
    h->up(slot1.x, slot1.y);
    EXPECT_FALSE(view->Roller_Placed);
    h->wait(0.3);

    // Three more, each where the hints take it.
    for (int rolled = 2; rolled <= 4; ++rolled) {
        const Vec2 pick = settledHint();
        h->down(pick.x, pick.y);
        ASSERT_TRUE(view->Tool_Busy);
        ASSERT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
        // Once a roller is held, the hint moves from the thumbnail to the slot, so its point has
        // to be read again after the press.
        const Vec2 slot = hint().points.front();
        h->move(slot.x, slot.y);
        h->up(slot.x, slot.y);
        ASSERT_TRUE(view->Roller_Placed) << rolled;
        h->down(slot.x, slot.y);
        // A rise of 30 clears the 20 points that the swipe needs. Roller_Count goes up only now,
        // not when the roller is placed.
        h->move(slot.x, slot.y + 30);
        h->up(slot.x, slot.y + 30);
        ASSERT_EQ(view->Roller_Count, rolled);
    }
    const Vec2 fifth = settledHint();
    EXPECT_EQ(fifth, (worldOf(view->Tool_Thumb[8]) + Vec2{0, 25}));
    h->down(fifth.x, fifth.y);
    const Vec2 slot = hint().points.front();
    h->move(slot.x, slot.y);
    h->up(slot.x, slot.y);
    h->down(slot.x, slot.y);
    h->move(slot.x, slot.y + 30);
    h->up(slot.x, slot.y + 30);
    ASSERT_EQ(view->Roller_Count, 5);
    // Only the last roller thumbnail is left, and the hint points at it.
    EXPECT_EQ(settledHint(), (worldOf(view->Tool_Thumb[9]) + Vec2{0, 25}));
}

TEST_F(HairSalonTest, TheHeatersSwitchStartsTheClockAndTheHairComesOutCurly) {
    startDirect();
    ASSERT_TRUE(playUntil(4));
    engine::Sprite* heater = view->Heater;
    // Coming down, the heater takes no tap.
    ASSERT_TRUE(waitFor([&] { return heater->isVisible(); }, 2));
    h->wait(1);
    ASSERT_GT(heater->getNumberOfRunningActions(), 0);
    h->tap(worldOf(view->Heater_Switch).x, worldOf(view->Heater_Switch).y);
    // The tag tells how far the heater has got: -1 before it is taken, 1 from the tap that lowers
    // it, 2 once it is switched on.
    EXPECT_EQ(heater->getTag(), -1);
    ASSERT_TRUE(waitForHint(2));
    const Vec2 lower = hint().points.front();
    h->tap(lower.x, lower.y);
    EXPECT_EQ(heater->getTag(), 1);
    // Lowering, it takes no tap either.
    h->wait(0.5);
    // The heater has moved since the first tap, so the switch's position is read again, and once
    // more after the lowering.
    const Vec2 switchAt = worldOf(view->Heater_Switch);
    h->tap(switchAt.x, switchAt.y);
    EXPECT_EQ(heater->getTag(), 1);
    ASSERT_TRUE(waitForHint(2));
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
    const Vec2 on = hint().points.front();
    EXPECT_EQ(on, worldOf(view->Heater_Switch));
    const size_t at = h->mark();
    h->tap(on.x, on.y);
    // The times below count from this moment in simulated seconds, so they do not depend on how
    // fast the test runs.
    const double t0 = h->engine().now();
    EXPECT_EQ(heater->getTag(), 2);
    EXPECT_EQ(view->Heater_Switch->getImageName(), "HS_Heater_ON.png");
    EXPECT_TRUE(calledJava("vibrate", at));
    // Nothing is picked while the clock runs.
    h->wait(2);
    const Vec2 comb = worldOf(view->Tool_Thumb[10]);
    // The comb is made white by hand, so that its colour cannot be what refuses the tap. It goes
    // back to grey because the level itself has to whiten it for step 5, which is checked further
    // down.
    view->Tool_Thumb[10]->setColor(HairSalon::kWhite);
    h->tap(comb.x, comb.y);
    EXPECT_FALSE(view->Tool_Busy);
    view->Tool_Thumb[10]->setColor(HairSalon::kGrey);
    // With the 2 s before the tap this makes 6 s, past the alarm at 5.6 s but still ahead of step
    // 5.
    h->wait(4);
    unsigned steam = 0, tick = 0;
    // A sound that never plays leaves its time at -1, which is far off the expected moment and
    // fails the check.
    double ticked = -1, alarm = -1;
    for (const auto& e : h->events("sound", at)) {
        if (e["file"] == "steam_machine.mp3") steam = e["id"].get<unsigned>();
        if (e["file"] == "ClockSound.mp3") {
            tick = e["id"].get<unsigned>();
            ticked = e["t"].get<double>();
        }
        if (e["file"] == "AlarmSound.mp3") alarm = e["t"].get<double>();
    }
    EXPECT_NEAR(ticked - t0, 0.5, 0.02);
    EXPECT_NEAR(alarm - t0, 5.6, 0.02);
    // The ticking stops by its own id at 5.5 s; the steam goes on until every sound stops with the alarm.
    std::vector<std::pair<unsigned, double>> stops;
    for (const auto& e : h->events("sound-stop", at)) stops.emplace_back(e["id"].get<unsigned>(), e["t"].get<double>());
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].first, tick);
    EXPECT_NEAR(stops[0].second - t0, 5.5, 0.02);
    EXPECT_EQ(stops[1].first, steam);
    EXPECT_NEAR(stops[1].second - t0, 5.6, 0.02);
    EXPECT_EQ(view->Hair_Sprite->getImageName(), "HS_Curly_Hair.png");
    for (int k = 1; k <= HairSalon::kRollers; ++k) EXPECT_FALSE(view->Roller_Slot[k]->isVisible()) << k;
    EXPECT_EQ(view->Tool_Step, 4);
    h->wait(2.35);
    EXPECT_EQ(view->Tool_Step, 5);
    EXPECT_EQ(view->Tool_Thumb[10]->getColor(), HairSalon::kWhite);
    EXPECT_FALSE(view->Clock.Clock_Dial->isVisible());
    EXPECT_NEAR(view->Clock.Clock_Dial->getPositionY(), 1318, 0.01);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
    h->wait(3.3);
    EXPECT_EQ(view->Clock.Black_Screen->getOpacity(), 0);
    EXPECT_FALSE(heater->isVisible());
}

TEST_F(HairSalonTest, AColourAppliesOnlyOnceItHasTouchedTheHairAndDoneShowsTheColourPickedLast) {
    startDirect();
    ASSERT_TRUE(playUntil(6));
    h->wait(2.1);
    // Colour k is thumbnail 10 + k, so colour 2 is thumbnail 12. Without a point the finger rises
    // 10 points from the thumbnail and lets go short of the hair. The final wait gives the
    // thumbnail time to settle before the next pick.
    auto pickAndLift = [&](int k, std::optional<Vec2> over) {
        const Vec2 thumb = worldOf(view->Tool_Thumb[10 + k]);
        h->down(thumb.x, thumb.y);
        ASSERT_TRUE(view->Tool_Busy);
        const Vec2 to = over.value_or(Vec2{thumb.x, thumb.y + 10});
        h->move(to.x, to.y);
        h->up(to.x, to.y);
        h->wait(0.3);
    };
    size_t at = h->mark();
    // A colour that was picked but never met the hair is pending, and that alone brings neither
    // Done nor the sound.
    pickAndLift(2, std::nullopt);
    EXPECT_TRUE(view->Colour_Pending);
    EXPECT_FALSE(view->Done_Btn->isVisible());
    EXPECT_FALSE(h->played("tool_particle.mp3", at));
    // Touched the hair, however briefly: the whole colour applies and Done comes, pulsing.
    pickAndLift(3, Vec2{300, 560});
    EXPECT_TRUE(view->Colour_Pending);
    EXPECT_TRUE(view->Done_Btn->isVisible());
    EXPECT_GT(view->Done_Btn->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->Colour_Shown->getName(), "HS_Hair_Color_3.png");
    EXPECT_TRUE(h->played("tool_particle.mp3", at));
    // Colour 5 never touches the hair, while colour 3 is the one shown on it. Done must still end
    // on colour 5, because it goes by the last pick.
    pickAndLift(5, std::nullopt);
    at = h->mark();
    const Vec2 done = worldOf(view->Done_Btn);
    h->tap(done.x, done.y);
    h->frames(2);
    // The second tap comes two frames after the first and must be ignored, so the press sound is
    // counted and not merely looked for.
    h->tap(done.x, done.y);
    int presses = 0;
    for (const std::string& sound : h->soundsPlayed(at)) presses += sound == "Button_Press.mp3" ? 1 : 0;
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(view->Hair_Colour_Layer->getImageName(), "HS_Hair_Color_5.png");
    EXPECT_TRUE(view->Hair_Colour_Layer->isVisible());
    EXPECT_FALSE(view->Colour_Shown->isVisible());
    h->wait(1.1);
    EXPECT_EQ(view->Tool_Step, 7);
    EXPECT_FALSE(h->engine().events().isEnabled());
    h->wait(0.2);
    EXPECT_TRUE(h->engine().events().isEnabled());
}

TEST_F(HairSalonTest, APinLandsAsTheOneTappedWhateverIsPressedInItsFlightAndDoneWaitsOutThePanelsRest) {
    startDirect();
    ASSERT_TRUE(playUntil(7));
    const Vec2 pin1 = settledHint();
    const Vec2 pin2 = worldOf(view->Pin_Button[2]);
    // Under an open popup the pins take no touch.
    PopupOpen = true;
    h->frames(1);
    h->tap(pin1.x, pin1.y);
    EXPECT_EQ(view->Pin_No, 0);
    PopupOpen = false;
    h->frames(1);
    size_t at = h->mark();
    h->down(pin1.x, pin1.y);
    EXPECT_EQ(view->Pin_No, 1);
    EXPECT_FALSE(h->played("Tool_Exit.mp3", at));  // a press alone places nothing
    h->frames(1);
    h->up(pin1.x, pin1.y);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", at));
    // During the flight another pin is pressed, and let go off it: it only changes the pin touched last.
    h->frames(2);
    h->down(pin2.x, pin2.y);
    EXPECT_EQ(view->Pin_No, 2);
    h->wait(0.35);
    EXPECT_TRUE(view->Head_Pin->isVisible());
    // Pin 1 lands although Pin_No is already 2: what lands is settled when the pin is tapped, not
    // read again on landing.
    EXPECT_EQ(view->Head_Pin->getImageName(), "HS_HairPin_Use_1.png");
    // The finger lets go 300 points above pin 2, so that press places nothing.
    h->move(pin2.x, pin2.y + 300);
    h->up(pin2.x, pin2.y + 300);
    EXPECT_TRUE(view->Done_Btn->isVisible());
    // In the panel's 4 s rest a pin brings praise but no bark, and Done is not taken.
    at = h->mark();
    const Vec2 pin3 = worldOf(view->Pin_Button[3]);
    h->tap(pin3.x, pin3.y);
    h->wait(0.4);
    EXPECT_EQ(view->Head_Pin->getImageName(), "HS_HairPin_Use_3.png");
    bool barked = false, praised = false;
    for (const std::string& sound : h->soundsPlayed(at)) {
        barked |= sound.rfind("DogSound_", 0) == 0;
        praised |= sound.rfind("Appriciation_", 0) == 0;
    }
    EXPECT_FALSE(barked);
    EXPECT_TRUE(praised);
    const Vec2 done = worldOf(view->Done_Btn);
    h->tap(done.x, done.y);
    // 1.2 s is longer than the 1.05 s in which an accepted Done opens step 8 below. Step 7 here
    // therefore means a refused tap and not one still on its way.
    h->wait(1.2);
    EXPECT_EQ(view->Tool_Step, 7);
    // 0.4, 1.2 and 2.5 s make 4.1 s since pin 3 was tapped, just past the 4 s rest.
    h->wait(2.5);
    h->tap(done.x, done.y);
    h->wait(1.05);
    EXPECT_EQ(view->Tool_Step, 8);
}

TEST_F(HairSalonTest, ThePanelShowsTheFirstFourPinsAndScrolledToItsEndTheEleventh) {
    startDirect();
    ASSERT_TRUE(playUntil(7));
    // Called only for its waiting: the panel must be at rest before the positions of its pins are
    // read.
    settledHint();
    const auto onScreen = [&](int k) {
        const Vec2 at = worldOf(view->Pin_Button[k]);
        return at.x > 0 && at.x < 640;
    };
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(onScreen(k)) << k;
    EXPECT_FALSE(onScreen(11));
    // The jump takes effect at once, so the pin's position can be read without a wait, but only
    // after the jump.
    view->Pin_Scroll->jumpToRight();
    ASSERT_TRUE(onScreen(11));
    const Vec2 pin11 = worldOf(view->Pin_Button[11]);
    h->tap(pin11.x, pin11.y);
    h->wait(0.35);
    EXPECT_TRUE(view->Head_Pin->isVisible());
    EXPECT_EQ(view->Head_Pin->getImageName(), "HS_HairPin_Use_11.png");
}

TEST_F(HairSalonTest, TheBoneGoesBackOutsideTheMouthAndInsideItTheLevelEndsFiveSecondsLater) {
    startDirect();
    ASSERT_TRUE(playUntil(8));
    const Vec2 bone = settledHint();
    h->down(bone.x, bone.y);
    ASSERT_TRUE(view->Tool_Busy);
    player->Glide(bone, {500, 700}, 0.3);
    h->up(500, 700);
    h->wait(0.25);
    EXPECT_TRUE(view->Tool_Thumb[20]->isVisible());
    EXPECT_FALSE(view->Mouth_Bone->isVisible());
    h->wait(0.3);
    h->down(bone.x, bone.y);
    ASSERT_TRUE(view->Tool_Busy);
    h->move(268, 388);
    EXPECT_EQ(view->Tool_Step, 9);
    // The step ends on the move into the mouth, with the finger still down, so the five seconds
    // are counted from here.
    const double dropped = h->engine().now();
    const size_t at = h->mark();
    h->up(268, 388);
    h->wait(0.55);
    EXPECT_TRUE(view->Mouth_Bone->isVisible());
    EXPECT_FALSE(view->Tool_Thumb[20]->isVisible());
    EXPECT_GT(view->Rig.Character_Body->getNumberOfRunningActions(), 1);  // jumping while breathing
    // Together with the 0.55 s above this runs to 5.55 s, enough to take in an end event due at 5
    // s.
    h->wait(5);
    double ended = -1;
    for (const auto& e : h->events("analytics", at))
        if (e["name"] == "HairSalon_End") ended = e["t"].get<double>();
    EXPECT_NEAR(ended - dropped, 5, 0.05);
    // The popup comes some time after the end event, so it is waited for with a limit of its own.
    EXPECT_TRUE(waitFor([&] { return player->Level_Complete(); }, 2.5));
}

}  // namespace
