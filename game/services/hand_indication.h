#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
class CallFunc;
}

// The gesture the hint hand is showing, for tests that play a level by following the hand.
struct Hint_Gesture {
    enum class Kind { None, OneWayMove, TowWayMove, FourMove, Blink, TapEffect };
    Kind kind = Kind::None;
    // The hint's points in the hint layer's space, in the order the hand visits them.
    std::vector<engine::Vec2> points;
};

// The tutorial layer of an activity scene: a pointing hand that glides, blinks or taps, and an
// arrow that bobs. Every hint repeats until hidden; a new hand hint replaces the running one.
// Repeat counts are unsigned inside the engine, so -1 means "until hidden". Each gesture the hand
// starts, the arrow showing, and the hand hiding or parking are traced as "hint" events.
class Hand_Indication : public engine::Layer {
public:
    // Null only if the layer could not be made.
    static Hand_Indication* create();

    void OneWayMove(engine::Vec2 from, engine::Vec2 to, int angle, float delay, float scale, int repeat);
    void TowWayMove(engine::Vec2 a, engine::Vec2 b, int angle, float delay, float scale, int repeat);
    void FourMove(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4, int angle, float delay,
                  float scale, int repeat);
    void Blink(engine::Vec2 point, int angle, float delay, float scale, int repeat);
    void TapEffect(engine::Vec2 point, float delay, float scale, int repeat, int angle);
    // Does not stop a running arrow hint: hide it first.
    void Arrow1Indi(engine::Vec2 point, float delay, float scale, float angle, int repeat, bool horizontal);

    void HideHand();
    void HideRound1();
    void HideRound2();
    void HideArrow1();

    // The hand's current gesture; None once hidden or once a finite hint has parked the hand.
    Hint_Gesture Shown_Gesture() const;
    // Where the arrow points while it is out.
    std::optional<engine::Vec2> Shown_Arrow() const;

    // Far outside the design space: a parked element is invisible and takes no touches.
    static constexpr engine::Vec2 kParkingPoint{10000, 10000};

    // The images of the hand, the tap ring and the arrow (the desktop player draws them as shapes
    // while they have no file).
    static constexpr const char* kHandImage = "Hand_indication.png";
    static constexpr const char* kRoundImage = "Round_Indication.png";
    static constexpr const char* kArrowImage = "Arrow_Indication.png";

    const char* typeName() const override { return "Hand_Indication"; }

    engine::Sprite* Hint_Hand = nullptr;
    engine::Sprite* Hint_Round1 = nullptr;
    engine::Sprite* Hint_Round2 = nullptr;
    engine::Sprite* Hint_Arrow = nullptr;

protected:
    Hand_Indication() = default;
    ~Hand_Indication() override = default;
    bool init();

private:
    void parkHand();
    // Parks the hand, then turns and scales it for the next hint.
    void poseHand(int angle, float scale);
    void parkMarker(engine::Sprite* marker);
    // Sets the gesture Shown_Gesture gives and traces it ("hint" events, points in design space).
    void startGesture(Hint_Gesture::Kind kind, std::vector<engine::Vec2> points);
    // The last step of a finite hint: the hand has parked itself, which the trace shows as "none".
    engine::CallFunc* parkedOnItsOwn();
    void traceHint(const char* kind, const std::vector<engine::Vec2>& points) const;

    Hint_Gesture gesture_;
    std::optional<engine::Vec2> arrowPoint_;
};
