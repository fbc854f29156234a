#pragma once

#include "engine/ref.h"

namespace engine {

class Node;

// A timed change of a node. Time starts when the action is run; each frame the scheduler hands it
// the frame's time, and an action that completes inside a frame gives back what it did not use,
// so sequences and repeats stay exact to the frame.
class Action : public Ref {
public:
    // Binds the action to its node and resets its clock.
    virtual void startWithTarget(Node* target);
    // Advances by `dt` seconds and returns the part of `dt` left over once the action is done
    // (0 while it still runs).
    virtual double step(double dt) = 0;
    // Called once when the action finishes or is stopped.
    virtual void stop();
    bool isDone() const { return done_; }
    // Total length in seconds (0 for instant actions, effectively infinite for repeat-forever).
    virtual double getDuration() const { return 0; }
    // A fresh copy that has not been started.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    void markDone() { done_ = true; }
    Node* target_ = nullptr;

private:
    bool done_ = false;
    bool stopped_ = false;
    int tag_ = -1;
    friend class Node;
};

// An action with a duration whose effect is a function of the completed fraction t in [0, 1].
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    double getDuration() const override { return duration_; }
    // Applies the effect at fraction t.
    virtual void update(float t) = 0;
    double elapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}
    double duration_;
    double elapsed_ = 0;
};

// An action that takes no time: it acts in the frame it is reached and hands the whole frame on.
class ActionInstant : public Action {
public:
    double step(double dt) override;
    virtual void execute() = 0;
};

}  // namespace engine
