/*
 * Reads the node's state when an action starts and computes each later state from that and the
 * fraction t. Relative moves also compare the node with what they last wrote, to keep changes made
 * by others; the remaining actions simply overwrite the property. An easing wrapper can pass a t
 * below 0 or above 1 on the way, so values may run past their end points before settling.
 */
#include "engine/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {
// Rounds to the nearest byte and clamps: going from 0 to 255 at t = 1.1 gives 280.5, which would
// not fit a byte and becomes 255.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

// --- move

MoveBy* MoveBy::create(float d, Vec2 delta) { return autoreleased(new MoveBy(d, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever moved the node since the last update is kept: the start follows it.
    Vec2 current = target_->getPosition();
    // Example: from x = 0 with a delta of 10, t = 0.5 writes 5. If something else then moves the
    // node to 8, start_ becomes 3 and the action ends at 13.
    start_ += current - previous_;
    Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

MoveTo* MoveTo::create(float d, Vec2 position) { return autoreleased(new MoveTo(d, position)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The distance is known only now. As update is inherited, a push from elsewhere during the run
    // shifts the end point as well.
    delta_ = end_ - target->getPosition();
}

// --- jump

JumpBy* JumpBy::create(float d, Vec2 delta, float height, int jumps) {
    return autoreleased(new JumpBy(d, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    // The fraction within the current jump: with 2 jumps, t = 0.25 gives 0.5, where 4 * 0.5 * 0.5
    // = 1 puts the node at full height.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // No arc is added from the end onwards, so the node lands on the straight path even when an
    // eased t exceeds 1.
    if (t >= 1.0f) frac = 0;
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    float x = delta_.x * t;
    Vec2 current = target_->getPosition();
    start_ += current - previous_;
    Vec2 next = start_ + Vec2{x, y};
    target_->setPosition(next);
    previous_ = next;
}

JumpTo* JumpTo::create(float d, Vec2 position, float height, int jumps) {
    return autoreleased(new JumpTo(d, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// --- scale

ScaleTo* ScaleTo::create(float d, float s) { return autoreleased(new ScaleTo(d, s, s)); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return autoreleased(new ScaleTo(d, sx, sy)); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) { target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t); }

ScaleBy* ScaleBy::create(float d, float s) { return autoreleased(new ScaleBy(d, s, s)); }
ScaleBy* ScaleBy::create(float d, float sx, float sy) { return autoreleased(new ScaleBy(d, sx, sy)); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Computed afresh at each start: a factor of 1.5 takes scale 2 to 3, and a repeated run takes
    // 3 to 4.5.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

// --- rotate

RotateBy* RotateBy::create(float d, float degrees) { return autoreleased(new RotateBy(d, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    float current = target_->getRotation();
    start_ += current - previous_;
    float next = start_ + delta_ * t;
    target_->setRotation(next);
    previous_ = next;
}

RotateTo* RotateTo::create(float d, float degrees) { return autoreleased(new RotateTo(d, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops whole turns, keeping the sign. From 350 to 10 the difference is -340, corrected to 20,
    // so the node turns forward and ends at 370, the same direction as 10.
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = end_ - start_;
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) { target_->setRotation(start_ + diff_ * t); }

// --- fade and tint

FadeTo* FadeTo::create(float d, std::uint8_t opacity) { return autoreleased(new FadeTo(d, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(lerpByte(start_, end_, t)); }

TintTo* TintTo::create(float d, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return autoreleased(new TintTo(d, Color3B{r, g, b}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

// --- blink

Blink* Blink::create(float d, int times) { return autoreleased(new Blink(d, times)); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // The final visibility is left to stop, which restores the saved one.
    if (t >= 1.0f) return;
    float slice = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slice is 0.5: the node is hidden up to t = 0.25, visible until 0.5, then the
    // same again.
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

void Blink::stop() {
    // The target is null if the action was never started.
    if (target_) target_->setVisible(originalVisible_);
}

// --- delay

DelayTime* DelayTime::create(float d) { return autoreleased(new DelayTime(d)); }

// --- frame animation

Animation* Animation::create(std::vector<std::string> frames, float delayPerUnit, unsigned loops) {
    return autoreleased(new Animation(std::move(frames), delayPerUnit < 0 ? 0 : delayPerUnit, loops));
}

Animate* Animate::create(Animation* animation) { return autoreleased(new Animate(animation)); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Matches no frame index, so the first update of every run sets the texture.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->frames().empty()) return;
    const auto& frames = animation_->frames();
    const size_t total = frames.size() * std::max(1u, animation_->loops());
    // With 3 frames and 2 loops, t = 0.5 gives index 3, which is frame 0 of the second round. The
    // last index is the limit, so the end shows the last frame and not the first again.
    size_t index = t >= 1.0f ? total - 1 : std::min(total - 1, static_cast<size_t>(t * static_cast<float>(total)));
    // The texture is set only when the index changes, not on each update.
    if (static_cast<int>(index) == shown_) return;
    shown_ = static_cast<int>(index);
    sprite->setTexture(frames[index % frames.size()]);
}

}  // namespace engine
