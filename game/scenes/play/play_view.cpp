// The playground's free play: the scene, the scrolling world and its stations, the arrows, the hint,
// the puppy dragged onto a ride, the ride test and the way home after a ride.
#include "scenes/play/play_view.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/random.h"
#include "scenes/scene_kit.h"
#include "scenes/skeleton_puppy.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

// What starting a ride does besides its own animation: the log line, where the world scrolls to and
// how long Ride_Timer waits before the animation. By ride number.
struct Ride_Start {
    // Start_Ride passes this text as the argument of a fixed "%s" format, so a percent sign in it
    // would print as it is.
    const char* log;
    // Where Start_Ride stops the world, in percent of the scroll range. Each value lies inside
    // that ride's Station_Window, for example 19 for ride 2, whose window is 16 to 22.
    float percent;
    // The scroll to the station takes 1 s. A wait of 1.1 lets the world stop first, while the
    // slide (0.5) and the bubble machine (0.25) begin as it still moves.
    float wait;
    void (Play_View::*animation)();
};

}  // namespace

Scene* Play_View::createScene() { return Create_Scene<Play_View>(); }

// Both bounds belong to the window and the windows leave gaps: 20 is ride 2's station, 12 is
// nobody's. A number outside 1 to kRides gets {-1, -1}, which no position within the world's 0 to
// 100 percent can match.
Play_View::Window Play_View::Station_Window(int ride) {
    static constexpr Window kWindows[kRides + 1] = {{0, 0},   {0, 10},  {16, 22}, {31, 37},
                                                    {47, 53}, {62, 68}, {78, 84}, {92, 100}};
    return ride >= 1 && ride <= kRides ? kWindows[ride] : Window{-1, -1};
}

// Counts actions on the layer alone, so even a bare DelayTime run here blocks the arrows and the
// scroll events, while actions on the puppy or on a ride's parts go unnoticed.
bool Play_View::Busy() const { return getNumberOfRunningActions() > 0; }

// Builds in the order the parts need each other: the world before the rides that hang on it, and
// the arrows before Arrows_Enabled touches them.
bool Play_View::init() {
    Begin_Overlay(1, true, PLYV_Hand, PLYV_STN);

    // Never shown; the sprite serves for its tag. It is made before the scroll view because
    // ScrollCallback reads that tag on every event.
    Intro_Flag = Add_Sprite(this, "DOCTRV_BG.jpg", {320, 568});
    Intro_Flag->setVisible(false);

    World_Scroll = ScrollView::create();
    World_Scroll->setDirection(ScrollView::Direction::Horizontal);
    World_Scroll->setContentSize({640, 1136});
    World_Scroll->setPosition(0, 0);
    World_Scroll->setBounceEnabled(true);
    World_Scroll->setScrollBarEnabled(true);
    World_Scroll->setClippingEnabled(false);
    // The finger cannot move the world yet; update() turns this on once the scene is idle.
    World_Scroll->setTouchEnabled(false);
    addChild(World_Scroll);
    World_Scroll->setAnchorPoint({0, 0});
    // With a view 640 wide the world can travel 5963 - 640 = 5323 points, so one percent of scroll
    // is about 53 points.
    World_Scroll->setInnerContainerSize({kWorldWidth, 1136});
    World_Scroll->addEventListener([this](Ref* sender, ScrollEventType type) { ScrollCallback(sender, type); });
    // The world starts at its far end so that Enter_Effect can run it back to the left past the
    // rides. The inner size must be set before this, as it decides where the right end is.
    World_Scroll->jumpToRight();

    Build_World();
    Build_Swing();
    Build_Slide();
    Build_Jump_Rope();
    Build_Merry_Go_Round();
    Build_Seesaw();
    Build_Trampoline();
    Build_Bubble_Machine();
    Character_Create();
    Arrows_Create();

    Listen_To_Touches();
    Fit_To_Banner();

    // Nothing answers, the overlay and the back key included, until the puppy has walked in.
    Engine::current().events().setEnabled(false);
    Arrows_Enabled(false);
    // Makes Busy() true at once. Enter_Effect comes in after 1 s with its own sequence of 5.5 s,
    // so the two overlap and the scene stays busy for the first 6.5 s without a gap.
    runAction(DelayTime::create(2));
    After(1, &Play_View::Enter_Effect);
    return true;
}

void Play_View::Build_World() {
    // Centres lie 852 apart: tile 1 at 426, tile 7 at 426 + 852 * 6 = 5538. The edge tiles below
    // carry on the same spacing, at -426 and 6390.
    for (int i = 1; i <= 7; ++i)
        World_Tile[i] = Add_Sprite(World(), "PLYV_BG_" + std::to_string(i) + ".png", {426.0f + 852 * (i - 1), 568});
    // Seen only while the world bounces past one of its ends.
    Edge_Tile_Left = Add_Sprite(World(), "PLYV_BG_1.png", {-426, 568});
    // Mirrored, so that the picture meets its neighbour, which uses the same image, along the same
    // edge.
    Edge_Tile_Left->setFlippedX(true);
    Edge_Tile_Right = Add_Sprite(World(), "PLYV_BG_7.png", {6390, 568});
    Edge_Tile_Right->setFlippedX(true);
}

// Makes the transparent button that marks where ride `ride` takes the puppy and files it in
// Ride_Seat. Its picture still matters: Check_Level_Call takes the size of the drop area from it.
Button* Play_View::Add_Seat(int ride, Vec2 at, int z, float scale, Vec2 anchor) {
    Button* seat = Button::create("PLYV_Charcter_" + std::to_string(Character_No) + ".png");
    seat->setPressedActionEnabled(false);
    seat->setOpacity(0);
    seat->setScale(scale);
    seat->setAnchorPoint(anchor);
    seat->setPosition(at);
    // A drop target only: a seat that took touches would swallow them from whatever lies over it.
    seat->setTouchEnabled(false);
    World()->addChild(seat, z);
    Ride_Seat[ride] = seat;
    return seat;
}

// Only the x scale is negated, after the skeleton is made. Code that rescales a rider later has to
// keep that sign or the puppy turns round. The rider comes back visible; hiding it is left to the
// caller.
skeleton::SkeletonAnimation* Play_View::Add_Rider(Node* parent, Vec2 at, float scale, int z) {
    skeleton::SkeletonAnimation* rider = Add_Skeleton_Puppy(parent, Character_No, at, scale, "idle_happy", z);
    rider->setScaleX(-scale);  // facing left
    return rider;
}

// The button takes the touches and carries the position, and the skeleton hangs on it as a child,
// so moving or hiding the button moves or hides the puppy.
void Play_View::Character_Create() {
    Character_Image = "BV_Body_Ch_" + std::to_string(Character_No) + ".png";
    Character_Button = Button::create(Character_Image);
    Character_Button->setPressedActionEnabled(false);
    Character_Button->setScale(0.9f);
    Character_Button->setAnchorPoint({0.5f, 0});
    Character_Button->setFlippedX(true);
    // The body is never drawn; its skeleton child is, at full opacity.
    Character_Button->setOpacity(0);
    // Off the left edge. Walk_In moves it by 500, and -350 + 500 = 150 is kHome's x.
    Character_Button->setPosition(-350, 10);
    // Has to match the animation the skeleton is created with, since Walk() trusts the name and
    // does nothing when it already says idle_walk.
    Character_Button->setName("idle_walk");
    Character_Button->addTouchEventListener([this](Ref* s, TouchEventType t) { Charcter_Click(s, t); });
    addChild(Character_Button);

    Character_Skeleton = Add_Skeleton_Puppy(Character_Button, Character_No, {120, -5}, 0.6f, "idle_walk", 1);
    Character_Skeleton->setVisible(false);

    Ride_Timer = Button::create("LS_BG_Dummy_Line.png");
    Ride_Timer->setPosition(618, 850);
    Ride_Timer->setVisible(false);
    Ride_Timer->setTouchEnabled(false);
    addChild(Ride_Timer);
}

void Play_View::Arrows_Create() {
    Left_Arrow = MenuItemImage::create("BT_NEXT.png", "BT_NEXT.png", [this](Ref* s) { LeftClick(s); });
    Left_Arrow->setPosition(51, 892);
    // Both arrows use one picture; a negative x scale turns this one to the left, and Arrow_Scroll
    // has to keep the sign when it animates the arrow.
    Left_Arrow->setScale(-1, 1);
    Right_Arrow = MenuItemImage::create("BT_NEXT.png", "BT_NEXT.png", [this](Ref* s) { RightClick(s); });
    Right_Arrow->setPosition(586, 892);
    Arrow_Menu = Menu::create({Left_Arrow, Right_Arrow});
    Arrow_Menu->setPosition(0, 0);
    addChild(Arrow_Menu, 2);
}

// --- the intro

void Play_View::Enter_Effect() {
    // The 3 s of this scroll match the delay below, so the puppy walks in when the world has
    // reached its left end.
    World_Scroll->scrollToLeft(3, false);
    runAction(Sequence::create(DelayTime::create(3), CallFunc::create([this] { Walk_In(); }), DelayTime::create(2.5f)));
}

void Play_View::Walk_In() {
    Character_Skeleton->setVisible(true);
    // The puppy is in place after 2 s and input opens 0.1 s later, but this sequence runs on for
    // 2.2 s more. Until it ends, Charcter_Click and the arrows still refuse, and the tag set last
    // lets scroll events through.
    Character_Button->runAction(Sequence::create(Show::create(), MoveBy::create(2, {500, 0}), CallFunc::create([this] {
                                                     // Queued behind the walk instead of cutting it off,
                                                     // unlike the setAnimation calls elsewhere.
                                                     Character_Skeleton->addAnimation(0, "idle_happy", true, 0);
                                                     Character_Button->setName("idle_happy");
                                                     // The world stands at 0 percent here, inside the
                                                     // swing's window of 0 to 10.
                                                     Hint_Ride = 1;
                                                     Schedule_Indication(0.1f);
                                                 }),
                                                 DelayTime::create(2.2f),
                                                 CallFunc::create([this] { Intro_Flag->setTag(2); })));
}

// --- every frame

void Play_View::update(float dt) {
    Activity_Layer::update(dt);
    // Under a popup the world never follows the finger, whatever else the scene is doing.
    if (Popup_Shown()) {
        World_Scroll->setTouchEnabled(false);
        return;
    }
    // Leaves the view's touch setting as it was, so a ride, which hides the puppy, keeps the
    // setting made when the puppy was let go.
    if (Busy() || !Character_Button->isVisible()) return;
    // Runs on each idle frame, so a setTouchEnabled(false) made elsewhere lasts only until the
    // next one.
    World_Scroll->setTouchEnabled(true);
}

bool Play_View::onTouchBegan(Touch* touch) {
    Touch_Point = convertToNodeSpace(touch->getLocation());
    return true;
}

void Play_View::onTouchMoved(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

void Play_View::onTouchEnded(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

// --- the puppy's looks while the world moves

void Play_View::Walk() {
    // Scrolling events come again and again; without this test each would start the walk from its
    // first frame.
    if (Character_Button->getName() == "idle_walk") return;
    Character_Skeleton->setAnimation(0, "idle_walk", true);
    Character_Button->setName("idle_walk");
}

// The sign of xScale gives the side, positive for right. The size stays 0.6 as in
// Character_Create, so callers pass 0.6 or -0.6.
void Play_View::Face(float xScale) { Character_Skeleton->setScale(xScale, 0.6f); }

void Play_View::Rest_Happy() {
    Character_Skeleton->stopAllActions();
    Character_Skeleton->setAnimation(0, "idle_happy", false);
    // Without the new name the next Walk() would take the puppy for walking already and leave it
    // standing.
    Character_Button->setName("idle_happy");
}

// --- the world scrolled by the finger

void Play_View::ScrollCallback(Ref*, ScrollEventType type) {
    // Scrolls run by the code, such as an arrow's, happen while the scene is busy, so their events
    // stop here and the code that began them looks after the puppy.
    if (Intro_Flag->getTag() != 2 || Busy()) return;
    switch (type) {
        case ScrollEventType::Scrolling:
        case ScrollEventType::ScrollingBegan:
            Character_Skeleton->stopAllActions();
            Walk();
            break;
        case ScrollEventType::ContainerMoved:
            // The hint ends at a seat's place on the screen, which is wrong as soon as the world
            // moves. A hint still waiting is dropped as well.
            Cancel(&Play_View::Tool_Indication);
            Hide_Hints();
            // Compared with where the world last rested, not with the previous event: from a rest
            // at 20, a move to 15 faces left. An equal value faces right.
            Face(Last_Percent > World_Scroll->getScrolledPercentHorizontal() ? -0.6f : 0.6f);
            break;
        case ScrollEventType::ScrollingEnded:
            // Gives the world 1.5 s to coast and then stops it. The wait runs on the layer, so
            // Busy() turns away further scroll events meanwhile. The stops come before the
            // percentage is read, so that Last_Percent and the station test use the final
            // position.
            runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] {
                                           World_Scroll->stopOverallScroll();
                                           World_Scroll->stopAutoScroll();
                                           World_Scroll->stopScroll();
                                           Last_Percent = World_Scroll->getScrolledPercentHorizontal();
                                           Scroll_Current_Pos();
                                           Rest_Happy();
                                       })));
            break;
        default:
            break;
    }
}

// --- the arrows

void Play_View::LeftClick(Ref*) { Arrow_Scroll(Left_Arrow, -20, -0.6f); }

void Play_View::RightClick(Ref*) { Arrow_Scroll(Right_Arrow, 20, 0.6f); }

// Moves the world by `step` percent in 1 s, with the puppy walking on the spot. Steps of 20 do not
// meet every station: from 0 they lead to 20 (slide), 40 and 60 (no station, no hint) and 80
// (trampoline).
void Play_View::Arrow_Scroll(MenuItemImage* arrow, float step, float facing) {
    if (Busy() || Character_Button->getNumberOfRunningActions() > 0 || Popup_Shown()) return;
    Cancel(&Play_View::Tool_Indication);
    Hide_Hints();
    Play_Sound("Button_Scale.mp3");
    // Both scalings are multiplied by this, so the left arrow goes from -1 to -0.9 and back to -1
    // and never flips over.
    const float mirror = arrow == Left_Arrow ? -1.0f : 1.0f;
    arrow->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * mirror, 0.9f), ScaleTo::create(0.1f, mirror, 1)));
    // The target goes to the view as it is, also past an end; the view holds it to the world.
    const float target = World_Scroll->getScrolledPercentHorizontal() + step;
    World_Scroll->scrollToPercentHorizontal(target, 1, false);
    Character_Skeleton->stopAllActions();
    Face(facing);
    Walk();
    // As long as the scroll itself. It keeps the scene busy so that a second tap is refused and
    // ScrollCallback ignores this scroll's events.
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this, target] {
                                   // The world's last step of the same second comes after this in the
                                   // frame: it is taken now, so the view stops where the arrow sent it
                                   // and no move after the stop takes the hint away.
                                   if (World_Scroll->isAutoScrolling()) World_Scroll->jumpToPercentHorizontal(target);
                                   Last_Percent = World_Scroll->getScrolledPercentHorizontal();
                                   Scroll_Current_Pos();
                                   Rest_Happy();
                               })));
}

void Play_View::Arrows_Enabled(bool on) {
    Left_Arrow->setEnabled(on);
    Right_Arrow->setEnabled(on);
}

// --- stations and the hint

void Play_View::Scroll_Current_Pos() {
    // Looks for the station the view stands at and shows its hint. Between stations nothing
    // happens: Hint_Ride keeps its old value and no hint appears. The windows do not overlap, so
    // at most one ride fits.
    const float p = World_Scroll->getScrolledPercentHorizontal();
    for (int ride = 1; ride <= kRides; ++ride) {
        const Window w = Station_Window(ride);
        if (p < w.from || p > w.to) continue;
        Hint_Ride = ride;
        Tool_Indication();
        return;
    }
}

// Holds only for the present scroll position; work it out again after the world has moved.
Vec2 Play_View::World_To_Layer(Vec2 p) const {
    return convertToNodeSpace(World_Scroll->getInnerContainer()->convertToWorldSpace(p));
}

void Play_View::Schedule_Indication(float seconds) {
    // Dropping the waiting call first restarts the countdown, so two requests do not give two
    // hints.
    Cancel(&Play_View::Tool_Indication);
    After(seconds, &Play_View::Tool_Indication);
}

// Besides showing the hint this switches input on, which is how the intro's lock ends. It does so
// even when the puppy is hidden and no hint follows.
void Play_View::Tool_Indication() {
    Hide_Hints();
    Engine::current().events().setEnabled(true);
    Arrows_Enabled(true);
    if (!Character_Button->isVisible()) return;
    const Vec2 seat = World_To_Layer(Ride_Seat[Hint_Ride]->getPosition());
    Hint()->OneWayMove(Character_Button->getPosition(), seat, -150, 0, 0.5f, -1);
}

void Play_View::Touch_Enable() {
    Engine::current().events().setEnabled(true);
    Arrows_Enabled(true);
}

// --- the puppy dragged onto a ride

void Play_View::Charcter_Click(Ref*, TouchEventType type) {
    // While the puppy walks in or slides home its own action moves it, and a finger would fight
    // with that.
    if (Character_Button->getNumberOfRunningActions() > 0) return;
    // A cancelled touch counts as a drop, so the puppy is not left hanging where the finger lost
    // it.
    const bool lifted = type == TouchEventType::Ended || type == TouchEventType::Cancelled;
    // Under a popup the puppy stays put; one the finger had taken away goes home when let go.
    if (Popup_Shown()) {
        if (lifted && Puppy_Held) {
            Puppy_Held = false;
            World_Scroll->setTouchEnabled(false);
            Slide_Home();
        }
        return;
    }
    if (lifted) {
        Puppy_Held = false;
        World_Scroll->setTouchEnabled(false);
        World_Scroll->stopAutoScroll();
        Check_Level_Call();
        return;
    }
    Puppy_Held = true;
    if (type == TouchEventType::Began) {
        Last_Percent = World_Scroll->getScrolledPercentHorizontal();
        Cancel(&Play_View::Tool_Indication);
        Hide_Hints();
        Play_Sound("Button_Scale.mp3");
        Rest_Happy();
    }
    // Repeated on every press and move, so the world stays still under a puppy that is being
    // dragged.
    World_Scroll->stopOverallScroll();
    if (type == TouchEventType::Began) Character_Button->stopAllActions();
    // Placed in the layer under the finger, also while a banner squeezes the layer.
    const Vec2 finger = type == TouchEventType::Began ? Character_Button->getTouchBeganPosition()
                                                      : Character_Button->getTouchMovePosition();
    // The button's anchor is at its bottom centre, so its foot lies 50 points below the finger.
    Character_Button->setPosition(convertToNodeSpace(finger) - Vec2{0, 50});
}

// Works the drop areas out afresh, since the seats move across the screen with the world. Each is
// the seat picture's unscaled size centred on the seat's position, whatever scale or anchor the
// seat has. If the puppy overlaps two free seats, the lower ride number wins.
void Play_View::Check_Level_Call() {
    for (int ride = 1; ride <= kRides; ++ride) {
        const Vec2 at = World_To_Layer(Ride_Seat[ride]->getPosition());
        const Size size = Ride_Seat[ride]->getContentSize();
        Ride_Rect[ride] = Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    }
    const Rect outline = Character_Button->getBoundingBox();
    for (int ride = 1; ride <= kRides; ++ride) {
        if (outline.intersectsRect(Ride_Rect[ride]) && Ride_Seat[ride]->getTag() == -1 &&
            !World_Scroll->isScrolling()) {
            Start_Ride(ride);
            return;
        }
    }
    World_Scroll->stopAutoScroll();
    Slide_Home();
}

// The half second on the way counts as the puppy's own action, so neither a touch nor an arrow
// interrupts it. The hint waits for the arrival because it starts from the puppy's position.
void Play_View::Slide_Home() {
    Play_Sound("Tool_Exit.mp3");
    Character_Button->runAction(Sequence::create(MoveTo::create(0.5f, kHome), CallFunc::create([this] {
                                                     Schedule_Indication(0.5f);
                                                     World_Scroll->setTouchEnabled(true);
                                                     Rest_Happy();
                                                 })));
}

void Play_View::Start_Ride(int ride) {
    static const Ride_Start kStarts[kRides + 1] = {
        {},
        {"You Intrect With 1 SWING Char...", 2, 1.1f, &Play_View::Swing_Ride},
        {"You Intrect With 2 SLIDE Char...", 19, 0.5f, &Play_View::Slide_Ride},
        {"You Intrect With 3 JUMP Char...", 34, 1.1f, &Play_View::Jump_Rope_Ride},
        {"You Intrect With 4 MARY GO Char...", 50, 1.1f, &Play_View::Merry_Go_Round_Ride},
        {"You Intrect With 5 SEESAW Char...", 65.8f, 1.1f, &Play_View::Seesaw_Ride},
        {"You Intrect With 6 TRAMPOLIN Char...", 81.8f, 1.1f, &Play_View::Trampoline_Ride},
        {"You Intrect With 7 BUBBLE Char...", 98, 0.25f, &Play_View::Bubble_Ride},
    };
    const Ride_Start& start = kStarts[ride];
    Play_Funny_Sound();
    if (ride == 7) Arrows_Enabled(false);
    engine::log("%s", start.log);
    // Takes the seat out of the drop test until Reset_Game sets it back to -1.
    Ride_Seat[ride]->setTag(1);
    // The bubble machine's rider is left out: it stays visible inside a bubble that is itself
    // hidden until the animation shows it.
    if (ride != 7) Ride_Rider[ride]->setVisible(true);
    Character_Button->stopAllActions();
    // The hidden puppy is what marks a ride as running: update(), Tool_Indication and
    // Guide_Settling all test for it.
    Character_Button->setVisible(false);
    World_Scroll->scrollToPercentHorizontal(start.percent, 1, true);
    const auto animation = start.animation;
    Ride_Timer->runAction(
        Sequence::create(DelayTime::create(start.wait), CallFunc::create([this, animation] { (this->*animation)(); })));
}

void Play_View::Play_Funny_Sound() {
    // The remainder is 0 to 4, so the file number is 1 to 5. The id is kept for Reset_Game to
    // stop; a later sound stored in it replaces this one.
    Ride_Sound_Id = Play_Sound("Dog_Funny_Sound_" + std::to_string(1 + engine::arc4random() % 5) + ".mp3");
}

// --- the way home after a ride

void Play_View::Reset_Game() {
    // Stops the sound stored last; earlier ones of the ride play out.
    AudioEngine::getInstance()->stopEffect(Ride_Sound_Id);
    World_Scroll->setTouchEnabled(true);
    Engine::current().events().setEnabled(false);
    Arrows_Enabled(false);
    for (int ride = 1; ride <= kRides; ++ride) Ride_Seat[ride]->setTag(-1);
    // Rides 4 and 7 are missing on purpose: the merry-go-round's rider is MaryGo_Picture[4],
    // hidden next, and the bubble's goes with the bubble in Restore_Rides.
    for (int ride : {1, 2, 3, 5, 6}) Ride_Rider[ride]->setVisible(false);
    MaryGo_Picture[4]->setVisible(false);
    Restore_Rides();
    Character_Button->stopAllActions();
    Character_Button->setVisible(true);
    // Set outright, since the puppy was hidden where it was dropped, on the ride.
    Character_Button->setPosition(kHome);
    Play_Sound("Tool_Exit.mp3");
    ++Rides_Done;
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { Return_Reaction(); })));
    After(0.5f, &Play_View::Touch_Enable);
}

void Play_View::Return_Reaction() {
    Character_Skeleton->stopAllActions();
    // Played once, with idle_happy queued to loop after it. No hint is asked for here; the next
    // one comes when the world stops at a station or the puppy slides home.
    Character_Skeleton->setAnimation(0, "idle_Leg_up", false);
    Character_Skeleton->addAnimation(0, "idle_happy", true, 0);
    Character_Button->setName("idle_happy");
    Play_Funny_Sound();
}
