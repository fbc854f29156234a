#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Node;

constexpr int kKeyBack = 6;

// One finger on the screen. Locations are in design points (origin bottom left); the location in
// view is in window pixels (origin top left).
class Touch {
public:
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getLocationInView() const { return inView_; }

private:
    friend class EventDispatcher;
    int id_ = 0;
    Vec2 location_, previous_, start_, inView_;
};

enum class ListenerKind { TouchOneByOne, TouchAllAtOnce, Keyboard };

class EventListener : public Ref {
public:
    virtual ListenerKind kind() const = 0;
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool registered_ = false;
    std::uint64_t order_ = 0;
};

// Gets each touch on its own. A listener that returns true from onTouchBegan claims the touch
// and then gets its moves and its end; with swallowing on, a claimed touch reaches no later
// listener.
class TouchListenerOneByOne : public EventListener {
public:
    static TouchListenerOneByOne* create() { return autoreleased(new TouchListenerOneByOne); }
    ListenerKind kind() const override { return ListenerKind::TouchOneByOne; }
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::set<int> claimed_;
};

// Gets every touch that no one-by-one listener swallowed.
class TouchListenerAllAtOnce : public EventListener {
public:
    static TouchListenerAllAtOnce* create() { return autoreleased(new TouchListenerAllAtOnce); }
    ListenerKind kind() const override { return ListenerKind::TouchAllAtOnce; }

    using Handler = std::function<void(const std::vector<Touch*>&)>;
    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;
};

class KeyboardListener : public EventListener {
public:
    static KeyboardListener* create() { return autoreleased(new KeyboardListener); }
    ListenerKind kind() const override { return ListenerKind::Keyboard; }

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;
};

// Delivers touches and keys to the listeners of nodes in the running scene, front to back in
// drawing order: one-by-one listeners first, then all-at-once ones. Nothing is delivered while
// the dispatcher is switched off or a scene transition runs. One finger at a time: a second
// finger while one is down is ignored.
class EventDispatcher {
public:
    // Registers `listener` for `node` with the node's scene-graph priority.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    // Drops every listener of the node (the node is cleaned up or destroyed).
    void forgetNode(const Node* node);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // --- input from the platform, in window pixels
    void touchBegan(int id, Vec2 viewPoint);
    void touchMoved(int id, Vec2 viewPoint);
    void touchEnded(int id, Vec2 viewPoint);
    void touchCancelled(int id, Vec2 viewPoint);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);

    bool isTouchDown() const { return activeTouch_.has_value(); }
    size_t listenerCount() const;

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatchTouch(Phase phase, int id, Vec2 viewPoint);
    void dispatchKey(bool released, int keyCode);
    bool delivering() const;
    // Listeners of nodes in the running scene, front to back.
    std::vector<RefPtr<EventListener>> orderedListeners(ListenerKind kind) const;
    void sweep();

    bool enabled_ = true;
    std::vector<RefPtr<EventListener>> listeners_;
    size_t unregistered_ = 0;  // listeners still in the list that no longer count
    std::uint64_t nextOrder_ = 0;
    int dispatchDepth_ = 0;
    std::optional<int> activeTouch_;
    Touch touch_;
};

}  // namespace engine
