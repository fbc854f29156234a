/*
 * Drives child actions through startWithTarget, step and stop from a single step of the parent.
 * Time that a child leaves over flows on to the next child or the next round within the same call.
 * A child's call-back may stop the parent in the middle of a step; stop marks the parent done, and
 * step tests that flag right after each child returns.
 */
#include "engine/actions_composite.h"

#include <algorithm>
#include <limits>

namespace engine {

// --- sequence

Sequence* Sequence::create(std::vector<RefPtr<Action>> actions) {
    // Nulls are dropped here, so the other methods use the children without checking them.
    std::erase_if(actions, [](const RefPtr<Action>& a) { return !a; });
    return autoreleased(new Sequence(std::move(actions)));
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

// Children of 0.3 and 0.5 seconds stepped by 0.4: the first returns 0.1 and is stopped, then the
// second starts and advances by 0.1. An empty sequence is done at once and returns all of dt.
double Sequence::step(double dt) {
    double remaining = dt;
    while (current_ < actions_.size()) {
        RefPtr<Action> child = actions_[current_];
        remaining = child->step(remaining);
        if (isDone()) return 0;  // stopped from inside a child's call-back
        if (!child->isDone()) return 0;
        child->stop();
        // Each child starts only when it is reached, so it reads the node as its predecessor left
        // it.
        if (++current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
    markDone();
    return remaining;
}

void Sequence::stop() {
    // Later children have not been started in this run, so only the current one is stopped.
    if (current_ < actions_.size() && !actions_[current_]->isDone()) actions_[current_]->stop();
    markDone();
}

double Sequence::getDuration() const {
    double total = 0;
    for (const auto& a : actions_) total += a->getDuration();
    return total;
}

// Children are cloned too, because each holds its own clock and target.
Action* Sequence::clone() const {
    std::vector<RefPtr<Action>> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return create(std::move(copies));
}

// --- spawn

Spawn* Spawn::create(std::vector<RefPtr<Action>> actions) {
    std::erase_if(actions, [](const RefPtr<Action>& a) { return !a; });
    return autoreleased(new Spawn(std::move(actions)));
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    for (auto& a : actions_) a->startWithTarget(target);
}

double Spawn::step(double dt) {
    elapsed_ += dt;
    bool allDone = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        RefPtr<Action> child = actions_[i];
        // Finished children stay in the list and must not be stepped or stopped again.
        if (child->isDone()) continue;
        child->step(dt);
        if (isDone()) return 0;
        if (child->isDone())
            child->stop();
        else
            allDone = false;
    }
    if (!allDone) return 0;
    markDone();
    // Children of 0.2 and 0.5 seconds with 0.6 elapsed leave 0.1 for whatever follows.
    return std::max(0.0, elapsed_ - getDuration());
}

void Spawn::stop() {
    for (auto& a : actions_) {
        if (!a->isDone()) a->stop();
    }
    markDone();
}

double Spawn::getDuration() const {
    double longest = 0;
    for (const auto& a : actions_) longest = std::max(longest, a->getDuration());
    return longest;
}

Action* Spawn::clone() const {
    std::vector<RefPtr<Action>> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return create(std::move(copies));
}

// --- repeat

Repeat* Repeat::create(Action* action, unsigned times) { return autoreleased(new Repeat(action, times)); }

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    completed_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

double Repeat::step(double dt) {
    if (!inner_ || (!forever_ && times_ == 0)) {
        markDone();
        return dt;
    }
    double remaining = dt;
    // An inner action of 0.2 seconds stepped by 0.5 finishes two rounds and enters the third with
    // 0.1.
    for (;;) {
        remaining = inner_->step(remaining);
        if (isDone()) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        ++completed_;
        // A zero-length action would otherwise loop for ever inside one frame.
        if (inner_->getDuration() <= 0 || (!forever_ && completed_ >= times_)) {
            markDone();
            return remaining;
        }
        // Restarting clears the inner done flag and clock; it comes before the time check so that
        // the next frame can step straight away.
        inner_->startWithTarget(target_);
        if (remaining <= 0) return 0;
    }
}

void Repeat::stop() {
    if (inner_ && !inner_->isDone()) inner_->stop();
    markDone();
}

double Repeat::getDuration() const {
    if (!inner_) return 0;
    // A zero-length inner action ends after one round even when repeating forever, hence 0 rather
    // than infinity.
    if (forever_) return inner_->getDuration() > 0 ? std::numeric_limits<double>::infinity() : 0;
    return inner_->getDuration() * static_cast<double>(times_);
}

Action* Repeat::clone() const { return create(inner_ ? inner_->clone() : nullptr, times_); }

RepeatForever* RepeatForever::create(Action* action) { return autoreleased(new RepeatForever(action)); }

Action* RepeatForever::clone() const { return create(inner_ ? inner_->clone() : nullptr); }

}  // namespace engine
