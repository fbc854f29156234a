/*
 * Shows a window onto an inner container and moves that container by finger or by program.
 * Children go into the container, whose resting offset lies between minOffset and 0 on each axis.
 * Touches, whether the view's own or passed in through interceptTouchEvent, run through press,
 * drag and fingerUp; timed scrolls and the bounce run through startAutoScroll and update. Both
 * paths meet in moveContainerTo, which applies the allowed directions and reports movement. A
 * listener may change the scroll state, so drag, update and fingerUp check it again after
 * emitting.
 */
#include "engine/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* scrollEventName(ScrollEventType type) {
    switch (type) {
        case ScrollEventType::ScrollToTop:
            return "scroll-to-top";
        case ScrollEventType::ScrollToBottom:
            return "scroll-to-bottom";
        case ScrollEventType::ScrollToLeft:
            return "scroll-to-left";
        case ScrollEventType::ScrollToRight:
            return "scroll-to-right";
        case ScrollEventType::Scrolling:
            return "scrolling";
        case ScrollEventType::BounceTop:
            return "bounce-top";
        case ScrollEventType::BounceBottom:
            return "bounce-bottom";
        case ScrollEventType::BounceLeft:
            return "bounce-left";
        case ScrollEventType::BounceRight:
            return "bounce-right";
        case ScrollEventType::ContainerMoved:
            return "container-moved";
        case ScrollEventType::ScrollingBegan:
            return "scrolling-began";
        case ScrollEventType::ScrollingEnded:
            return "scrolling-ended";
        case ScrollEventType::AutoscrollEnded:
            return "autoscroll-ended";
    }
    return "?";
}

ScrollView* ScrollView::create() { return autoreleased(new ScrollView()); }

ScrollView::ScrollView() {
    anchor_ = {0, 0};
    container_ = Node::create();
    // The base version is named because this class's own addChild would add the container to
    // itself.
    Node::addChild(container_.get());
    setTouchEnabled(true);
    scheduleUpdate();
}

// --- sizes and children

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // Running the inner size through its setter again raises it to the new view size where needed
    // and brings the top edge into view.
    if (container_) setInnerContainerSize(container_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    // An inner size at least as large as the view keeps minOffset at or below 0, the order of
    // bounds that std::clamp needs in clampOffset.
    size.width = std::max(size.width, contentSize_.width);
    size.height = std::max(size.height, contentSize_.height);
    container_->setContentSize(size);
    // The top edge stays in view, as a list reads from the top; the horizontal place is kept.
    Vec2 p = container_->getPosition();
    // With a view 100 high and an inner height of 300, y becomes -200, which puts the container's
    // top at the view's top.
    container_->setPosition(clampOffset({p.x, contentSize_.height - size.height}));
}

Size ScrollView::getInnerContainerSize() const { return container_->getContentSize(); }
Vec2 ScrollView::getInnerContainerPosition() const { return container_->getPosition(); }

void ScrollView::addChild(Node* child) { container_->addChild(child); }
void ScrollView::addChild(Node* child, int zOrder) { container_->addChild(child, zOrder); }
void ScrollView::addChild(Node* child, int zOrder, int tag) { container_->addChild(child, zOrder, tag); }
Node* ScrollView::getChildByTag(int tag) const { return container_->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return container_->getChildByName(name); }
void ScrollView::removeChild(Node* child, bool cleanup) { container_->removeChild(child, cleanup); }

// --- geometry

Vec2 ScrollView::minOffset() const {
    const Size inner = container_->getContentSize();
    return {contentSize_.width - inner.width, contentSize_.height - inner.height};
}

Vec2 ScrollView::clampOffset(Vec2 o) const {
    const Vec2 lo = minOffset();
    return {std::clamp(o.x, lo.x, 0.0f), std::clamp(o.y, lo.y, 0.0f)};
}

// Percent 0 means left and top. The vertical share is inverted because offset 0 shows the bottom:
// with lo.y = -200, 25 percent gives -200 * 0.75 = -150. Percentages that are not finite count as
// 0.
Vec2 ScrollView::offsetForPercent(Vec2 percent) const {
    const Vec2 lo = minOffset();
    const float px = std::clamp(std::isfinite(percent.x) ? percent.x : 0.0f, 0.0f, 100.0f) / 100.0f;
    const float py = std::clamp(std::isfinite(percent.y) ? percent.y : 0.0f, 0.0f, 100.0f) / 100.0f;
    return {lo.x * px, lo.y * (1 - py)};
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minOffset().x;
    return lo == 0 ? 0 : container_->getPositionX() / lo * 100.0f;
}

// Inverse of offsetForPercent: -150 / -200 is 0.75, so 25 percent. A container pulled past an end
// falls outside 0 to 100; offset 20 gives 110. With no room to scroll the result is 0, which
// avoids dividing by zero.
float ScrollView::getScrolledPercentVertical() const {
    const float lo = minOffset().y;
    return lo == 0 ? 0 : (1 - container_->getPositionY() / lo) * 100.0f;
}

void ScrollView::emit(ScrollEventType type) {
    if (!events_) return;
    RefPtr<ScrollView> keep(this);  // a listener may remove the view
    // Calls a copy, so a listener that replaces events_ does not destroy the function while it
    // runs.
    EventCallback callback = events_;
    callback(this, type);
}

// End events fire on arrival only: the new offset equals the end and the old one did not. A drag
// that jumps past an end therefore reports it when the bounce lands on the bound. An axis with no
// room to scroll reports no end.
void ScrollView::moveContainerTo(Vec2 offset) {
    const Vec2 before = container_->getPosition();
    if (!movesX()) offset.x = before.x;
    if (!movesY()) offset.y = before.y;
    if (offset == before) return;
    container_->setPosition(offset);
    emit(ScrollEventType::ContainerMoved);
    const Vec2 lo = minOffset();
    if (lo.x < 0 && movesX()) {
        if (offset.x == 0 && before.x != 0) emit(ScrollEventType::ScrollToLeft);
        if (offset.x == lo.x && before.x != lo.x) emit(ScrollEventType::ScrollToRight);
    }
    if (lo.y < 0 && movesY()) {
        if (offset.y == lo.y && before.y != lo.y) emit(ScrollEventType::ScrollToTop);
        if (offset.y == 0 && before.y != 0) emit(ScrollEventType::ScrollToBottom);
    }
}

// --- program control

void ScrollView::jumpToPercentHorizontal(float percent) {
    // A running scroll has to stop first, or its next update would carry the container off again.
    stopAutoScroll();
    moveContainerTo({offsetForPercent({percent, 0}).x, container_->getPositionY()});
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    moveContainerTo({container_->getPositionX(), offsetForPercent({0, percent}).y});
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll({offsetForPercent({percent, 0}).x, container_->getPositionY()}, seconds, attenuated, false);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll({container_->getPositionX(), offsetForPercent({0, percent}).y}, seconds, attenuated, false);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    startAutoScroll(offsetForPercent(percent), seconds, attenuated, false);
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated, bool bounceBack) {
    autoFrom_ = container_->getPosition();
    // Clamping also serves the bounce, which passes the container's current place and gets the
    // nearest allowed one as its target.
    autoTo_ = clampOffset(target);
    autoTime_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    autoElapsed_ = 0;
    attenuated_ = attenuated;
    bouncingBack_ = bounceBack;
    autoScrolling_ = true;
    // The new number tells an update that is in the middle of a listener call that another scroll
    // has replaced its own.
    ++autoRun_;
    scheduleUpdate();  // a view removed and added again scrolls again
    // With no duration the move and its events happen before this call returns.
    if (autoTime_ == 0) update(0);
}

void ScrollView::update(float dt) {
    if (!autoScrolling_) return;
    const unsigned run = autoRun_;
    autoElapsed_ += dt;
    // Share of the time that has passed. When attenuated, half the time covers 1 - 0.5 cubed =
    // 0.875 of the way.
    const double f = autoTime_ > 0 ? std::min(1.0, autoElapsed_ / autoTime_) : 1.0;
    // Decelerating: fast at first, gliding into place.
    const double eased = attenuated_ ? 1 - std::pow(1 - f, 3) : f;
    // The last step uses autoTo_ itself rather than a computed sum, because moveContainerTo
    // compares offsets with the ends exactly.
    const Vec2 at = f >= 1 ? autoTo_ : autoFrom_ + (autoTo_ - autoFrom_) * static_cast<float>(eased);
    moveContainerTo(at);
    if (f < 1 || run != autoRun_ || !autoScrolling_) return;  // still going, or a listener took over
    autoScrolling_ = false;
    if (bouncingBack_) {
        bouncingBack_ = false;
        const Vec2 lo = minOffset();
        // The starting place tells which end was overrun; a pull past a corner can report one
        // event per axis.
        if (autoFrom_.x > 0) emit(ScrollEventType::BounceLeft);
        if (autoFrom_.x < lo.x) emit(ScrollEventType::BounceRight);
        if (autoFrom_.y < lo.y) emit(ScrollEventType::BounceTop);
        if (autoFrom_.y > 0) emit(ScrollEventType::BounceBottom);
    }
    // Skipped when a bounce listener has started or stopped a scroll, since either changes
    // autoRun_.
    if (run == autoRun_ && !autoScrolling_) emit(ScrollEventType::AutoscrollEnded);
}

void ScrollView::stopAutoScroll() {
    autoScrolling_ = false;
    bouncingBack_ = false;
    ++autoRun_;
}

// The rest of this touch is ignored until the finger lifts or a new press begins. With following_
// already off, fingerUp sends no ScrollingEnded.
void ScrollView::stopScroll() {
    if (!following_) return;
    following_ = false;
    ignoring_ = true;
}

void ScrollView::stopOverallScroll() {
    stopScroll();
    stopAutoScroll();
}

// --- the finger

void ScrollView::setTouchEnabled(bool enabled) {
    Widget::setTouchEnabled(enabled);
    // A finger still down counts as lifted, so a container pulled past its end can spring back.
    if (!enabled && pressed_) fingerUp();
}

void ScrollView::press(Touch* touch) {
    pressed_ = true;
    following_ = false;
    ignoring_ = false;
    touchStart_ = touch->getLocation();
    if (autoScrolling_) stopAutoScroll();  // a finger catches the sliding content
    // Read after the auto scroll has stopped. Each drag is measured from this offset and
    // touchStart_, not from the previous move, so the halving past an end is not applied again to
    // its own result.
    offsetAtPress_ = container_->getPosition();
}

void ScrollView::drag(Touch* touch, Widget* child) {
    if (!pressed_ || ignoring_) return;
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touchStart_);
    if (!movesX()) delta.x = 0;
    if (!movesY()) delta.y = 0;
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;  // the view is scaled to nothing
    if (!following_) {
        // Up to the threshold the child keeps the touch. Once it is passed, the container takes up
        // the whole distance, threshold included.
        if (std::hypot(delta.x, delta.y) <= kDragThreshold) return;
        following_ = true;
        if (child) child->cancelTouch();
        emit(ScrollEventType::ScrollingBegan);
        if (!following_) return;  // the listener stopped the scroll
    }
    Vec2 target = offsetAtPress_ + delta;
    // With an upper bound of 0 and a target of 40, held is 0 and the container goes to 20; without
    // bounce it stays at 0.
    const Vec2 held = clampOffset(target);
    // Past an end the content follows at half the finger's pace, and springs back on release.
    target = bounce_ ? held + (target - held) * 0.5f : held;
    const Vec2 before = container_->getPosition();
    moveContainerTo(target);
    if (following_ && container_->getPosition() != before) emit(ScrollEventType::Scrolling);
}

void ScrollView::fingerUp() {
    if (!pressed_) return;
    pressed_ = false;
    ignoring_ = false;
    // The flags are cleared before the event goes out, so a listener that ends up here again
    // returns at once.
    const bool wasFollowing = following_;
    following_ = false;
    if (wasFollowing) emit(ScrollEventType::ScrollingEnded);
    const Vec2 at = container_->getPosition();
    // Springs back only if the listener has not begun a new press or scroll. An offset of 20
    // returns to 0; one within range stays put.
    if (!pressed_ && !autoScrolling_ && clampOffset(at) != at) startAutoScroll(at, kBounceBackTime, true, true);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    press(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    drag(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Widget::onTouchEnded(touch);
    fingerUp();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Widget::onTouchCancelled(touch);
    fingerUp();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::Began:
            // A child's touch counts only if the view accepts touches and is hit itself; with no
            // press recorded, drag and fingerUp do nothing.
            if (acceptsTouches() && hitTest(touch->getLocation())) press(touch);
            break;
        case TouchEventType::Moved:
            drag(touch, sender);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            fingerUp();
            break;
    }
}

void ScrollView::describe(NodeFields& out) const {
    Widget::describe(out);
    auto rounded = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    if (movesX()) out.set("scrollX", rounded(getScrolledPercentHorizontal()));
    if (movesY()) out.set("scrollY", rounded(getScrolledPercentVertical()));
    out.set("scrolling", isScrolling());
}

}  // namespace engine
