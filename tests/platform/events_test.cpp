/*
 * Feeds taps, drags, keys and raw touch calls to the event dispatcher and checks which listeners
 * are called and in what order. Most listeners append "name:phase" strings to one shared log, so a
 * single vector comparison covers order, count and absence at once. Listeners are bound to nodes,
 * so the order of the nodes and the scene they belong to decide who is reached. Input comes
 * through the harness, or straight into the dispatcher where a test needs its own finger ids or a
 * point outside the window.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using namespace engine;

class EventsTest : public EngineTest {
protected:
    // A one-by-one listener on `node` that records its name for each call.
    TouchListenerOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = TouchListenerOneByOne::create();
        l->setSwallowTouches(swallow);
        // The closures outlive this call, so name and claim are copied into them, while log is
        // reached through this and stays the fixture's own.
        l->onTouchBegan = [=, this](Touch*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [=, this](Touch*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [=, this](Touch*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [=, this](Touch*) { log.push_back(name + ":cancelled"); };
        events().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    TouchListenerAllAtOnce* listenAll(Node* node, const std::string& name) {
        auto* l = TouchListenerAllAtOnce::create();
        l->onTouchesBegan = [=, this](const std::vector<Touch*>&) { log.push_back(name + ":began"); };
        l->onTouchesEnded = [=, this](const std::vector<Touch*>&) { log.push_back(name + ":ended"); };
        events().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    std::vector<std::string> log;
};

TEST_F(EventsTest, OneByOneListenersGoFrontToBackThenAllAtOnceOnes) {
    auto* back = addSprite();
    auto* front = addSprite();
    auto* top = addSprite();
    // The higher z order puts this node in front, yet its listener is called last in each phase
    // because it is an all-at-once one. The other two share the default z order, where the sprite
    // added later is in front.
    top->setLocalZOrder(3);
    listenAll(top, "overlay");
    listen(back, "back", true, false);
    listen(front, "front", true, false);
    h.tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "back:began", "overlay:began", "front:ended", "back:ended",
                                             "overlay:ended"}));
}

TEST_F(EventsTest, ASwallowingClaimStopsTheTouchForEveryoneBehind) {
    auto* scene_layer = addSprite();
    auto* button = addSprite();
    listenAll(scene_layer, "overlay");
    listen(scene_layer, "scene", true, false);
    // The button is added last and so lies in front. Its swallowing claim keeps the touch from the
    // scene listener and from the all-at-once one, through the moves and the end as well as the
    // start.
    listen(button, "button", true, true);
    h.drag(10, 10, 20, 20, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:moved", "button:moved", "button:moved",
                                             "button:ended"}));
}

TEST_F(EventsTest, OnlyListenersThatClaimedTheTouchGetItsMovesAndEnd) {
    auto* a = addSprite();
    // With a claim of false the listener hears the start and nothing more, although the drag goes
    // on to move and lift the finger.
    listen(a, "a", false, false);
    h.drag(10, 10, 20, 20, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
}

TEST_F(EventsTest, ASecondFingerWhileOneIsDownIsIgnored) {
    listen(layer, "layer", true, false);
    auto& d = events();
    d.touchBegan(1, {10, 10});
    // Finger 2 goes down, moves and lifts while finger 1 is held, so its three calls leave no
    // entry, and finger 1 still gets its end.
    d.touchBegan(2, {50, 50});
    d.touchMoved(2, {60, 60});
    d.touchEnded(2, {60, 60});
    d.touchEnded(1, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:ended"}));
}

TEST_F(EventsTest, SwitchedOffDispatcherDeliversNothing) {
    listen(layer, "layer", true, false);
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [&](int code) { log.push_back("key:" + std::to_string(code)); };
    events().addEventListenerWithSceneGraphPriority(keys, layer);
    events().setEnabled(false);
    h.tap(10, 10);
    h.back();
    EXPECT_TRUE(log.empty());
    // Input made while the dispatcher was off is lost, not kept for later: only the two new keys
    // appear, 6 from back() and 4 from key(4).
    events().setEnabled(true);
    h.back();
    h.key(4);
    EXPECT_EQ(log, (std::vector<std::string>{"key:6", "key:4"}));
}

TEST_F(EventsTest, ListenersOfAPushedOverSceneGetNothing) {
    listen(layer, "parent", true, false);
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [&](int) { log.push_back("parent:key"); };
    events().addEventListenerWithSceneGraphPriority(keys, layer);
    Layer* subLayer = nullptr;
    // The parent's listeners are neither removed nor disabled; being covered by the push is what
    // silences them.
    director()->pushScene(makeScene(&subLayer));
    listen(subLayer, "sub", true, false);
    h.tap(10, 10);
    h.back();
    EXPECT_EQ(log, (std::vector<std::string>{"sub:began", "sub:ended"}));
}

TEST_F(EventsTest, ADisabledListenerOrARemovedNodeGetsNothing) {
    auto* a = addSprite();
    auto* la = listen(a, "a", true, false);
    la->setEnabled(false);
    auto* b = addSprite();
    listen(b, "b", true, false);
    // The other way to fall silent: the listener of b stays enabled but its node leaves the layer,
    // while a keeps its node and has its listener switched off.
    layer->removeChild(b);
    h.tap(10, 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, TouchesArriveInDesignPointsWithTheirWindowPixels) {
    harness::Harness phone(windowOf(1080, 2340));
    phone.engine().director().setOpenGLView(makeDesignView());
    auto* s = Scene::create();
    auto* l = Layer::create();
    s->addChild(l);
    phone.engine().director().runWithScene(s);
    Vec2 got, inView;
    auto* listener = TouchListenerOneByOne::create();
    listener->onTouchBegan = [&](Touch* t) {
        got = t->getLocation();
        inView = t->getLocationInView();
        return true;
    };
    phone.engine().events().addEventListenerWithSceneGraphPriority(listener, l);
    // The harness takes design points. (320, 1136) is the middle of the top edge, which in a
    // window of 1080 x 2340 is pixel (540, 0).
    phone.tap(320, 1136);
    EXPECT_NEAR(got.x, 320, 1e-3);
    EXPECT_NEAR(got.y, 1136, 1e-3);
    EXPECT_NEAR(inView.x, 540, 1e-3);
    EXPECT_NEAR(inView.y, 0, 1e-3);
}

TEST_F(EventsTest, ATouchOutsideTheWindowIsLoggedAndDropped) {
    listen(layer, "layer", true, false);
    events().touchBegan(1, {-5, 10});
    events().touchEnded(1, {-5, 10});
    EXPECT_TRUE(log.empty());
    ASSERT_FALSE(h.logLines().empty());
    EXPECT_NE(h.logLines().back().find("outside the window"), std::string::npos);
    h.tap(10, 10);  // the next finger is handled normally
    // One began and one ended entry: the dropped touch did not leave the dispatcher waiting for a
    // finger to lift.
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
