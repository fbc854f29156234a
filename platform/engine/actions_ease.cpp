/*
 * Bends the completed fraction and passes it to the update of a wrapped action. The wrapper's own
 * clock runs the show: the inner action is started and stopped with it, but its step is not
 * called.
 */
#include "engine/actions_ease.h"

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;
}

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    // The end is passed as exactly 1, so rounding in a curve cannot leave the node short of its
    // target.
    if (inner_) inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
}

// Negative early on: t = 0.5 gives about -0.088, which is the pull back.
float EaseBackIn::ease(float t) const { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float EaseBackInOut::ease(float t) const {
    constexpr float o = kOvershoot * 1.525f;
    t *= 2;
    // Both halves meet at 0.5 when t is 0.5.
    if (t < 1) return 0.5f * t * t * ((o + 1) * t - o);
    t -= 2;
    return 0.5f * (t * t * ((o + 1) * t + o) + 2);
}

Action* EaseBackIn::clone() const {
    RefPtr<Action> inner = inner_->clone();
    return create(static_cast<ActionInterval*>(inner.get()));
}

Action* EaseBackOut::clone() const {
    RefPtr<Action> inner = inner_->clone();
    return create(static_cast<ActionInterval*>(inner.get()));
}

Action* EaseBackInOut::clone() const {
    RefPtr<Action> inner = inner_->clone();
    return create(static_cast<ActionInterval*>(inner.get()));
}

}  // namespace engine
