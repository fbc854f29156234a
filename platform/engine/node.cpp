/*
 * Keeps the tree of nodes: parents own their children through counted references, while parent_
 * and scene_ are plain back pointers that attaching and detaching must update. Draw order comes
 * from the z-order and then the arrival number, and coordinates are converted by multiplying
 * transforms up the parent chain. Actions sit in slots on the node itself, whereas timers and
 * updates are handed to the engine's scheduler. cleanup ends all of these for a whole subtree, and
 * a removal without it leaves them in place.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace engine {

namespace {
// Numbers are never reused, so two siblings cannot tie on arrival.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Node* Node::create() { return autoreleased(new Node()); }

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // A child held by another reference outlives this node and must not keep a pointer to it.
    for (auto& child : children_) child->parent_ = nullptr;
    children_.clear();
    // Nodes may be destroyed after the engine is gone, when there is nothing left to unregister
    // from.
    if (Engine* e = Engine::currentOrNull()) {
        e->scheduler().forgetNode(this);
        e->events().forgetNode(this);
    }
}

// Walks the ancestors only: a node outside any scene can still count as visible.
bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// Keeps the z-order the child already has.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    insertChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    child->tag_ = tag;
    insertChild(child, zOrder);
}

void Node::insertChild(Node* child, int zOrder) {
    if (child == this || child->parent_) {
        // A node has one parent; adding it twice would leave two owners of one position.
        assert(!"node already has a parent");
        return;
    }
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // A fresh number puts the child in front of siblings with the same z-order, however long ago
    // it was created.
    child->arrival_ = nextArrival();
    children_.emplace_back(child);
    if (child->scene_ != scene_) child->setSceneOfTree(scene_);
}

void Node::setSceneOfTree(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->setSceneOfTree(scene);
}

void Node::detachChild(size_t index, bool cleanup) {
    // The list may hold the last reference, so this one keeps the child alive until the function
    // is done.
    RefPtr<Node> keep = children_[index];
    // Runs while the child still has its parent and scene.
    if (cleanup) keep->cleanup();
    keep->parent_ = nullptr;
    if (keep->scene_) keep->setSceneOfTree(nullptr);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Looks at direct children only; any other node is left alone.
void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Takes the last child first, so no erase has to shift the others.
void Node::removeAllChildren() {
    while (!children_.empty()) detachChild(children_.size() - 1, true);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::moveToParent(Node* newParent, int zOrder) {
    // Under the same parent only the order changes, with no detaching; a null parent changes
    // nothing.
    if (!newParent || newParent == parent_) {
        if (newParent) setLocalZOrder(zOrder);
        return;
    }
    // Removal drops the old parent's reference, which may be the only one.
    RefPtr<Node> keep(this);
    // Without cleanup, running actions and timers survive the move.
    removeFromParentAndCleanup(false);
    newParent->addChild(this, zOrder);
}

// With duplicate tags the child added first wins, whatever the draw order.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// Even an unchanged z-order moves the node in front of its equals, because the arrival number is
// renewed.
void Node::setLocalZOrder(int z) {
    zOrder_ = z;
    arrival_ = nextArrival();
}

// Sorts a copy; children_ itself stays in the order of adding, which the lookups by tag and name
// go by. The pointers are not owning.
std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](const Node* a, const Node* b) {
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->arrival_ < b->arrival_;
    });
    return out;
}

// Lifts the deeper node to the other's depth, then both together until they are siblings, and
// compares those. With depths 4 and 2, the first loop climbs two steps.
bool Node::isDrawnBefore(const Node* other) const {
    if (this == other) return false;
    auto depth = [](const Node* n) {
        int d = 0;
        for (; n->parent_; n = n->parent_) ++d;
        return d;
    };
    const Node* a = this;
    const Node* b = other;
    const Node* belowA = nullptr;  // the child of the common ancestor on each side's way up
    const Node* belowB = nullptr;
    int da = depth(a), db = depth(b);
    for (; da > db; --da) a = (belowA = a)->parent_;
    for (; db > da; --db) b = (belowB = b)->parent_;
    if (a == b) {
        // One is an ancestor of the other: a child below z-order 0 is drawn before its ancestors.
        if (a == this) return belowB->zOrder_ >= 0;
        return belowA->zOrder_ < 0;
    }
    // Nodes of separate trees stop at their roots, whose parents are both null, and the roots are
    // compared.
    while (a->parent_ != b->parent_) {
        a = a->parent_;
        b = b->parent_;
    }
    if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
    return a->arrival_ < b->arrival_;
}

// A 100 x 50 node at (200, 100), anchor (0.5, 0.5), scale 2, no rotation: anchorPx is (50, 25),
// shifted is (-100, -50), so the node's origin lands at (100, 50) and its anchor stays at (200,
// 100).
Affine Node::nodeToParentTransform() const {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Clockwise rotation in a y-up space, applied after the scale, both about the anchor.
    Affine rs{c * scaleX_, -s * scaleX_, s * scaleY_, c * scaleY_, 0, 0};
    // When the anchor is ignored, the position names the unscaled lower-left corner, but rotation
    // and scale still turn about the anchor.
    Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchorPx : position_;
    Vec2 shifted = rs.apply(Vec2{-anchorPx.x, -anchorPx.y});
    rs.tx = pivot.x + shifted.x;
    rs.ty = pivot.y + shifted.y;
    return rs;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // The parent goes on the left, so a point passes through the child's transform first. Nothing
    // is cached; every call walks to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    Affine inverse;
    if (!nodeToWorldTransform().invert(inverse)) {
        // Nothing is inside a node that is scaled to nothing.
        const float far = std::numeric_limits<float>::max();
        return {far, far};
    }
    return inverse.apply(worldPoint);
}

// Measures from the anchor instead of the lower-left corner: (0, 0) gives the anchor's place in
// the world.
Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + Vec2{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - Vec2{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

// The box is in the parent's space and covers this node's own content, not its children.
Rect Node::getBoundingBox() const {
    return transformRect(Rect{0, 0, contentSize_.width, contentSize_.height}, nodeToParentTransform());
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Scheduler& scheduler = Engine::current().scheduler();
    action->startWithTarget(this);
    // The slot owns the action and notes the frame it was started in.
    actions_.push_back(ActionSlot{RefPtr<Action>(action), scheduler.frame(), false});
    scheduler.addActionNode(this);
    return action;
}

// During stepping, finished slots are only marked; erasing them would shift the slots that follow.
void Node::sweepActions() {
    if (steppingActions_) return;
    std::erase_if(actions_, [](const ActionSlot& s) { return s.finished; });
}

void Node::stopAllActions() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].finished) continue;
        // Marked before stop(), so a nested stop call passes over this slot. The slot is reached
        // by index because the list may grow meanwhile.
        actions_[i].finished = true;
        // Holds the action through stop(), even if its slot goes away.
        RefPtr<Action> a = actions_[i].action;
        a->stop();
    }
    sweepActions();
}

// Stops one slot at most; an action that is not running here is ignored.
void Node::stopAction(Action* action) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action.get() == action && !actions_[i].finished) {
            actions_[i].finished = true;
            RefPtr<Action> a = actions_[i].action;
            a->stop();
            break;
        }
    }
    sweepActions();
}

// Ends the first running action with the tag; stopAllActionsByTag ends every one.
void Node::stopActionByTag(int tag) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action->getTag() == tag && !actions_[i].finished) {
            stopAction(actions_[i].action.get());
            return;
        }
    }
}

void Node::stopAllActionsByTag(int tag) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action->getTag() == tag && !actions_[i].finished) {
            actions_[i].finished = true;
            RefPtr<Action> a = actions_[i].action;
            a->stop();
        }
    }
    sweepActions();
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& slot : actions_) {
        // A stopped action may still wait in its slot for the sweep, so it must be skipped here.
        if (!slot.finished && slot.action->getTag() == tag) return slot.action.get();
    }
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const ActionSlot& s) { return !s.finished; }));
}

// --- scheduling

void Node::scheduleUpdate() { Engine::current().scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() {
    // cleanup comes through here and may run with no engine, unlike scheduleUpdate, which needs
    // one.
    if (Engine* e = Engine::currentOrNull()) e->scheduler().unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0: a single call after the delay.
    Engine::current().scheduler().scheduleTimer(this, key, std::move(callback), 0, 0, delay);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    // The interval doubles as the delay, so the first call is not immediate.
    Engine::current().scheduler().scheduleTimer(this, key, std::move(callback), interval, kRepeatForever, interval);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    Engine::current().scheduler().scheduleTimer(this, key, std::move(callback), interval, repeat, delay);
}

void Node::unschedule(const std::string& key) { Engine::current().scheduler().unscheduleTimer(this, key); }

void Node::unscheduleAllCallbacks() {
    if (Engine* e = Engine::currentOrNull()) e->scheduler().unscheduleAllTimers(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Engine::current().scheduler().isTimerScheduled(this, key);
}

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// A node outside a scene does not advance. Only its own pause flag and the scene count, so pausing
// a parent does not pause its children.
bool Node::isAdvancing() const { return !paused_ && scene_ && scene_->isAdvancing(); }

// Stops activity in the whole subtree but leaves the tree itself linked.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    if (Engine* e = Engine::currentOrNull()) e->events().forgetNode(this);
    for (auto& child : children_) {
        // Keeps the child alive while its own cleanup runs.
        RefPtr<Node> keep = child;
        keep->cleanup();
    }
}

void Node::describe(NodeFields&) const {}

}  // namespace engine
