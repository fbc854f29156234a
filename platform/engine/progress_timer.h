#pragma once

#include <string>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sprite.h"

namespace engine {

// A sprite shown in part, by a percentage kept in 0..100. A bar grows from its midpoint along
// the axes its change rate selects (rate (1, 0) widens, (0, 1) heightens; with midpoint (1, 0)
// it grows from the right edge); a radial one sweeps around its midpoint. Its content size is the
// sprite's, so it is placed and hit-tested like the sprite it shows.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Shows `sprite` (kept by the timer) at 0 %, radial until told otherwise.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Clamped to 0..100; a value that is not a number is refused with a log line.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    // The part of the content rectangle the fill covers now (bar type; the whole rectangle's
    // bounds for a radial one), in the timer's own space.
    Rect filledRect() const;

    const char* typeName() const override { return "ProgressTimer"; }
    void describe(NodeFields& out) const override;

protected:
    ProgressTimer() { anchor_ = {0.5f, 0.5f}; }

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    float percent_ = 0;
};

// Moves a progress timer's percentage from what it reads when the action starts to `percent`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), to_); }

protected:
    ProgressTo(float d, float to) : ActionInterval(d), to_(to) {}
    ProgressTimer* timer_ = nullptr;
    float from_ = 0;
    float to_;
};

// Moves a progress timer's percentage from `from` to `to`.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    Action* clone() const override { return create(static_cast<float>(duration_), start_, to_); }

private:
    ProgressFromTo(float d, float from, float to) : ProgressTo(d, to), start_(from) {}
    float start_;
};

}  // namespace engine
