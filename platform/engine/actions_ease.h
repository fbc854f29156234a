#pragma once

#include "engine/action.h"

namespace engine {

// Runs an interval action along an eased time curve.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> inner_;
};

// Pulls back a little before moving (overshoot 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner) { return autoreleased(new EaseBackIn(inner)); }
    Action* clone() const override;

protected:
    float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

// Overshoots a little and settles back (overshoot 1.70158).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner) { return autoreleased(new EaseBackOut(inner)); }
    Action* clone() const override;

protected:
    float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

// Pulls back a little, crosses over and overshoots the end a little before settling: the back-in
// curve over the first half and the back-out curve over the second (overshoot 1.70158 x 1.525).
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* inner) { return autoreleased(new EaseBackInOut(inner)); }
    Action* clone() const override;

protected:
    float ease(float t) const override;

private:
    using ActionEase::ActionEase;
};

}  // namespace engine
