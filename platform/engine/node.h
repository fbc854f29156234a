#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node_fields.h"
#include "engine/ref.h"

namespace engine {

class Action;
class EventListener;
class Scene;
struct SchedulerTimer;

// A node of the scene graph. Positions are in the parent's space, whose origin is the parent's
// content lower-left corner; scale and rotation pivot on the anchor; rotation is in degrees,
// clockwise. A parent owns its children.
class Node : public Ref {
public:
    static Node* create();

    // --- transform and look
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }

    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The uniform scale; meaningful when both axes agree.
    float getScale() const { return scaleX_; }

    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible and every ancestor visible.
    bool isVisibleOnScreen() const;

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- tree
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // Removing stops the actions and timers of the child and its descendants when `cleanup`.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeChildByTag(int tag, bool cleanup = true);
    // Moves this node under another parent, keeping it (and its actions) alive throughout.
    void moveToParent(Node* newParent, int zOrder);

    Node* getParent() const { return parent_; }
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return zOrder_; }
    // Children in drawing order: by z-order, and in the order they were added for equal z.
    std::vector<Node*> sortedChildren() const;

    // The scene this node belongs to, or null when it is not under a scene. Known without a walk: it
    // is kept up to date as nodes join and leave trees.
    Scene* getScene() const { return scene_; }
    // Whether this node is drawn before `other` (both in one tree): children below z-order 0 before
    // their parent, the parent, then the others, siblings by z-order and then in the order added.
    bool isDrawnBefore(const Node* other) const;

    // --- space conversions
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // A node (or ancestor) scaled to 0 has no inverse: the point lands far outside everything.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect getBoundingBox() const;

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // A node counts as running an action until the update in which its last action finishes.
    int getNumberOfRunningActions() const;

    // --- scheduling
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    using TimerCallback = std::function<void(float)>;
    // Runs `callback` once after `delay` seconds. A pending timer with the same key keeps its due time.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    // Runs `callback` every `interval` seconds (repeat = extra runs after the first; kRepeatForever).
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Pausing stops this node's actions, timers and update from advancing (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // In a scene that advances (the running scene, or the incoming one of a transition) and not paused.
    bool isAdvancing() const;

    // Stops actions, timers, the update and touch listeners of this node and its descendants.
    virtual void cleanup();

    // --- introspection for traces, dumps and the desktop renderer
    virtual const char* typeName() const { return "Node"; }
    // Adds kind-specific fields to a dump entry (image, text, percent ...).
    virtual void describe(NodeFields& out) const;

    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

protected:
    Node();
    ~Node() override;

    Vec2 anchor_{0, 0};
    Size contentSize_{0, 0};
    // Layers and scenes place their lower-left corner at their position; the anchor is then only
    // the pivot of scale and rotation.
    bool ignoreAnchorForPosition_ = false;

private:
    friend class Scheduler;
    friend class EventDispatcher;
    friend class Scene;
    void insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);
    void setSceneOfTree(Scene* scene);

    Vec2 position_{0, 0};
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    Color3B color_{};
    bool visible_ = true;
    bool paused_ = false;
    int tag_ = -1;
    std::string name_;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;  // order of addition among siblings, for stable z sorting

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // the root of the tree, when that is a scene
    std::vector<RefPtr<Node>> children_;

    // The node's running actions. The scheduler steps them; finished or stopped ones are only
    // marked while a step is under way and swept afterwards, so a call-back may stop them safely.
    struct ActionSlot {
        RefPtr<Action> action;
        std::uint64_t startFrame = 0;
        bool finished = false;
    };
    std::vector<ActionSlot> actions_;
    bool steppingActions_ = false;
    bool inActionList_ = false;
    bool updateScheduled_ = false;
    // Where the scheduler keeps this node, so that dropping it costs what the node has, not what the
    // scene has: its place in the list of nodes with actions and in the list of updates, its own
    // pending timers (linked through them) and its own touch and key listeners.
    size_t actionSlot_ = 0;
    size_t updateSlot_ = 0;
    SchedulerTimer* timers_ = nullptr;
    std::vector<EventListener*> listeners_;
    void sweepActions();
};

}  // namespace engine
