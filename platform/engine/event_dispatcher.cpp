/*
 * Turns window touches and key codes into calls on the listeners of the running scene's nodes.
 * Registering links a listener to one node and adds it to the dispatcher's list; removing it only
 * marks the entry, and sweep() drops marked entries later. Each event first updates the active
 * touch, if it is one, then checks delivering(), and finally walks a sorted copy of the matching
 * listeners. Handlers may therefore add, remove or disable listeners while an event is under way.
 */
#include "engine/event_dispatcher.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {

namespace {

// Holds scene switches while a handler runs, so it never destroys the scene it runs in.
// Objects a handler made and did not keep are freed once the event is handled.
struct SwitchHold {
    SwitchHold() { Director::getInstance()->holdSwitches(); }
    ~SwitchHold() {
        // Runs as the dispatch function returns, after its last handler and its sweep.
        Director::getInstance()->releaseSwitches();
        Engine::current().autoreleasePool().drain();
    }
};

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener serves one node at a time: adding it again while it is registered does nothing,
    // even for another node.
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    node->listeners_.push_back(listener);
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    if (Node* node = listener->node_) std::erase(node->listeners_, listener);
    listener->registered_ = false;
    listener->node_ = nullptr;
    ++unregistered_;
    sweep();
}

void EventDispatcher::forgetNode(const Node* node) {
    if (node->listeners_.empty()) return;
    for (EventListener* l : node->listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
        ++unregistered_;
    }
    const_cast<Node*>(node)->listeners_.clear();
    sweep();
}

// With 10 entries, 4 marked ones are left in place (8 < 10) and the fifth triggers the compaction.
// During a dispatch nothing is erased; the outermost dispatch sweeps when it ends.
void EventDispatcher::sweep() {
    // Dropping a node's listeners costs what the node has: the list is compacted only once the
    // unregistered ones are as many as the rest.
    if (dispatchDepth_ > 0 || unregistered_ * 2 < listeners_.size()) return;
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
    unregistered_ = 0;
}

size_t EventDispatcher::listenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                             [](const RefPtr<EventListener>& l) { return l->registered_; }));
}

bool EventDispatcher::delivering() const {
    Director* director = Director::getInstance();
    return enabled_ && !director->isTransitionRunning() && !director->hasEnded() && director->getRunningScene();
}

// The result is a snapshot, so a listener added by a handler joins only lists built later. A
// one-by-one handler can thus add an all-at-once listener that still gets the same touch.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(ListenerKind kind) const {
    std::vector<RefPtr<EventListener>> out;
    const Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return out;
    for (const auto& l : listeners_) {
        if (l->registered_ && l->kind() == kind && l->node_ && l->node_->getScene() == running) out.push_back(l);
    }
    // Front to back: the node drawn last first; a node's own listeners in the order they were added.
    std::sort(out.begin(), out.end(), [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        // The arguments are swapped on purpose: a goes first when b's node is drawn before a's.
        if (a->node_ != b->node_) return b->node_->isDrawnBefore(a->node_);
        return a->order_ < b->order_;
    });
    return out;
}

void EventDispatcher::touchBegan(int id, Vec2 p) { dispatchTouch(Phase::Began, id, p); }
void EventDispatcher::touchMoved(int id, Vec2 p) { dispatchTouch(Phase::Moved, id, p); }
void EventDispatcher::touchEnded(int id, Vec2 p) { dispatchTouch(Phase::Ended, id, p); }
void EventDispatcher::touchCancelled(int id, Vec2 p) { dispatchTouch(Phase::Cancelled, id, p); }
void EventDispatcher::keyPressed(int keyCode) { dispatchKey(false, keyCode); }
void EventDispatcher::keyReleased(int keyCode) { dispatchKey(true, keyCode); }

void EventDispatcher::dispatchTouch(Phase phase, int id, Vec2 viewPoint) {
    Director* director = Director::getInstance();
    if (phase == Phase::Began) {
        if (activeTouch_) return;  // one finger at a time
        if (const View* view = director->getOpenGLView()) {
            Size frame = view->getFrameSize();
            // The far edges count as inside: in a window 640 wide, x = 640 passes and 641 does
            // not. Only the start is checked, so a drag may leave the window.
            if (viewPoint.x < 0 || viewPoint.y < 0 || viewPoint.x > frame.width || viewPoint.y > frame.height) {
                log("ignoring a touch outside the window at (%g, %g)", viewPoint.x, viewPoint.y);
                return;
            }
        }
        // Recorded even if nothing can be delivered now. Should delivery resume before the finger
        // lifts, all-at-once listeners get its moves, but one-by-one listeners have no claim on
        // it.
        activeTouch_ = id;
        touch_.id_ = id;
        touch_.start_ = touch_.previous_ = touch_.location_ = director->convertToGL(viewPoint);
        touch_.inView_ = viewPoint;
        // An end that was not delivered leaves its claim behind. Without this, a listener could
        // get the moves of a new touch with the same id that it had declined.
        for (auto& l : listeners_) {
            if (l->kind() == ListenerKind::TouchOneByOne)
                static_cast<TouchListenerOneByOne*>(l.get())->claimed_.erase(id);
        }
    } else {
        if (!activeTouch_ || *activeTouch_ != id) return;
        touch_.previous_ = touch_.location_;
        touch_.location_ = director->convertToGL(viewPoint);
        touch_.inView_ = viewPoint;
    }
    const bool finishing = phase == Phase::Ended || phase == Phase::Cancelled;
    if (!delivering()) {
        // The finger is freed even when its end reaches nobody; otherwise every later touch would
        // be refused.
        if (finishing) activeTouch_.reset();
        return;
    }

    SwitchHold hold;
    ++dispatchDepth_;
    // Handlers get a pointer to this local copy, which is valid only during the call.
    Touch touch = touch_;
    bool swallowed = false;
    for (auto& base : orderedListeners(ListenerKind::TouchOneByOne)) {
        auto* l = static_cast<TouchListenerOneByOne*>(base.get());
        // Checked again for each listener, because an earlier handler may have removed or disabled
        // it, or switched the dispatcher off.
        if (!l->registered_ || !l->enabled_ || !enabled_) continue;
        if (phase == Phase::Began) {
            bool claimed = l->onTouchBegan ? l->onTouchBegan(&touch) : false;
            // A listener that removed itself in its own handler gets no claim, whatever it
            // returned.
            if (claimed && l->registered_) {
                l->claimed_.insert(id);
                if (l->swallow_) swallowed = true;
            }
        } else {
            if (!l->claimed_.count(id)) continue;
            if (phase == Phase::Moved && l->onTouchMoved) l->onTouchMoved(&touch);
            if (phase == Phase::Ended && l->onTouchEnded) l->onTouchEnded(&touch);
            if (phase == Phase::Cancelled && l->onTouchCancelled) l->onTouchCancelled(&touch);
            if (finishing) l->claimed_.erase(id);
            // A claiming listener that swallows also stops moves and ends, even if it has no
            // handler set for that phase.
            if (l->swallow_) swallowed = true;
        }
        if (swallowed) break;
    }
    if (!swallowed) {
        std::vector<Touch*> touches{&touch};
        for (auto& base : orderedListeners(ListenerKind::TouchAllAtOnce)) {
            auto* l = static_cast<TouchListenerAllAtOnce*>(base.get());
            if (!l->registered_ || !l->enabled_ || !enabled_) continue;
            const TouchListenerAllAtOnce::Handler* h = nullptr;
            switch (phase) {
                case Phase::Began:
                    h = &l->onTouchesBegan;
                    break;
                case Phase::Moved:
                    h = &l->onTouchesMoved;
                    break;
                case Phase::Ended:
                    h = &l->onTouchesEnded;
                    break;
                case Phase::Cancelled:
                    h = &l->onTouchesCancelled;
                    break;
            }
            if (*h) (*h)(touches);
        }
    }
    // Lowered before sweep(), which does nothing while the depth is above 0. The touch is released
    // only after the handlers, so isTouchDown() is still true inside an end handler.
    --dispatchDepth_;
    if (finishing) activeTouch_.reset();
    sweep();
}

// Keys have no claims or swallowing, and presses are not remembered: a release can arrive without
// its press if that came during a transition.
void EventDispatcher::dispatchKey(bool released, int keyCode) {
    if (!delivering()) return;
    SwitchHold hold;
    ++dispatchDepth_;
    for (auto& base : orderedListeners(ListenerKind::Keyboard)) {
        auto* l = static_cast<KeyboardListener*>(base.get());
        if (!l->registered_ || !l->enabled_ || !enabled_) continue;
        if (released && l->onKeyReleased) l->onKeyReleased(keyCode);
        if (!released && l->onKeyPressed) l->onKeyPressed(keyCode);
    }
    --dispatchDepth_;
    sweep();
}

}  // namespace engine
