/*
 * Declares the actions that change a node over time, each giving the state for a fraction t while
 * the base class keeps the clock. The constructor stores only settings; what depends on the node
 * is read in startWithTarget, which therefore has to run before update. An action can be started
 * again, and then measures from where the node is at that moment. clone passes on the settings and
 * not the progress.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// Relative actions (MoveBy, RotateBy, JumpBy) apply their change on top of whatever else moves the
// same property, so two of them on one node add up.

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The duration came in as a float, so narrowing it back loses nothing.
    Action* clone() const override { return create(static_cast<float>(duration_), delta_); }

protected:
    MoveBy(float d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    Vec2 delta_;
    // previous_ is the position this action last wrote; any difference from the node's position is
    // movement by others, which is added to start_.
    Vec2 start_, previous_;
};

// Moves to a fixed point by working out delta_ at each start. Repeated with nothing else moving
// the node, the second round has no distance left to cover.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    Action* clone() const override { return create(static_cast<float>(duration_), end_); }

private:
    MoveTo(float d, Vec2 end) : MoveBy(d, {}), end_(end) {}
    // Kept apart from delta_, which each start overwrites, so that restarts and clones still know
    // the goal.
    Vec2 end_;
};

// Moves by delta_ while adding jumps_ equal parabolas, each rising height_ above the straight
// path.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), delta_, height_, jumps_); }

protected:
    JumpBy(float d, Vec2 delta, float height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 delta_;
    float height_;
    // With 0 the arc stays flat and the node moves in a straight line.
    int jumps_;
    Vec2 start_, previous_;
};

// A jump to a fixed point: delta_ is derived at the start, and the arcs come from the base class.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    Action* clone() const override { return create(static_cast<float>(duration_), end_, height_, jumps_); }

private:
    JumpTo(float d, Vec2 end, float height, int jumps) : JumpBy(d, {}, height, jumps), end_(end) {}
    Vec2 end_;
};

// Writes absolute scales, so two of these on one node do not add up; the one updated last in a
// frame wins.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), endX_, endY_); }

protected:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale found at the start. It turns the factors into end values once and then runs
// as a ScaleTo, so scale changes made by others during the run are overwritten.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    Action* clone() const override { return create(static_cast<float>(duration_), byX_, byY_); }

private:
    ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    // The factors themselves, since endX_ and endY_ hold the computed end scales after a start.
    float byX_, byY_;
};

// Adds degrees without wrapping them, so 720 makes two full turns.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), delta_); }

protected:
    RotateBy(float d, float delta) : ActionInterval(d), delta_(delta) {}
    float delta_;
    float start_ = 0, previous_ = 0;
};

// Turns the shorter way to the given angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), end_); }

private:
    RotateTo(float d, float end) : ActionInterval(d), end_(end) {}
    float end_;
    // diff_ is the signed turn from start_, chosen when the action starts.
    float start_ = 0, diff_ = 0;
};

// Fades from whatever opacity the node has at the start, so a fade begun halfway through another
// continues without a jump.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), end_); }

protected:
    FadeTo(float d, std::uint8_t end) : ActionInterval(d), end_(end) {}
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

// Not an action type itself: create returns a plain FadeTo. It does not set the opacity to 0
// first, so a node that is already opaque shows no change.
struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

// Blends red, green and blue separately, from the node's colour at the start to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(static_cast<float>(duration_), end_.r, end_.g, end_.b); }

private:
    TintTo(float d, Color3B end) : ActionInterval(d), end_(end) {}
    Color3B end_;
    Color3B start_{};
};

// Toggles visibility `times` times; the node gets its visibility back when the blink ends.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override { return create(static_cast<float>(duration_), times_); }

private:
    // At least 1, because update divides by it.
    Blink(float d, int times) : ActionInterval(d), times_(times < 1 ? 1 : times) {}
    int times_;
    // Taken at each start and put back by stop, so a blink cut short does not leave the node
    // hidden.
    bool originalVisible_ = true;
};

// Lets time pass without touching the node; in a Sequence it holds back the actions after it.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    Action* clone() const override { return create(static_cast<float>(duration_)); }

private:
    explicit DelayTime(float d) : ActionInterval(d) {}
};

// A list of image names shown one after another, each for `delayPerUnit` seconds.
class Animation : public Ref {
public:
    static Animation* create(std::vector<std::string> frames, float delayPerUnit, unsigned loops = 1);
    const std::vector<std::string>& frames() const { return frames_; }
    float delayPerUnit() const { return delay_; }
    unsigned loops() const { return loops_; }
    // 4 frames of 0.1 seconds in 2 loops last 0.8 seconds. No frames or 0 loops give 0, which ends
    // an Animate on its first step.
    double duration() const { return static_cast<double>(frames_.size()) * delay_ * loops_; }

private:
    Animation(std::vector<std::string> f, float d, unsigned l) : frames_(std::move(f)), delay_(d), loops_(l) {}
    std::vector<std::string> frames_;
    float delay_;
    unsigned loops_;
};

// Plays an animation on a sprite and leaves it on the last frame. With no frames it does nothing
// and ends at once.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Both copies refer to the same Animation, which has no setters; the playing position belongs
    // to each Animate.
    Action* clone() const override { return create(animation_.get()); }

private:
    // The length is fixed here; a null animation counts as 0 seconds.
    explicit Animate(Animation* a) : ActionInterval(a ? a->duration() : 0), animation_(a) {}
    RefPtr<Animation> animation_;
    // Index of the frame last set, counted across loops; -1 before the first.
    int shown_ = -1;
};

}  // namespace engine
