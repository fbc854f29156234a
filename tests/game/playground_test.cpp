/*
 * Drives the playground with simulated touches and checks its rides, scrolling, hints, popups and
 * exits against the harness's trace and the view's own fields. The fixture starts the scene and
 * keeps the running view, and a child helper does the travelling, dragging and hint following.
 * Marks taken in the trace limit each check of logs and sounds to what came after them, so a mark
 * has to be set before the action it measures. Timed checks rely on simulated waits and on the
 * time stamps of the trace records.
 */
#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "harness/playground_child.h"
#include "level_fixture.h"
#include "scenes/play/play_view.h"
#include "services/hand_indication.h"
#include "skeleton/skeleton_animation.h"

namespace {

using engine::Vec2;

class PlaygroundTest : public LevelTest {
protected:
    void SetUp() override {
        // The base has to be set up first, because the child helper is built on the player that it
        // provides. TearDown goes the other way round, so the helper is gone before the player can
        // be.
        LevelTest::SetUp();
        child = std::make_unique<Playground_Child>(*player);
    }
    void TearDown() override {
        child.reset();
        LevelTest::TearDown();
    }

    // The playground started afresh; `at` marks the trace where it began.
    void startDirect() {
        // A playground may already be running when a test starts another one, and then the type
        // check alone would accept the old scene. Waiting for a different scene as well ensures
        // that view points into the new one.
        const engine::Scene* before = h->runningScene();
        Start_Direct(9);
        ASSERT_TRUE(waitFor([&] { return h->runningScene() != before && Running<Play_View>(); }, 2));
        view = Running<Play_View>();
        ASSERT_NE(view, nullptr);
        at = h->mark();
    }
    // Started, with the intro over and the first hint showing.
    void startPlaying() {
        startDirect();
        ASSERT_TRUE(child->Settle());
        ASSERT_TRUE(child->Hint_Shown());
    }
    // Reads the time stamp of the newest trace record, so differences between two calls measure
    // simulated time rather than the wall clock.
    double now() const { return static_cast<double>(h->trace().back()["t"]); }
    bool inputOn() { return h->engine().events().isEnabled(); }
    Vec2 puppy() const { return worldOf(view->Character_Button); }
    int ridesRunning() const {
        int n = 0;
        // Seats are numbered from 1, and a seat carries tag 1 while its ride is running.
        for (int ride = 1; ride <= Play_View::kRides; ++ride) n += view->Ride_Seat[ride]->getTag() == 1 ? 1 : 0;
        return n;
    }
    std::vector<std::string> rideLogs(size_t since) const {
        std::vector<std::string> rides;
        for (const std::string& line : h->logLines(since)) {
            if (line.rfind("You Intrect With", 0) == 0) rides.push_back(line);
        }
        return rides;
    }
    // A finger on the puppy's body, taken to `to` and held there.
    void holdPuppyAt(Vec2 to) {
        // Grips the puppy 60 above its own point. The finger stays down after the glide, so each
        // caller has to end the touch with lift().
        const Vec2 from = puppy() + Vec2{0, 60};
        h->down(from.x, from.y);
        h->frames(1);
        player->Glide(from, to, 0.5);
    }
    void lift(Vec2 p) {
        h->up(p.x, p.y);
        // The extra frame lets the view act on the release before the caller looks at the result.
        h->frames(1);
    }

    std::unique_ptr<Playground_Child> child;
    Play_View* view = nullptr;
    size_t at = 0;
};

TEST_F(PlaygroundTest, EveryRideIsRiddenThroughTouchesAloneAndThePuppyComesHomeFromEach) {
    Start_Level(9);
    view = Running<Play_View>();
    ASSERT_NE(view, nullptr);
    at = h->mark();
    ASSERT_TRUE(child->Settle());
    const auto hint = player->Hint();
    ASSERT_EQ(hint.kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(hint.points.front(), Play_View::kHome);
    EXPECT_EQ(hint.points.back(), Vec2(470, 490));  // the swing's seat, with the world at its left end

    struct Case {
        int ride;
        const char* log;
        float percent;
    };
    // Each row gives the ride, the log line its drop must write and the scroll percentage at which
    // the view rests about a second later. The rows must stay in ride order, because the loop
    // compares the count of finished rides with the ride's number.
    const Case rides[] = {
        {1, "You Intrect With 1 SWING Char...", 2},      {2, "You Intrect With 2 SLIDE Char...", 19},
        {3, "You Intrect With 3 JUMP Char...", 34},      {4, "You Intrect With 4 MARY GO Char...", 50},
        {5, "You Intrect With 5 SEESAW Char...", 65.8f}, {6, "You Intrect With 6 TRAMPOLIN Char...", 81.8f},
        {7, "You Intrect With 7 BUBBLE Char...", 98},
    };
    int arrowTaps = 0;
    for (const Case& c : rides) {
        SCOPED_TRACE(c.log);
        const size_t before = h->mark();
        ASSERT_TRUE(child->Go_To_Station(c.ride));
        // Arrow sounds are added up over the whole tour and only the total is checked at the end,
        // so a single station may be reached without an arrow.
        for (const auto& s : h->soundsPlayed(before)) arrowTaps += s == "Button_Scale.mp3" ? 1 : 0;
        // Taken after the journey and before the drop, so that the log and sound checks below see
        // nothing from the travelling.
        const size_t dropped = h->mark();
        child->Follow_The_Hint();
        ASSERT_EQ(view->Ride_Seat[c.ride]->getTag(), 1);
        EXPECT_FALSE(view->Character_Button->isVisible());
        EXPECT_EQ(rideLogs(dropped), std::vector<std::string>{c.log});
        const auto sounds = h->soundsPlayed(dropped);
        EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                                [](const std::string& s) { return s.rfind("Dog_Funny_Sound_", 0) == 0; }));
        h->wait(1.05);
        EXPECT_NEAR(child->Percent(), c.percent, 0.01);
        // The puppy rides where the child sees it: on the swing, in a basket, in the bubble.
        const engine::Node* rider = view->Ride_Rider[c.ride];
        EXPECT_TRUE(player->Wait_For([&] { return rider->isVisibleOnScreen(); }, 0.3));

        // Every ride is taken once and in order, so the count equals the ride's number: after the
        // jump rope, ride 3, it must be 3. The limit of 15 seconds covers the longest ride.
        ASSERT_TRUE(player->Wait_For([&] { return view->Rides_Done == c.ride; }, 15));
        EXPECT_EQ(puppy(), Play_View::kHome);
        EXPECT_TRUE(view->Character_Button->isVisible());
        EXPECT_EQ(ridesRunning(), 0);
        EXPECT_FALSE(inputOn());  // for half a second
        h->wait(0.55);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(view->Character_Skeleton->getCurrentAnimation(), "idle_Leg_up");
        // Rides 4 and 7 are not in this list; the merry-go-round's own picture of the puppy is
        // checked on the line below.
        for (int r : {1, 2, 3, 5, 6}) EXPECT_FALSE(view->Ride_Rider[r]->isVisible());
        EXPECT_FALSE(view->MaryGo_Picture[4]->isVisible());
    }
    EXPECT_GT(arrowTaps, 0);
    // What the rides left as they found it.
    EXPECT_EQ(view->Generator_Part[2]->getPosition(), Vec2(5533.65f, 411.84f));
    EXPECT_FLOAT_EQ(view->Generator_Part[2]->getScale(), 0.5f);
    EXPECT_FALSE(view->Generator_Part[2]->isVisible());
    EXPECT_FLOAT_EQ(view->Seesaw_Part[2]->getRotation(), 10);
    EXPECT_FLOAT_EQ(view->Swing_Part[3]->getRotation(), 0);
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(view->MaryGo_Basket[k]->getRotation(), 0);
    EXPECT_EQ(view->Trampoline_Mat->getImageName(), "PLYV_TrmpolinParts_1.png");
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(PlaygroundTest, TheIntroScrollsTheWorldInWalksThePuppyHomeAndOnlyThenLetsTheChildPlay) {
    // Uses startDirect rather than startPlaying, which would already have waited for the intro to
    // end.
    startDirect();
    const double start = now();
    EXPECT_EQ(child->Percent(), 100);
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(view->Character_Skeleton->isVisible());

    h->wait(4.05);  // the world has scrolled to its left end and the puppy starts walking in
    EXPECT_FLOAT_EQ(child->Percent(), 0);
    EXPECT_TRUE(view->Character_Skeleton->isVisible());
    EXPECT_LT(puppy().x, 0);
    EXPECT_FALSE(inputOn());

    ASSERT_TRUE(waitForHint(3));
    // The hint and the input come 6.1 seconds after the start, about two seconds before the
    // walk-in counts as over.
    EXPECT_NEAR(now() - start, 6.1, 0.02);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(puppy(), Play_View::kHome);
    EXPECT_EQ(view->Character_Button->getName(), "idle_happy");

    // Until the walk-in has ended (8.2 s) the puppy cannot be taken, nor does a drag of the world
    // count as scrolling: the hint stays.
    h->wait(1);
    // The clock stands near 7.1 seconds here. The hold takes 0.5 and the drag 0.2, so both still
    // fall before the 8.2 second limit; longer gestures would miss the case under test.
    holdPuppyAt({320, 700});
    lift({320, 700});
    EXPECT_EQ(puppy(), Play_View::kHome);
    child->Drag_World(-100, 0.2);
    // The world does follow the drag; what stays unchanged is the hint and the intro flag, which
    // turns from -1 to 2 only once the walk-in is over.
    EXPECT_GT(child->Percent(), 1);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(view->Intro_Flag->getTag(), -1);
    ASSERT_TRUE(child->Settle());
    EXPECT_NEAR(now() - start, 8.2, 0.05);
    EXPECT_EQ(view->Intro_Flag->getTag(), 2);
}

TEST_F(PlaygroundTest, TheViewStopsAtARideOnlyInsideItsStationAndTheHintThenPointsAtThatRidesSeat) {
    startPlaying();
    struct Case {
        const char* how;
        float percent;  // where the view comes to rest
        int station;    // the ride the hint points at then; 0: no hint
    };
    // Each row starts where the one before it came to rest, so the order matters. An arrow moves
    // the view by 20 percent and stops at the ends: from 88 the right arrow reaches 100, not 108.
    const Case cases[] = {
        {"right arrow", 20, 2}, {"right arrow", 40, 0},    {"drag", 34, 3}, {"drag", 50, 4},
        {"drag", 58.5f, 0},     {"right arrow", 78.5f, 6}, {"drag", 88, 0}, {"right arrow", 100, 7},
        {"left arrow", 80, 6},  {"drag", 71, 0},           {"drag", 65, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " to " + std::to_string(c.percent));
        ASSERT_TRUE(child->Settle());
        const int hintBefore = view->Hint_Ride;
        if (c.how[0] == 'd') {
            // A finger moving left raises the percentage, hence current minus target. Going from
            // 40 to 34 drags 6 percent's worth of points to the right, and going from 34 to 50
            // drags 16 to the left.
            child->Drag_World((child->Percent() - c.percent) * Playground_Child::kPointsPerPercent);
        } else {
            child->Tap_Arrow(c.how[0] == 'r');
        }
        ASSERT_TRUE(child->Settle());
        EXPECT_NEAR(child->Percent(), c.percent, 0.01);
        if (c.station == 0) {
            EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
            // Between stations the hint disappears but the last ride it pointed at is remembered:
            // at 40 percent the field still holds 2 from the stop at 20.
            EXPECT_EQ(view->Hint_Ride, hintBefore);
            continue;
        }
        EXPECT_EQ(view->Hint_Ride, c.station);
        ASSERT_EQ(hint().kind, Hint_Gesture::Kind::OneWayMove);
        EXPECT_EQ(hint().points.front(), Play_View::kHome);
        EXPECT_EQ(hint().points.back(), worldOf(view->Ride_Seat[c.station]));
    }
}

TEST_F(PlaygroundTest, ThePuppyWalksWhileTheWorldMovesFacingTheWayItGoes) {
    startPlaying();
    child->Tap_Arrow(true);
    EXPECT_EQ(view->Character_Button->getName(), "idle_walk");
    EXPECT_EQ(view->Character_Skeleton->getCurrentAnimation(), "idle_walk");
    // The sign of the horizontal scale is the facing: positive while the view moves on to the
    // right, negative when it goes back.
    EXPECT_FLOAT_EQ(view->Character_Skeleton->getScaleX(), 0.6f);
    ASSERT_TRUE(child->Settle());
    EXPECT_EQ(view->Character_Button->getName(), "idle_happy");

    // A drag back to the left end: the puppy turns round while the world follows the finger.
    h->down(40, 640);
    h->frames(1);
    player->Glide({40, 640}, {400, 640}, 0.5);
    // Checked with the finger still down, because the puppy returns to its idle animation once the
    // world has settled.
    EXPECT_EQ(view->Character_Button->getName(), "idle_walk");
    EXPECT_FLOAT_EQ(view->Character_Skeleton->getScaleX(), -0.6f);
    lift({400, 640});
    ASSERT_TRUE(child->Settle());
    EXPECT_EQ(view->Character_Skeleton->getCurrentAnimation(), "idle_happy");
}

TEST_F(PlaygroundTest, APuppyLetGoAwayFromAFreeSeatSlidesHomeAndTheSameHintComesBack) {
    startPlaying();
    holdPuppyAt({320, 900});
    EXPECT_TRUE(view->Guide_Holding());
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    EXPECT_EQ(puppy(), Vec2(320, 850));  // 50 below the finger
    const size_t released = h->mark();
    lift({320, 900});
    EXPECT_EQ(ridesRunning(), 0);
    EXPECT_TRUE(h->played("Tool_Exit.mp3", released));
    // Separates two steps: after half a second the puppy is home but no hint shows yet, and the
    // hint must follow within another 0.6 seconds.
    h->wait(0.5);
    EXPECT_EQ(puppy(), Play_View::kHome);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    ASSERT_TRUE(waitForHint(0.6));
    EXPECT_EQ(hint().points.back(), Vec2(470, 490));
    EXPECT_EQ(view->Hint_Ride, 1);
}

TEST_F(PlaygroundTest, TakingThePuppyStopsTheSlidingWorldSoTheSeatItPassedCanBeRidden) {
    startPlaying();
    child->Tap_Arrow(true);
    // Short enough that the arrow's scroll is still under way, which the next line confirms before
    // the puppy is gripped.
    h->wait(0.2);
    ASSERT_TRUE(view->World_Scroll->isScrolling());
    const Vec2 from = puppy() + Vec2{0, 60};
    h->down(from.x, from.y);
    h->frames(1);
    const float stopped = child->Percent();
    EXPECT_FALSE(view->World_Scroll->isScrolling());
    EXPECT_GT(stopped, 3);
    // The seat's place on the screen depends on the scroll, so it is read only after the world has
    // stopped. The unchanged percentage after the glide shows that this target stayed valid.
    const Vec2 seat = worldOf(view->Ride_Seat[1]);
    player->Glide(from, seat, 0.5);
    EXPECT_FLOAT_EQ(child->Percent(), stopped);
    lift(seat);
    EXPECT_EQ(view->Ride_Seat[1]->getTag(), 1);
    EXPECT_EQ(rideLogs(at), std::vector<std::string>{"You Intrect With 1 SWING Char..."});
}

TEST_F(PlaygroundTest, ASeatCountsWithItsImageSizeUnscaledCentredWhereItStands) {
    // The swing's seat is drawn at 0.7 of its 160 x 160 image, centred on (470, 490); the jump rope's
    // at 0.75, standing on (2160, 320) in the world. Either counts as its whole image centred on the
    // point it stands on. The puppy's outline is 225 x 180, its bottom 50 below the finger.
    struct Case {
        int ride;
        Vec2 finger;  // relative to the seat's point on the screen
        bool rides;
    };
    // Worked through for the first row: the finger is at 470 - 192.5 = 277.5, and half the
    // outline's width, 112.5, puts its right edge at 390. The seat's image starts at 470 - 80 =
    // 390, so merely touching edges count. One point further left gives 389 and no ride.
    const Case cases[] = {
        {1, {-192.5f, 0}, true},   // the outline's right edge at 390: on the image, not on its drawn part
        {1, {-193.5f, 0}, false},  // one point further away
        {3, {0, -210}, true},      // the outline's top edge at 240: 80 below where the seat stands
        {3, {0, -211}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ride " << c.ride << " finger " << c.finger.x << "," << c.finger.y);
        // Every case gets a fresh playground, so a ride started by one row cannot affect the next.
        startPlaying();
        ASSERT_TRUE(child->Go_To_Station(c.ride));
        const Vec2 seat = worldOf(view->Ride_Seat[c.ride]);
        holdPuppyAt(seat + c.finger);
        lift(seat + c.finger);
        EXPECT_EQ(view->Ride_Seat[c.ride]->getTag() == 1, c.rides);
    }
}

TEST_F(PlaygroundTest, ASwingRideKeepsItsTimesFromTheDropToTheWayHome) {
    startPlaying();
    holdPuppyAt({470, 490});
    const size_t dropped = h->mark();
    lift({470, 490});
    const double t0 = now();
    ASSERT_EQ(view->Ride_Seat[1]->getTag(), 1);
    // The first sound after the drop is the puppy's; its id is kept to show later that it is not
    // the sound that gets stopped.
    const int funny = static_cast<int>(h->events("sound", dropped).front()["id"]);

    // Brackets the start of the swinging: at 1.05 seconds the view has arrived but the swing is
    // silent, and by 1.15 its sound has played.
    h->wait(1.05);
    EXPECT_NEAR(child->Percent(), 2, 0.01);
    EXPECT_FALSE(h->played("swing_zula.mp3", dropped));
    h->wait(0.1);
    EXPECT_TRUE(h->played("swing_zula.mp3", dropped));
    EXPECT_TRUE(view->Swing_Part[3]->getNumberOfRunningActions() > 0);

    // The arrows wait while the swing's sound loop runs on the scene.
    const size_t swinging = h->mark();
    child->Tap_Arrow(true);
    EXPECT_FALSE(h->played("Button_Scale.mp3", swinging));

    ASSERT_TRUE(player->Wait_For([&] { return view->Rides_Done == 1; }, 8));
    EXPECT_NEAR(now() - t0, 7.6, 0.02);
    EXPECT_EQ(puppy(), Play_View::kHome);
    EXPECT_FALSE(inputOn());
    // The swing's last sound, still playing, stops with the ride.
    int lastSwing = 0;
    // The sound plays repeatedly during the ride, each time with its own id. Overwriting the
    // variable leaves the id of the last one.
    for (const auto& e : h->events("sound", dropped)) {
        if (e["file"] == "swing_zula.mp3") lastSwing = static_cast<int>(e["id"]);
    }
    const auto stops = h->events("sound-stop", dropped);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(static_cast<int>(stops.front()["id"]), lastSwing);
    EXPECT_NE(lastSwing, funny);

    ASSERT_TRUE(player->Wait_For([&] { return inputOn(); }, 1));
    // The half second of blocked input after the way home accounts for the step from 7.6 to 8.1
    // seconds.
    EXPECT_NEAR(now() - t0, 8.1, 0.02);
    EXPECT_EQ(view->Character_Skeleton->getCurrentAnimation(), "idle_Leg_up");
    // One more animation is waiting behind the current one, so the puppy does not stay in this
    // pose.
    EXPECT_EQ(view->Character_Skeleton->queuedCount(), 1u);
    // No hint comes back by itself after a ride.
    h->wait(2);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
}

TEST_F(PlaygroundTest, TheMerryGoRoundCarriesTheOtherPuppiesAndTheSeesawAnotherOne) {
    for (int no = 1; no <= 4; ++no) {
        SCOPED_TRACE(no);
        // Has to be set before the scene is started, since the pictures and skeletons checked
        // below depend on it.
        Character_No = no;
        startDirect();
        int basket = 1;
        for (int other = 1; other <= 4; ++other) {
            // The other three puppies fill pictures 1 to 3 in rising order. With number 2 chosen
            // they are 1, 3 and 4, while picture 4 holds puppy 2 and stays hidden until its ride.
            // The seesaw partner is 5 - 2 = 3, and this formula can never give the chosen number
            // itself.
            if (other == no) continue;
            EXPECT_EQ(view->MaryGo_Picture[basket]->getImageName(), "PLYV_Charcter_" + std::to_string(other) + ".png");
            EXPECT_TRUE(view->MaryGo_Picture[basket++]->isVisible());
        }
        EXPECT_EQ(view->MaryGo_Picture[4]->getImageName(), "PLYV_Charcter_" + std::to_string(no) + ".png");
        EXPECT_FALSE(view->MaryGo_Picture[4]->isVisible());
        EXPECT_EQ(view->Seesaw_Partner->getJsonFile(), "Dog_" + std::to_string(5 - no) + ".json");
        EXPECT_EQ(view->Character_Skeleton->getJsonFile(), "Dog_" + std::to_string(no) + ".json");
    }
}

// --- mended

TEST_F(PlaygroundTest, WithABannerThePuppyStaysUnderTheFingerAndStillRides) {
    // The height is answered before the scene starts, so that the view is laid out with the banner
    // from the beginning.
    side->answer("bannerHeight", "100");
    startPlaying();
    const float squeeze = view->getScaleY();
    ASSERT_LT(squeeze, 0.95f);
    holdPuppyAt({320, 700});
    EXPECT_NEAR(puppy().x, 320, 1e-3);
    // The offset below the finger shrinks with the view's vertical scale: at a scale of 0.9 the
    // puppy would stand 45 below, at 655. Sideways there is no offset to scale.
    EXPECT_NEAR(puppy().y, 700 - 50 * squeeze, 1e-3);
    lift({320, 700});
    ASSERT_TRUE(child->Settle());
    ASSERT_TRUE(waitForHint());
    child->Follow_The_Hint();
    EXPECT_EQ(view->Ride_Seat[1]->getTag(), 1);
}

TEST_F(PlaygroundTest, UnderAnOpenPopupTheWorldAndThePuppyStayPutAndASeatUnderAPopupButtonTakesNoTouch) {
    startPlaying();
    // The jump rope's seat comes to lie under the settings popup's sound button.
    ASSERT_TRUE(child->Go_To_Station(3));
    // Moves from the station to 32 percent, the scroll position that brings the seat under the
    // button.
    child->Drag_World((child->Percent() - 32) * Playground_Child::kPointsPerPercent);
    ASSERT_TRUE(child->Settle());
    tapNode(view->Overlay()->Setting_Btn);
    ASSERT_TRUE(waitFor([] { return PopupOpen; }, 1));
    h->wait(1);
    const Vec2 sound = worldOf(view->Overlay()->Sound_Btn);
    // Guards the arrangement itself: without this overlap the checks below would pass without
    // testing anything. The bounding box is in the world's coordinates, so the button's screen
    // point is converted into them first.
    ASSERT_TRUE(view->Ride_Seat[3]->getBoundingBox().containsPoint(view->World()->convertToNodeSpace(sound)));

    const float percent = child->Percent();
    child->Drag_World(-400);
    h->wait(2);
    EXPECT_FLOAT_EQ(child->Percent(), percent);
    holdPuppyAt(worldOf(view->Ride_Seat[3]));
    // The glide ended on a free seat, where a puppy in hand would start a ride. That it is still
    // at home shows that the grip itself was refused.
    EXPECT_EQ(puppy(), Play_View::kHome);
    lift(worldOf(view->Ride_Seat[3]));
    EXPECT_EQ(ridesRunning(), 0);

    const bool soundBefore = h->engine().store().getBoolForKey("SoundOn");
    // The same spot must still work as a button, so the popup's touch has to reach the setting and
    // not the seat beneath it.
    tapNode(view->Overlay()->Sound_Btn);
    h->frames(2);
    EXPECT_NE(h->engine().store().getBoolForKey("SoundOn"), soundBefore);
}

// --- leaving

TEST_F(PlaygroundTest, TheChildLeavesThroughTheOverlaysLevelButtonOrTheBackKeyAndItsYes) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "level button");
        // Set before the start because the analytics events are sent while the scene opens, and
        // the mark that startDirect leaves may come after them.
        const size_t started = h->mark();
        startPlaying();
        std::vector<std::string> names;
        for (const auto& e : h->events("analytics", started)) names.push_back(e["name"]);
        EXPECT_EQ(names, (std::vector<std::string>{"Play_View_Screen", "Play_View_Start"}));
        // A finished ride comes first, so leaving is tried from a playground that has been played
        // in.
        ASSERT_TRUE(child->Ride(1));

        if (byKey) {
            h->back();
        } else {
            tapNode(view->Overlay()->Level_Btn);
        }
        ASSERT_TRUE(waitFor([] { return PopupOpen; }, 1));
        // The popup counts as open before this wait, which gives it a second before the position
        // of YES is read.
        h->wait(1);
        tapNode(view->Overlay()->Yes_Item);
        ASSERT_TRUE(waitFor([&] { return h->sceneName() == "LevelScreen"; }, 3));
    }
}

}  // namespace
