/*
 * Shows tutorial hints by running engine action sequences on a hand sprite and an arrow sprite. A
 * hand gesture first parks and poses the hand, which stops the old sequence, then runs its own and
 * records its kind and points. Shown_Gesture returns that record, or an empty one when the hand is
 * found parked with nothing running. The arrow has its own point and runs independently of the
 * hand. The hints use the sprites without a check, so init must have run first.
 */
#include "services/hand_indication.h"

#include <new>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/trace.h"
#include "services/game_state.h"

using namespace engine;

namespace {

// The cast turns -1 into the largest unsigned value, 4294967295 for 32 bits, so "until hidden" is
// really a count too large to be reached.
unsigned times(int repeat) { return static_cast<unsigned>(repeat); }

// These words go out as the "kind" of the trace events, so changing one changes what trace readers
// see.
const char* kindName(Hint_Gesture::Kind kind) {
    switch (kind) {
        case Hint_Gesture::Kind::None:
            return "none";
        case Hint_Gesture::Kind::OneWayMove:
            return "one-way-move";
        case Hint_Gesture::Kind::TowWayMove:
            return "two-way-move";
        case Hint_Gesture::Kind::FourMove:
            return "four-move";
        case Hint_Gesture::Kind::Blink:
            return "blink";
        case Hint_Gesture::Kind::TapEffect:
            return "tap";
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new kind is left out.
    return "none";
}

}  // namespace

// The layer is handed to autorelease before init runs, so the null path leaves nothing for the
// caller to delete.
Hand_Indication* Hand_Indication::create() {
    Hand_Indication* layer = new (std::nothrow) Hand_Indication();
    if (!layer) return nullptr;
    autoreleased(layer);
    return layer->init() ? layer : nullptr;
}

bool Hand_Indication::init() {
    Hint_Hand = Sprite::create(kHandImage);
    Hint_Hand->setName("Hint_Hand");
    // The fingertip (60 % across the top edge) lands on the hint point.
    Hint_Hand->setAnchorPoint({0.6f, 1.0f});
    // Scale 0 and opacity 0 both hide the hand. A gesture sets the scale through poseHand and
    // raises the opacity in its own sequence.
    Hint_Hand->setScale(0);
    Hint_Hand->setOpacity(0);
    Hint_Hand->setPosition(kParkingPoint);
    addChild(Hint_Hand);

    Hint_Round1 = Sprite::create(kRoundImage);
    Hint_Round1->setName("Hint_Round1");
    // Item_Scale is read once, here; a later change to it does not resize this ring.
    Hint_Round1->setScale(Item_Scale);
    Hint_Round1->setOpacity(0);
    Hint_Round1->setPosition(kParkingPoint);
    addChild(Hint_Round1);

    Hint_Round2 = Sprite::create();
    Hint_Round2->setName("Hint_Round2");
    Hint_Round2->setScale(0);
    Hint_Round2->setOpacity(0);
    Hint_Round2->setPosition(kParkingPoint);
    addChild(Hint_Round2);

    Hint_Arrow = Sprite::create(kArrowImage);
    Hint_Arrow->setName("Hint_Arrow");
    // The middle of the bottom edge is what lands on the hint point, and the arrow's rotation
    // turns about it.
    Hint_Arrow->setAnchorPoint({0.5f, 0});
    Hint_Arrow->setVisible(false);
    Hint_Arrow->setPosition(kParkingPoint);
    addChild(Hint_Arrow);
    return true;
}

// Actions are stopped before the move, or a running MoveTo would pull the hand back. Stopping them
// also means the closing "none" callback never fires, which is why HideHand traces that itself.
// Scale and rotation stay as they were.
void Hand_Indication::parkHand() {
    gesture_ = {};
    if (!Hint_Hand) return;
    Hint_Hand->stopAllActions();
    Hint_Hand->setOpacity(0);
    Hint_Hand->setPosition(kParkingPoint);
}

// Setting the scale again matters because a tap hint stopped halfway leaves the hand at an
// in-between size.
void Hand_Indication::poseHand(int angle, float scale) {
    parkHand();
    Hint_Hand->setRotation(static_cast<float>(angle));
    Hint_Hand->setScale(scale);
}

// Must come after poseHand, whose parkHand call wipes gesture_. The points are moved into the
// record first and traced from there.
void Hand_Indication::startGesture(Hint_Gesture::Kind kind, std::vector<Vec2> points) {
    gesture_.kind = kind;
    gesture_.points = std::move(points);
    traceHint(kindName(kind), gesture_.points);
}

// gesture_ is not cleared at this point; Shown_Gesture recognises the ended hint from the parked,
// idle hand.
CallFunc* Hand_Indication::parkedOnItsOwn() {
    return CallFunc::create([this] { traceHint("none", {}); });
}

void Hand_Indication::traceHint(const char* kind, const std::vector<Vec2>& points) const {
    // For scripts and tools that follow the hints, as the level player follows Shown_Gesture.
    Json fields = {{"kind", kind}};
    // Without points the field is left out altogether rather than written as an empty array.
    if (!points.empty()) {
        Json list = Json::array();
        for (const Vec2& p : points) {
            const Vec2 design = convertToWorldSpace(p);
            list.push_back(Json::array({traceNumber(design.x), traceNumber(design.y)}));
        }
        fields["points"] = std::move(list);
    }
    Engine::current().trace().emit("hint", fields);
}

// The hand appears at once, glides for 1 s, fades for 0.5 s and jumps back unseen, so a pass takes
// 1.5 s. With delay 2 and repeat 3 it parks after 2 + 3 * 1.5 = 6.5 s.
void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int angle, float delay, float scale, int repeat) {
    poseHand(angle, scale);
    Hint_Hand->setPosition(from);
    Hint_Hand->runAction(
        Sequence::create(DelayTime::create(delay), Place::create(from),
                         Repeat::create(Sequence::create(FadeTo::create(0, 255), MoveTo::create(1, to),
                                                         FadeTo::create(0.5f, 0), MoveTo::create(0, from)),
                                        times(repeat)),
                         FadeTo::create(0, 0), MoveTo::create(0, kParkingPoint), parkedOnItsOwn()));
    startGesture(Hint_Gesture::Kind::OneWayMove, {from, to});
}

// The hand is made opaque once, before the repeat, and stays so on both legs; a round trip takes 2
// s.
void Hand_Indication::TowWayMove(Vec2 a, Vec2 b, int angle, float delay, float scale, int repeat) {
    poseHand(angle, scale);
    Hint_Hand->setPosition(a);
    Hint_Hand->runAction(
        Sequence::create(DelayTime::create(delay), FadeTo::create(0, 255),
                         Repeat::create(Sequence::create(MoveTo::create(1, b), MoveTo::create(1, a)), times(repeat)),
                         FadeTo::create(0, 0), MoveTo::create(0, kParkingPoint), parkedOnItsOwn()));
    startGesture(Hint_Gesture::Kind::TowWayMove, {a, b});
}

void Hand_Indication::FourMove(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, int angle, float delay, float scale, int repeat) {
    // The hand waits out the delay at the parking point.
    poseHand(angle, scale);
    // The first move in each pass goes to where the hand already is, so it acts as a 0.1 s pause.
    // A pass lasts 0.1 + 3 * 0.8 + 0.8 = 3.3 s, the last 0.8 s being the fade at p4.
    Hint_Hand->runAction(Sequence::create(
        DelayTime::create(delay), Place::create(p1),
        Repeat::create(Sequence::create(FadeTo::create(0, 255), MoveTo::create(0.1f, p1), MoveTo::create(0.8f, p2),
                                        MoveTo::create(0.8f, p3), MoveTo::create(0.8f, p4), FadeTo::create(0.8f, 0),
                                        MoveTo::create(0, p1)),
                       times(repeat)),
        FadeTo::create(0, 0), MoveTo::create(0, kParkingPoint), parkedOnItsOwn()));
    startGesture(Hint_Gesture::Kind::FourMove, {p1, p2, p3, p4});
}

// The hand stays at the point and only its opacity changes: 0.5 s in and 0.5 s out, so 1 s for
// each blink.
void Hand_Indication::Blink(Vec2 point, int angle, float delay, float scale, int repeat) {
    poseHand(angle, scale);
    Hint_Hand->setPosition(point);
    Hint_Hand->runAction(Sequence::create(
        DelayTime::create(delay),
        Repeat::create(Sequence::create(FadeTo::create(0.5f, 255), FadeTo::create(0.5f, 0)), times(repeat)),
        FadeTo::create(0, 0), MoveTo::create(0, kParkingPoint), parkedOnItsOwn()));
    startGesture(Hint_Gesture::Kind::Blink, {point});
}

// With scale 1 the hand shrinks to 0.9 and grows back in 0.6 s per tap. No parking step ends the
// sequence, so even a finite hint is still reported by Shown_Gesture until HideHand or another
// gesture.
void Hand_Indication::TapEffect(Vec2 point, float delay, float scale, int repeat, int angle) {
    poseHand(angle, scale);
    // Unlike the other hints, the hand stays at the point after the last tap.
    Hint_Hand->runAction(Sequence::create(
        DelayTime::create(delay), Place::create(point), FadeTo::create(0, 255),
        Repeat::create(Sequence::create(ScaleTo::create(0.3f, scale - 0.1f), ScaleTo::create(0.3f, scale)),
                       times(repeat))));
    startGesture(Hint_Gesture::Kind::TapEffect, {point});
}

// The arrow is moved at once but shown only after the delay. Both bobs take 0.4 s and end where
// they began, so repeating them does not make the arrow drift: sideways it goes 10 out and back,
// otherwise it hops 10 high.
void Hand_Indication::Arrow1Indi(Vec2 point, float delay, float scale, float angle, int repeat, bool horizontal) {
    Hint_Arrow->setScale(scale);
    Hint_Arrow->setPosition(point);
    Hint_Arrow->setRotation(angle);
    Action* bob =
        horizontal
            ? static_cast<Action*>(Repeat::create(
                  Sequence::create(MoveBy::create(0.2f, {10, 0}), MoveBy::create(0.2f, {-10, 0})), times(repeat)))
            : Repeat::create(JumpBy::create(0.4f, {0, 0}, 10, 1), times(repeat));
    Hint_Arrow->runAction(Sequence::create(DelayTime::create(delay), Show::create(), bob, Hide::create(),
                                           MoveTo::create(0, kParkingPoint)));
    arrowPoint_ = point;
    traceHint("arrow", {point});
}

// The state is read before parkHand clears it. "none" is traced only if a gesture was showing, so
// hiding twice, or hiding a hand that has parked itself, adds no second event.
void Hand_Indication::HideHand() {
    const bool shown = Shown_Gesture().kind != Hint_Gesture::Kind::None;
    parkHand();
    if (shown) traceHint("none", {});
}

void Hand_Indication::HideRound1() { parkMarker(Hint_Round1); }

void Hand_Indication::HideRound2() { parkMarker(Hint_Round2); }

void Hand_Indication::parkMarker(Sprite* marker) {
    marker->stopAllActions();
    marker->setOpacity(0);
    marker->setPosition(kParkingPoint);
}

// The arrow is hidden by visibility, not opacity, to match the Show and Hide steps of its
// sequence.
void Hand_Indication::HideArrow1() {
    Hint_Arrow->stopAllActions();
    Hint_Arrow->setVisible(false);
    Hint_Arrow->setPosition(kParkingPoint);
    arrowPoint_.reset();
}

// Both tests are needed: FourMove waits out its delay at the parking point with an action running,
// and a finished TapEffect has no action but still stands at its point.
Hint_Gesture Hand_Indication::Shown_Gesture() const {
    // A finite hint that ran out has parked the hand on its own.
    if (Hint_Hand && Hint_Hand->getNumberOfRunningActions() == 0 && Hint_Hand->getPosition() == kParkingPoint) {
        return {};
    }
    return gesture_;
}

// arrowPoint_ keeps its old value when a finite bob ends, so the idle, parked arrow is what tells
// that the hint is over.
std::optional<Vec2> Hand_Indication::Shown_Arrow() const {
    if (Hint_Arrow->getNumberOfRunningActions() == 0 && Hint_Arrow->getPosition() == kParkingPoint) return {};
    return arrowPoint_;
}
