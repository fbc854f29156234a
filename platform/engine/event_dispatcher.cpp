#include "engine/event_dispatcher.h"

#include <algorithm>
#include <map>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {

namespace {

// Drawing order of the running scene: children below z 0, the node, then the rest.
void drawOrder(Node* node, std::map<const Node*, size_t>& order) {
    auto children = node->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) drawOrder(children[i], order);
}

// Holds scene switches while a handler runs, so it never destroys the scene it runs in.
// Objects a handler made and did not keep are freed once the event is handled.
struct SwitchHold {
    SwitchHold() { Director::getInstance()->holdSwitches(); }
    ~SwitchHold() {
        Director::getInstance()->releaseSwitches();
        Engine::current().autoreleasePool().drain();
    }
};

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    node->hadListeners_ = true;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    listener->node_ = nullptr;
    sweep();
}

void EventDispatcher::forgetNode(const Node* node) {
    if (!node->hadListeners_) return;
    for (auto& l : listeners_) {
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    }
    sweep();
}

void EventDispatcher::sweep() {
    if (dispatchDepth_ > 0) return;
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
}

size_t EventDispatcher::listenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                             [](const RefPtr<EventListener>& l) { return l->registered_; }));
}

bool EventDispatcher::delivering() const {
    Director* director = Director::getInstance();
    return enabled_ && !director->isTransitionRunning() && !director->hasEnded() && director->getRunningScene();
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(ListenerKind kind) const {
    std::vector<RefPtr<EventListener>> out;
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return out;
    std::map<const Node*, size_t> order;
    drawOrder(running, order);
    for (const auto& l : listeners_) {
        if (!l->registered_ || l->kind() != kind || !l->node_) continue;
        if (!order.count(l->node_)) continue;  // not in the running scene
        out.push_back(l);
    }
    std::stable_sort(out.begin(), out.end(), [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        size_t oa = order.at(a->node_), ob = order.at(b->node_);
        if (oa != ob) return oa > ob;  // front first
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
            if (viewPoint.x < 0 || viewPoint.y < 0 || viewPoint.x > frame.width || viewPoint.y > frame.height) {
                log("ignoring a touch outside the window at (%g, %g)", viewPoint.x, viewPoint.y);
                return;
            }
        }
        activeTouch_ = id;
        touch_.id_ = id;
        touch_.start_ = touch_.previous_ = touch_.location_ = director->convertToGL(viewPoint);
        touch_.inView_ = viewPoint;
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
        if (finishing) activeTouch_.reset();
        return;
    }

    SwitchHold hold;
    ++dispatchDepth_;
    Touch touch = touch_;
    bool swallowed = false;
    for (auto& base : orderedListeners(ListenerKind::TouchOneByOne)) {
        auto* l = static_cast<TouchListenerOneByOne*>(base.get());
        if (!l->registered_ || !l->enabled_ || !enabled_) continue;
        if (phase == Phase::Began) {
            bool claimed = l->onTouchBegan ? l->onTouchBegan(&touch) : false;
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
    --dispatchDepth_;
    if (finishing) activeTouch_.reset();
    sweep();
}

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
