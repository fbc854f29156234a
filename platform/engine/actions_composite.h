#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action.h"

namespace engine {

// Runs its actions one after another. A child that ends inside a frame hands the rest of the
// frame to the next one; zero-length children complete without using up a frame.
class Sequence : public Action {
public:
    static Sequence* create(std::vector<RefPtr<Action>> actions);
    template <class... A>
    static Sequence* create(A&&... actions) {
        return create(std::vector<RefPtr<Action>>{RefPtr<Action>(std::forward<A>(actions))...});
    }
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double getDuration() const override;
    Action* clone() const override;

private:
    explicit Sequence(std::vector<RefPtr<Action>> a) : actions_(std::move(a)) {}
    std::vector<RefPtr<Action>> actions_;
    size_t current_ = 0;
};

// Runs its actions side by side; done when the longest is.
class Spawn : public Action {
public:
    static Spawn* create(std::vector<RefPtr<Action>> actions);
    template <class... A>
    static Spawn* create(A&&... actions) {
        return create(std::vector<RefPtr<Action>>{RefPtr<Action>(std::forward<A>(actions))...});
    }
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double getDuration() const override;
    Action* clone() const override;

private:
    explicit Spawn(std::vector<RefPtr<Action>> a) : actions_(std::move(a)) {}
    std::vector<RefPtr<Action>> actions_;
    double elapsed_ = 0;
};

// Runs an action `times` times (unsigned: -1 means 4294967295). A zero-length action runs once.
class Repeat : public Action {
public:
    static Repeat* create(Action* action, unsigned times);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double getDuration() const override;
    Action* clone() const override;
    unsigned getTimes() const { return times_; }
    unsigned getCompleted() const { return completed_; }

protected:
    Repeat(Action* a, unsigned times) : inner_(a), times_(times) {}
    RefPtr<Action> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool forever_ = false;
};

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(Action* action);
    Action* clone() const override;

private:
    explicit RepeatForever(Action* a) : Repeat(a, 0) { forever_ = true; }
};

}  // namespace engine
