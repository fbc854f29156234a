/*
 * Turns frame time into a completed fraction, and hands unused time back to the caller.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
    stopped_ = false;
}

void Action::stop() {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

// With a duration of 0.5, a step that brings elapsed_ to 0.6 updates at 1 and returns 0.1.
double ActionInterval::step(double dt) {
    elapsed_ += dt;
    // Handled apart so that nothing is divided by zero.
    if (duration_ <= 0) {
        update(1.0f);
        markDone();
        return elapsed_;
    }
    float t = static_cast<float>(std::min(1.0, elapsed_ / duration_));
    update(t);
    if (elapsed_ >= duration_) {
        markDone();
        return elapsed_ - duration_;
    }
    return 0;
}

double ActionInstant::step(double dt) {
    execute();
    markDone();
    return dt;
}

}  // namespace engine
