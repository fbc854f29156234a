/*
 * Offers changes that happen completely in one execute call, which the inherited step makes before
 * passing the whole frame time on. Objects come autoreleased from create, and clone builds a new
 * one from the stored settings.
 */
#pragma once

#include <functional>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// Puts the node at an absolute position, wherever it was before.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position) { return autoreleased(new Place(position)); }
    void execute() override;
    Action* clone() const override { return create(position_); }

private:
    explicit Place(Vec2 p) : position_(p) {}
    Vec2 position_;
};

class Show : public ActionInstant {
public:
    static Show* create() { return autoreleased(new Show); }
    void execute() override;
    Action* clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return autoreleased(new Hide); }
    void execute() override;
    Action* clone() const override { return create(); }
};

// Runs a function when reached; an empty one does nothing. clone copies the function object, so
// values it captured are duplicated while captured pointers still lead to the same objects.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> f) { return autoreleased(new CallFunc(std::move(f))); }
    void execute() override;
    Action* clone() const override { return create(function_); }

private:
    explicit CallFunc(std::function<void()> f) : function_(std::move(f)) {}
    std::function<void()> function_;
};

// Removes the node from its parent (with cleanup) when reached.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create() { return autoreleased(new RemoveSelf); }
    void execute() override;
    Action* clone() const override { return create(); }
};

// Sets the mirrored state rather than toggling it, so a second run changes nothing. Nodes that are
// not sprites are left alone.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip) { return autoreleased(new FlipX(flip)); }
    void execute() override;
    Action* clone() const override { return create(flip_); }

private:
    explicit FlipX(bool f) : flip_(f) {}
    bool flip_;
};

}  // namespace engine
