#pragma once

#include <functional>

#include "engine/event_dispatcher.h"
#include "engine/node.h"

namespace engine {

// The phases of a touch on a widget. A touch that began on a widget ends as Ended when the finger
// is lifted inside it and as Cancelled when it is lifted outside, when the platform cancels the
// touch, or when a scroll view holding the widget takes the touch over to scroll.
enum class TouchEventType { Began, Moved, Ended, Cancelled };

// A node that takes touches itself. It claims a touch that begins on it while it is enabled,
// touch-enabled and visible on screen, and then swallows that touch: later listeners, such as the
// scene layer's, do not see it. Its touches are also shown to the widgets holding it (a scroll view
// uses them to scroll when the finger drags).
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

    // A disabled widget takes no touch and looks disabled; nor do the widgets it holds.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether the widget takes touches at all (a scene may switch a scroll view's off).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // Shows the widget dimmed when false; only the look.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    // True between a touch that began on the widget and its end while the finger is over it.
    bool isHighlighted() const { return highlighted_; }
    // Whether the widget currently follows a touch that began on it.
    bool isTouchActive() const { return touchActive_; }
    // Where (design space) the touch the widget took last began, last moved and ended; each is set
    // before the call-back hears of that phase. A touch ended without a point of its own (a holding
    // scroll view took it over) ends where it was last seen.
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // Whether the point (design space) falls on the widget and inside every clipping ancestor.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Ends the touch the widget follows as Cancelled (a holding scroll view started scrolling).
    void cancelTouch();

    // Widgets that hide what lies outside their own rectangle (a clipping scroll view).
    virtual bool isClippingChildren() const { return false; }

    void describe(NodeFields& out) const override;

protected:
    Widget();

    // Called on every touch phase of a descendant widget (the sender), before the sender acts on it.
    virtual void interceptTouchEvent(TouchEventType, Widget* sender, Touch* touch);

    // What the widget itself does with a touch it claimed.
    virtual void onPressStateChanged() {}
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void emit(TouchEventType type);
    void propagate(TouchEventType type, Touch* touch);
    // Enabled, touch-enabled and visible on screen, under enabled widgets only.
    bool acceptsTouches() const;
    void setHighlighted(bool h);

private:
    RefPtr<TouchListenerOneByOne> listener_;
    TouchCallback callback_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchActive_ = false;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

}  // namespace engine
