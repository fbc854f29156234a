#pragma once

#include <functional>
#include <string>

#include "engine/ui_widget.h"

namespace engine {

enum class ScrollEventType {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    ContainerMoved,
    ScrollingBegan,
    ScrollingEnded,
    AutoscrollEnded,
};

const char* scrollEventName(ScrollEventType type);

// A window (its content size, the view size) onto a larger inner container that holds the
// children and slides under it, by finger or by program.
//
// Events: a finger drag reports ScrollingBegan when the content starts to follow it, then
// Scrolling and ContainerMoved on every move, and ScrollingEnded on release. A programmatic
// scroll (jump or scroll-to) reports ContainerMoved whenever the content moves and, for a
// scroll-to, AutoscrollEnded when it arrives; it never reports the Scrolling kinds, which belong
// to the finger. Reaching an end reports ScrollTo<End>; springing back from past an end reports
// Bounce<End>. isScrolling() is true while the content moves under a drag or an auto-scroll.
//
// Percentages: horizontal 0 has the left end in view, 100 the right end; vertical 0 the top,
// 100 the bottom. Targets outside 0..100 are held to the ends: the content never leaves its
// bounds under program control.
//
// Touch: the view takes touches that begin inside it (swallowing them, like any widget), and it
// also watches the touches its child widgets take: once such a touch drags more than
// kDragThreshold points it becomes a scroll, and the child gets Cancelled instead of Ended.
class ScrollView : public Widget {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    using EventCallback = std::function<void(Ref* sender, ScrollEventType type)>;
    static constexpr float kDragThreshold = 10;
    static constexpr float kBounceBackTime = 0.3f;

    static ScrollView* create();

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    // The view size; the inner container is kept at least as large.
    void setContentSize(Size size) override;
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    Node* getInnerContainer() const { return container_.get(); }
    // Where the container's lower-left corner sits in the view.
    Vec2 getInnerContainerPosition() const;

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    bool isClippingChildren() const override { return clipping_; }
    void setTouchEnabled(bool enabled) override;

    void addEventListener(EventCallback callback) { events_ = std::move(callback); }

    // --- children go into the inner container
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    void removeChild(Node* child, bool cleanup = true);

    // --- program control
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);
    // `attenuated`: decelerating towards the end; otherwise at constant speed.
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) { scrollToPercentHorizontal(100, seconds, attenuated); }
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    void stopAutoScroll();
    // Stops following the finger for the rest of the touch.
    void stopScroll();
    void stopOverallScroll();

    float getScrolledPercentHorizontal() const;
    float getScrolledPercentVertical() const;
    bool isScrolling() const { return following_ || autoScrolling_; }
    bool isAutoScrolling() const { return autoScrolling_; }

    void update(float dt) override;
    const char* typeName() const override { return "ScrollView"; }
    void describe(NodeFields& out) const override;

protected:
    ScrollView();
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    bool movesX() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }
    bool movesY() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }
    Vec2 minOffset() const;  // the lowest container position on each axis (the other end is 0)
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 offsetForPercent(Vec2 percent) const;
    void moveContainerTo(Vec2 offset);
    void startAutoScroll(Vec2 target, float seconds, bool attenuated, bool bounceBack);
    void press(Touch* touch);
    void drag(Touch* touch, Widget* child);
    void fingerUp();
    void emit(ScrollEventType type);

    RefPtr<Node> container_;
    EventCallback events_;
    Direction direction_ = Direction::Horizontal;
    bool bounce_ = false, scrollBar_ = true, clipping_ = false, inertia_ = true;

    // The finger
    bool pressed_ = false;    // a touch in the view (its own or a child's) is down
    bool following_ = false;  // the content follows that touch
    bool ignoring_ = false;   // stopScroll() during this touch
    Vec2 touchStart_, offsetAtPress_;

    // Program control
    bool autoScrolling_ = false;
    bool bouncingBack_ = false;
    bool attenuated_ = false;
    Vec2 autoFrom_, autoTo_;
    double autoTime_ = 0, autoElapsed_ = 0;
    unsigned autoRun_ = 0;  // counts starts and stops, so a listener's restart is noticed
};

}  // namespace engine
