/*
 * Turns the dispatcher's single-finger touch calls into highlight state and call-backs.
 * onTouchBegan claims a touch after the accept and hit tests; from then on touchActive_ marks it
 * as followed, and later phases check that flag before calling back. Each phase goes through
 * propagate() to the ancestors before the call-back hears it, so a holder can call cancelTouch()
 * and end the touch first.
 */
#include "engine/ui_widget.h"

#include "engine/engine.h"

namespace engine {

Widget::Widget() {
    anchor_ = {0.5f, 0.5f};
    listener_ = TouchListenerOneByOne::create();
    listener_->setSwallowTouches(true);
    // The listener lives no longer than this node: the dispatcher drops it when the node is
    // cleaned up or destroyed, so the captured pointer never dangles. Each handler keeps the
    // widget alive while its call-back runs, since a call-back may remove it from the scene.
    listener_->onTouchBegan = [this](Touch* t) {
        RefPtr<Widget> keep(this);
        return onTouchBegan(t);
    };
    listener_->onTouchMoved = [this](Touch* t) {
        RefPtr<Widget> keep(this);
        onTouchMoved(t);
    };
    listener_->onTouchEnded = [this](Touch* t) {
        RefPtr<Widget> keep(this);
        onTouchEnded(t);
    };
    listener_->onTouchCancelled = [this](Touch* t) {
        RefPtr<Widget> keep(this);
        onTouchCancelled(t);
    };
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A touch in progress stays active here; acceptsTouches() then fails at its release, so it
    // ends as Cancelled.
    if (!enabled) setHighlighted(false);
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    EventDispatcher& events = Engine::current().events();
    // Cleaning the node up (removal from its parent) drops the listener; switching touch on again
    // brings it back.
    const bool registered = listener_->getNode() != nullptr;
    if (enabled) {
        if (!registered) events.addEventListenerWithSceneGraphPriority(listener_.get(), this);
    } else if (registered) {
        events.removeEventListener(listener_.get());
        // Drops a touch in progress without a call-back; phases that still arrive find the flag
        // clear and emit nothing.
        touchActive_ = false;
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }
bool Widget::isSwallowTouches() const { return listener_->isSwallowTouches(); }

void Widget::setHighlighted(bool h) {
    // Keeps onPressStateChanged() to real changes, since onTouchMoved sets the highlight on every
    // move.
    if (h == highlighted_) return;
    highlighted_ = h;
    onPressStateChanged();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    if (!Rect{0, 0, contentSize_.width, contentSize_.height}.containsPoint(local)) return false;
    for (const Node* p = getParent(); p; p = p->getParent()) {
        const auto* clip = dynamic_cast<const Widget*>(p);
        // Ancestors that don't clip are skipped, so a child may be hit outside their rectangles,
        // but not where a clipping one hides it.
        if (!clip || !clip->isClippingChildren()) continue;
        const Vec2 inClip = clip->convertToNodeSpace(worldPoint);
        const Size s = clip->getContentSize();
        if (!Rect{0, 0, s.width, s.height}.containsPoint(inClip)) return false;
    }
    return true;
}

bool Widget::acceptsTouches() const {
    if (!enabled_ || !touchEnabled_ || !isVisibleOnScreen()) return false;
    for (const Node* p = getParent(); p; p = p->getParent()) {
        const auto* holder = dynamic_cast<const Widget*>(p);
        if (holder && !holder->isEnabled()) return false;
    }
    return true;
}

void Widget::emit(TouchEventType type) {
    if (callback_) {
        TouchCallback callback = callback_;  // the call-back may replace itself
        callback(this, type);
    }
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* holder = dynamic_cast<Widget*>(p)) holder->interceptTouchEvent(type, this, touch);
    }
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

bool Widget::onTouchBegan(Touch* touch) {
    if (!acceptsTouches() || !hitTest(touch->getLocation())) return false;
    touchActive_ = true;
    touchBegan_ = touchMoved_ = touchEnded_ = touch->getLocation();
    setHighlighted(true);
    propagate(TouchEventType::Began, touch);
    // An ancestor may have cancelled the touch during propagate(); Began is then withheld, but the
    // touch stays claimed.
    if (touchActive_) emit(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    // Kept first: a holding scroll view may take the touch over on this very move.
    if (touchActive_) touchMoved_ = touchEnded_ = touch->getLocation();
    // Runs even when the widget no longer follows the touch, so a holder that took it over keeps
    // getting its moves.
    propagate(TouchEventType::Moved, touch);
    if (!touchActive_) return;
    // Sliding off only removes the highlight; the touch stays active, and sliding back restores
    // it.
    setHighlighted(hitTest(touch->getLocation()));
    emit(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    propagate(TouchEventType::Ended, touch);
    if (!touchActive_) return;
    // Cleared before the call-back, so a cancelTouch() made from inside it finds nothing to end
    // and sends no second ending.
    touchActive_ = false;
    touchEnded_ = touch->getLocation();
    const bool inside = hitTest(touch->getLocation()) && acceptsTouches();
    setHighlighted(false);
    emit(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch) {
    propagate(TouchEventType::Cancelled, touch);
    // After a takeover the flag is already clear, so the end point stays where the widget last saw
    // the finger.
    if (touchActive_) touchEnded_ = touch->getLocation();
    cancelTouch();
}

void Widget::cancelTouch() {
    // Makes repeated calls harmless: one touch yields at most one Cancelled.
    if (!touchActive_) return;
    touchActive_ = false;
    setHighlighted(false);
    emit(TouchEventType::Cancelled);
}

void Widget::describe(NodeFields& out) const {
    if (!enabled_) out.set("enabled", false);
}

}  // namespace engine
