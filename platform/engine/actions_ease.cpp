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
    if (inner_) inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
}

float EaseBackIn::ease(float t) const { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

Action* EaseBackIn::clone() const {
    RefPtr<Action> inner = inner_->clone();
    return create(static_cast<ActionInterval*>(inner.get()));
}

Action* EaseBackOut::clone() const {
    RefPtr<Action> inner = inner_->clone();
    return create(static_cast<ActionInterval*>(inner.get()));
}

}  // namespace engine
