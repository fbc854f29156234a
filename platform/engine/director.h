#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/transition.h"
#include "engine/view.h"

namespace engine {

// The length of one frame at 60 frames a second: the float nearest 1/60 (0.016666668).
inline constexpr float kFrameTime = 1.0f / 60.0f;

// Owns the scene stack and runs frames. A switch asked for outside a frame happens at once;
// one asked for during a frame happens in that frame's switch phase, after the timers and tasks.
class Director {
public:
    static Director* getInstance();

    // --- window
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(View* view) { view_ = view; }
    // The design size (640 x 1136 once the game sets it; the frame size before).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // From window pixels (origin top left) to design points (origin bottom left), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // --- frame loop
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame: actions, per-frame updates, timers, tasks, the pending scene switch.
    void tick(float dt);

    // --- scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene, Transition transition = {});
    void pushScene(Scene* scene, Transition transition = {});
    void popScene();
    // Replaces every scene of the stack by one.
    void replaceAllScenes(Scene* scene, Transition transition = {});
    void end();
    // The app closes while its process lives on, to be launched again: every scene goes (without
    // an "end"), the frame loop runs, and the next runWithScene starts afresh. The window stays.
    // Not during a frame.
    void reopen();

    // The scene that runs or is coming in; null before the first scene.
    Scene* getRunningScene() const;
    size_t getSceneCount() const { return stack_.size(); }
    const std::vector<RefPtr<Scene>>& getSceneStack() const { return stack_; }
    bool isTransitionRunning() const { return outgoing_ || transitionActive_; }
    // The scene going out during a transition (drawn under the incoming one), else null.
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    // Fraction of the running transition done, 0..1.
    float getTransitionProgress() const;
    const Transition& getTransition() const { return transition_; }
    bool hasEnded() const { return ended_; }

    // While held (input is being delivered), switches wait for the frame's switch phase, so a
    // handler never destroys the scene it runs in.
    void holdSwitches() { ++held_; }
    void releaseSwitches() { --held_; }

    ~Director();

private:
    enum class Op { Run, Replace, Push, Pop, ReplaceAll, End };
    struct Request {
        Op op;
        RefPtr<Scene> scene;
        Transition transition;
    };
    void request(Request r);
    void apply(Request& r);
    void closeAllScenes();
    void startTransition(Scene* outgoing, Transition t, bool destroyOutgoing);
    void finishTransition();
    void traceSwitch(const char* op, Scene* scene, Transition t);
    static void destroyScene(Scene* scene);

    RefPtr<View> view_;
    bool displayStats_ = true;
    double animationInterval_ = kFrameTime;
    bool animating_ = true;
    bool inFrame_ = false;
    int held_ = 0;
    bool ended_ = false;

    std::vector<RefPtr<Scene>> stack_;
    std::vector<Request> pending_;

    RefPtr<Scene> outgoing_;
    bool destroyOutgoing_ = false;
    bool transitionActive_ = false;
    Transition transition_;
    double transitionElapsed_ = 0;
};

}  // namespace engine
