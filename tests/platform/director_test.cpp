/*
 * Drives the director through replace, push, pop, replace-all and end on simulated time, and
 * checks both the live scene stack and the "scene" records in the trace. Tests begin with the
 * fixture's running scene, and h.wait and h.frames move the clock, so a fade or a queued switch
 * makes progress only when the test steps it. Scenes that are inspected after leaving the stack
 * are held in a RefPtr.
 */
#include <vector>

#include "engine_fixture.h"

namespace {

using namespace engine;

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ReplaceWithAFadeDestroysTheOldSceneWhenTheFadeEnds) {
    // Keeps the outgoing scene alive past the switch, so its emptied child list can still be read
    // at the end.
    RefPtr<Scene> old(scene);
    auto* old_sprite = addSprite();
    old_sprite->runAction(MoveBy::create(10, {100, 0}));
    Layer* newLayer = nullptr;
    RefPtr<Scene> next(makeScene(&newLayer));  // held: nothing else keeps it until the switch
    auto* mover = addSprite("Box.png", newLayer);
    mover->runAction(MoveBy::create(10, {100, 0}));
    // The fade is asked for 0.1 s in and lasts 1 s, so the waits of 0.1, 0.5 and 0.5 land at its
    // start, middle and end.
    layer->scheduleOnce([&](float) { director()->replaceScene(next.get(), Transition::fadeTiledUp(1)); }, 0.1f, "go");
    h.wait(0.1);
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_TRUE(director()->isTransitionRunning());
    const float oldX = old_sprite->getPositionX();
    h.wait(0.5);
    // The incoming scene advances from the start of the transition; the outgoing one stands still.
    EXPECT_EQ(old_sprite->getPositionX(), oldX);
    // The mover covers 100 points in 10 s, so half a second gives about 5. Had it waited for the
    // fade to end it would still be at 0.
    EXPECT_GT(mover->getPositionX(), 4);
    h.wait(0.5);
    EXPECT_FALSE(director()->isTransitionRunning());
    EXPECT_TRUE(old->getChildren().empty());  // cleaned up and emptied when the fade ended
    auto scenes = h.events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["op"], "replace");
    EXPECT_EQ(scenes[1]["transition"], "fade-tiled-up");
    EXPECT_EQ(scenes[1]["duration"], 1.0);
}

TEST_F(DirectorTest, NoTouchOrKeyArrivesWhileATransitionRuns) {
    Layer* nextLayer = nullptr;
    auto* next = makeScene(&nextLayer);
    int touches = 0, keys = 0;
    auto* touch = TouchListenerOneByOne::create();
    touch->onTouchBegan = [&](Touch*) {
        ++touches;
        return true;
    };
    events().addEventListenerWithSceneGraphPriority(touch, nextLayer);
    auto* key = KeyboardListener::create();
    key->onKeyReleased = [&](int) { ++keys; };
    events().addEventListenerWithSceneGraphPriority(key, nextLayer);
    director()->replaceScene(next, Transition::fade(0.5f));
    h.tap(100, 100);
    h.back();
    EXPECT_EQ(touches + keys, 0);
    // The wait matches the fade's 0.5 s. The same tap and key then arrive once each, which shows
    // that the listeners were in order and only the transition held input back.
    h.wait(0.5);
    h.tap(100, 100);
    h.back();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(DirectorTest, AZeroSecondFadeSwitchesAtOnce) {
    auto* next = makeScene();
    // No frame is stepped before the checks, so a fade of zero length has to be carried out inside
    // the call, yet the trace still names it "fade".
    director()->replaceScene(next, Transition::fade(0));
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_FALSE(director()->isTransitionRunning());
    EXPECT_EQ(h.events("scene").back()["transition"], "fade");
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAtOnceAndPopResumesItWhereItStood) {
    auto* s = addSprite();
    s->runAction(MoveBy::create(2, {120, 0}));
    h.wait(0.5);
    auto* sub = makeScene();
    director()->pushScene(sub, Transition::fadeTiledTopRight(0.5f));
    // Read right after the push, with no frame in between; 3 s later, well past the 0.5 s
    // transition, the value must be the same.
    const float x = s->getPositionX();
    h.wait(3);
    EXPECT_EQ(s->getPositionX(), x);
    EXPECT_EQ(director()->getSceneCount(), 2u);
    events().setEnabled(false);
    director()->popScene();
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_TRUE(events().isEnabled());  // a pop that uncovers a scene switches input on
    // The move is 120 points in 2 s and 0.5 s of it had been played, so the remaining 1.5 s end it
    // at 120. The time spent covered does not count.
    h.wait(1.5);
    EXPECT_FLOAT_EQ(s->getPositionX(), 120);
    EXPECT_EQ(h.events("scene").back()["op"], "pop");
    EXPECT_EQ(h.events("scene").back()["name"], "Layer");
}

TEST_F(DirectorTest, ReplacingTheWholeStackReleasesThePausedParent) {
    RefPtr<Scene> parent(scene);
    auto* sub = makeScene();
    director()->pushScene(sub);
    auto* fresh = makeScene();
    director()->replaceAllScenes(fresh, Transition::fade(1));
    h.wait(1);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_EQ(director()->getRunningScene(), fresh);
    EXPECT_EQ(parent->referenceCount(), 1);  // only this test still holds the old parent
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(DirectorTest, ASwitchAskedForInsideATouchHandlerWaitsForTheFramesSwitchPhase) {
    auto* next = makeScene();
    bool sceneAliveInHandler = false;
    auto* touch = TouchListenerOneByOne::create();
    touch->onTouchBegan = [&](Touch*) {
        // Asked for during touch dispatch, the switch is queued: the old scene is still the
        // running one here and after down() returns, and the next frame changes it.
        director()->replaceScene(next);
        sceneAliveInHandler = director()->getRunningScene() == scene;
        return true;
    };
    events().addEventListenerWithSceneGraphPriority(touch, layer);
    h.down(10, 10);
    EXPECT_TRUE(sceneAliveInHandler);
    EXPECT_EQ(director()->getRunningScene(), scene);
    h.frames(1);
    EXPECT_EQ(director()->getRunningScene(), next);
}

TEST_F(DirectorTest, CreatingASceneSwitchesInputOn) {
    events().setEnabled(false);
    makeScene();
    EXPECT_TRUE(events().isEnabled());
}

TEST_F(DirectorTest, EndStopsTheGame) {
    director()->end();
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(h.events("end").size(), 1u);
    h.wait(1);  // frames after the end do nothing
}

TEST_F(DirectorTest, DesignResolutionStretchesTheWindowOnEachAxis) {
    harness::Harness wide(windowOf(1080, 2340));
    auto* view = makeDesignView();
    EXPECT_EQ(view->getFrameSize(), (Size{1080, 2340}));
    Director& d = wide.engine().director();
    d.setOpenGLView(view);
    EXPECT_EQ(d.getWinSize(), (Size{640, 1136}));
    // Window pixels count y down from the top and design points count it up from the bottom. Pixel
    // x 540 of 1080 becomes 320 of 640, and pixel y 0, the top edge, becomes 1136.
    Vec2 gl = d.convertToGL({540, 0});
    EXPECT_FLOAT_EQ(gl.x, 320);
    EXPECT_FLOAT_EQ(gl.y, 1136);
    // The way back: the right edge 640 becomes pixel 1080, and design y 0, the bottom edge,
    // becomes pixel 2340.
    Vec2 ui = d.convertToUI({640, 0});
    EXPECT_FLOAT_EQ(ui.x, 1080);
    EXPECT_FLOAT_EQ(ui.y, 2340);
}

}  // namespace

namespace {

using namespace engine;

// A pushed scene's own pop and a replace of every scene asked for in one frame: the pop was meant for
// the stack that goes, so the new scene stays and the game goes on.
TEST_F(DirectorTest, APopQueuedBehindAReplaceOfEverySceneIsDropped) {
    Layer* pushedLayer = nullptr;
    director()->pushScene(makeScene(&pushedLayer));
    h.frames(1);
    Layer* nextLayer = nullptr;
    RefPtr<Scene> next(makeScene(&nextLayer));
    pushedLayer->scheduleOnce(
        [&](float) {
            director()->replaceAllScenes(next.get(), Transition::fade(1));
            // Carried out after the replace, this pop would take away the single new scene; the
            // scene count of 1 and the empty "end" list rule that out.
            director()->popScene();
        },
        0.1f, "both");
    h.wait(1.5);
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_TRUE(h.events("end").empty());
}

}  // namespace
