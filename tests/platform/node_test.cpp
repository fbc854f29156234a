/*
 * Checks the node tree: sizes and boxes, conversion between world and node space, drawing order,
 * lookup, visibility, and what happens to actions and timers when a node leaves its parent. The
 * tests build small trees under the fixture's layer and compare the results with numbers worked
 * out from anchor, position and scale. Where time matters, the harness advances the engine's clock
 * before the result is read.
 */
#include <functional>
#include <vector>
#include "engine_fixture.h"

namespace {

using namespace engine;

using NodeTest = EngineTest;

TEST_F(NodeTest, NewNodesHaveTagMinusOneAndSpritesTakeTheirImageSize) {
    auto* plain = Node::create();
    EXPECT_EQ(plain->getTag(), -1);
    auto* sprite = addSprite("Box.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    auto* empty = addSprite("");
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    empty->setTexture("Wide.png");
    EXPECT_EQ(empty->getContentSize(), (Size{200, 40}));
}

TEST_F(NodeTest, ImageLessSpriteBoxIsThePointAtItsPosition) {
    auto* s = addSprite("");
    s->setPosition(30, 40);
    s->setScale(3);
    EXPECT_EQ(s->getBoundingBox(), (Rect{30, 40, 0, 0}));
    // A box without width or height still contains its own origin, so the edges of a Rect count as
    // inside.
    EXPECT_TRUE(s->getBoundingBox().containsPoint({30, 40}));
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndClockwiseRotation) {
    auto* s = addSprite("Box.png");  // 100 x 50
    s->setPosition(200, 300);
    // With the anchor in the centre, the corner is half the size away from the position: 200 - 50
    // = 150 and 300 - 25 = 275.
    EXPECT_EQ(s->getBoundingBox(), (Rect{150, 275, 100, 50}));
    s->setScale(2, 0.5f);
    // The scaled size is 200 x 25, and the box still centres on the anchor: 200 - 100 = 100 and
    // 300 - 12.5 = 287.5.
    EXPECT_EQ(s->getBoundingBox(), (Rect{100, 287.5f, 200, 25}));
    s->setScale(1);
    s->setRotation(90);  // clockwise: the box stands upright
    Rect r = s->getBoundingBox();
    EXPECT_NEAR(r.origin.x, 175, 1e-3);
    EXPECT_NEAR(r.origin.y, 250, 1e-3);
    EXPECT_NEAR(r.size.width, 50, 1e-3);
    EXPECT_NEAR(r.size.height, 100, 1e-3);
    // Clockwise: the node's right edge turns to point down.
    Vec2 right = s->convertToWorldSpace({100, 25});
    // The middle of the right edge lies 50 to the right of the anchor. A clockwise quarter turn
    // puts it 50 below instead, at (200, 300 - 50).
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 250, 1e-3);
}

TEST_F(NodeTest, ChildPositionsAreInTheParentsLowerLeftSpace) {
    auto* parent = addSprite("Box.png");  // 100 x 50, anchor centre
    parent->setPosition(300, 500);
    auto* child = addSprite("", parent);
    child->setPosition(0, 0);
    // The child's (0, 0) is the parent's lower-left corner, not its anchor: 300 - 50 = 250 and 500
    // - 25 = 475.
    EXPECT_EQ(parent->convertToWorldSpace(child->getPosition()), (Vec2{250, 475}));
    EXPECT_EQ(parent->convertToNodeSpace({260, 480}), (Vec2{10, 5}));
    parent->setScale(2);
    // The upper-right corner is (50, 25) from the anchor, and scale 2 doubles that to (100, 50),
    // which gives (400, 550).
    EXPECT_EQ(parent->convertToWorldSpace({100, 50}), (Vec2{400, 550}));
}

TEST_F(NodeTest, PointsConvertedIntoAZeroScaledNodeLieInsideNothing) {
    auto* popup = addSprite("Box.png");
    popup->setPosition(320, 568);
    popup->setScale(0);
    // A zero scale has no inverse. The point is the popup's own position, which would map to (50,
    // 25) at scale 1, and a fallback to (0, 0) would also count as inside the box, so the
    // conversion has to give a point that lies outside.
    Vec2 p = popup->convertToNodeSpace({320, 568});
    EXPECT_FALSE((Rect{0, 0, 100, 50}).containsPoint(p));
    auto* child = addSprite("Wide.png", popup);
    EXPECT_FALSE(child->getBoundingBox().containsPoint(child->getParent()->convertToNodeSpace({320, 568})));
}

TEST_F(NodeTest, LayerScalesAboutItsAnchorWithoutMoving) {
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(0.912f);
    // The anchor is only the pivot of a layer's scaling and does not shift the layer, so a point
    // on the bottom edge stays put. The top comes down to 1136 * 0.912 = 1036.03.
    EXPECT_EQ(layer->convertToWorldSpace({320, 0}), (Vec2{320, 0}));
    EXPECT_NEAR(layer->convertToWorldSpace({0, 1136}).y, 1036.03, 0.01);
}

TEST_F(NodeTest, SiblingsDrawInZOrderThenInOrderAdded) {
    auto* a = addSprite();
    auto* b = addSprite();
    auto* c = addSprite();
    layer->removeChild(a);  // a is gone; re-adding puts it last among equals
    auto* d = Sprite::create("Box.png");
    layer->addChild(d, -1);
    // Setting the z-order a node already has still counts as a fresh placement behind its equals.
    // Here c was last already, so b stays ahead of it.
    c->setLocalZOrder(0);
    auto order = layer->sortedChildren();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], d);
    EXPECT_EQ(order[1], b);
    EXPECT_EQ(order[2], c);
}

// The drawing order a node knows without walking the scene: a tree with children below z-order 0,
// siblings of equal z and a reordered child, checked pair by pair against the order of a full walk.
TEST_F(NodeTest, EveryPairOfNodesKnowsWhichIsDrawnFirst) {
    auto* back = addSprite();
    auto* front = addSprite();
    auto* under = Sprite::create("Box.png");
    front->addChild(under, -2);
    auto* over = addSprite("Box.png", front);
    auto* deep = addSprite("Box.png", under);
    auto* top = Sprite::create("Box.png");
    layer->addChild(top, 5);
    back->setLocalZOrder(0);  // re-stamped: now after `front` among the z-0 siblings
    std::vector<const Node*> walk;
    // Relies on sortedChildren being in ascending z-order: children below 0 are drawn first, then
    // the node itself, then the rest. It is a std::function because the lambda has to call itself.
    std::function<void(const Node*)> draw = [&](const Node* n) {
        const auto children = n->sortedChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) draw(children[i]);
        walk.push_back(n);
        for (; i < children.size(); ++i) draw(children[i]);
    };
    draw(scene);
    // `deep` has z-order 0 and so follows its parent `under`, yet both come before `front`,
    // because the whole subtree of a child below 0 is drawn ahead of the parent.
    const std::vector<const Node*> expected{scene, layer, under, deep, front, over, back, top};
    ASSERT_EQ(walk, expected);
    for (size_t i = 0; i < walk.size(); ++i) {
        for (size_t j = 0; j < walk.size(); ++j) {
            // The relation is strict: for i equal to j a node is not drawn before itself.
            EXPECT_EQ(walk[i]->isDrawnBefore(walk[j]), i < j) << i << " " << j;
        }
    }
    EXPECT_EQ(deep->getScene(), scene);
    under->removeFromParent();
    // Only `under` was detached, but its child loses the scene with it, as the scene is found
    // through the ancestors.
    EXPECT_EQ(deep->getScene(), nullptr);
}

TEST_F(NodeTest, ChildByTagAndName) {
    auto* a = addSprite();
    a->setTag(7);
    a->setName("OPEN");
    layer->addChild(Sprite::create("Box.png"), 0, 7);  // a second 7 does not hide the first
    EXPECT_EQ(layer->getChildByTag(7), a);
    EXPECT_EQ(layer->getChildByName("OPEN"), a);
    EXPECT_EQ(layer->getChildByTag(99), nullptr);
}

TEST_F(NodeTest, RemovingWithCleanupStopsActionsAndTimersOfTheWholeSubtree) {
    auto* parent = addSprite();
    RefPtr<Sprite> child(addSprite("Box.png", parent));
    child->runAction(MoveBy::create(1, {100, 0}));
    int fired = 0;
    child->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
    // The two RefPtrs keep parent and child alive while they are outside the tree, so both can be
    // inspected and added again.
    RefPtr<Sprite> keepParent(parent);
    layer->removeChild(parent);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    // Back in the running scene, an action or timer that had survived the removal would show
    // within the 1 s wait: the timer is due after 0.1 s and the move would change x.
    layer->addChild(parent);
    h.wait(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(child->getPositionX(), 0);
}

TEST_F(NodeTest, MovingToAnotherParentKeepsTheNodeAndItsActionsAlive) {
    auto* tub = addSprite("Wide.png");
    auto* body = addSprite("Box.png");
    body->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    const int before = body->referenceCount();
    body->moveToParent(tub, 2);
    EXPECT_EQ(body->getParent(), tub);
    EXPECT_EQ(body->getNumberOfRunningActions(), 1);
    // The move must neither leak a reference nor drop one.
    EXPECT_EQ(body->referenceCount(), before);
    body->moveToParent(layer, 0);
    EXPECT_EQ(body->getNumberOfRunningActions(), 1);  // one loop, not two
    h.wait(0.5);
    EXPECT_NEAR(body->getRotation(), 180, 1);
}

TEST_F(NodeTest, VisibilityOnScreenNeedsEveryAncestorVisible) {
    auto* parent = addSprite();
    auto* child = addSprite("Box.png", parent);
    EXPECT_TRUE(child->isVisibleOnScreen());
    parent->setVisible(false);
    // isVisible reports only the node's own flag, which hiding the parent leaves untouched.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleOnScreen());
}

}  // namespace
