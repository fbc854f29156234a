/*
 * Holds a percentage with the rectangle it fills, and the actions that move it over time. The
 * actions find their timer when they start and write through setPercentage, so its clamping
 * applies to them too. On a target of another kind they keep a null timer and their updates do
 * nothing.
 */
#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

namespace {
// The finite check comes first because std::clamp would let a NaN through.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = autoreleased(new ProgressTimer());
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    contentSize_ = sprite ? sprite->getContentSize() : Size{0, 0};
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)}; }

void ProgressTimer::setBarChangeRate(Vec2 rate) { barChangeRate_ = {clamp01(rate.x), clamp01(rate.y)}; }

void ProgressTimer::setPercentage(float percent) {
    if (std::isnan(percent)) {
        log("progress timer: ignoring a percentage that is not a number");
        return;
    }
    // Infinities pass the NaN check and land on the ends, 0 or 100.
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressTimer::filledRect() const {
    const float w = contentSize_.width, h = contentSize_.height;
    if (type_ == Type::Radial) return percent_ > 0 ? Rect{0, 0, w, h} : Rect{midpoint_.x * w, midpoint_.y * h, 0, 0};
    // A bar 200 wide at 25 % with rate (1, 0) and midpoint (1, 0) gets fx = 0.25 and fy = 1: it is
    // 50 wide, starts at x = 150 and keeps its full height.
    const float f = (reverse_ ? 100 - percent_ : percent_) / 100.0f;
    // An axis the bar does not change along is shown whole.
    const float fx = 1 - barChangeRate_.x * (1 - f);
    const float fy = 1 - barChangeRate_.y * (1 - f);
    const float fw = w * fx, fh = h * fy;
    return {(w - fw) * midpoint_.x, (h - fh) * midpoint_.y, fw, fh};
}

void ProgressTimer::describe(NodeFields& out) const {
    out.set("image", sprite_ ? sprite_->getImageName() : std::string());
    // Rounded to three decimals, so 33.33333 is dumped as 33.333.
    out.set("percent", std::round(static_cast<double>(percent_) * 1000.0) / 1000.0);
    out.set("bar", type_ == Type::Bar);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    return autoreleased(new ProgressTo(duration, percent));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (!timer_) {
        log("progress action run on a %s, which is not a progress timer; it does nothing",
            target ? target->typeName() : "null node");
        return;
    }
    from_ = timer_->getPercentage();
}

void ProgressTo::update(float t) {
    // The end lands on the asked value exactly, so steps of a fixed share add up as the game sums them.
    if (timer_) timer_->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return autoreleased(new ProgressFromTo(duration, from, to));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Must follow the base start, which sets from_ to the timer's current reading.
    from_ = start_;
}

}  // namespace engine
