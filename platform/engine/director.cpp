/*
 * Runs the frame and owns the stack of scenes, whose last entry is the running one. Scene changes
 * become requests in a queue: outside a frame they apply at once, otherwise they wait for the
 * switch phase at the end of tick. apply changes the stack and hands the old scene to
 * startTransition, and finishTransition lets go of it when the time is up. While a transition is
 * active no further request is applied. Once ended_ is set, ticks and requests do nothing until
 * reopen.
 */
#include "engine/director.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/trace.h"

namespace engine {

const char* transitionName(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::None:
            return "none";
        case TransitionKind::Fade:
            return "fade";
        case TransitionKind::FadeTiledTopRight:
            return "fade-tiled-top-right";
        case TransitionKind::FadeTiledBottomLeft:
            return "fade-tiled-bottom-left";
        case TransitionKind::FadeTiledUp:
            return "fade-tiled-up";
        case TransitionKind::FadeTiledDown:
            return "fade-tiled-down";
    }
    // Reached only by a value outside the enumerators.
    return "none";
}

Director* Director::getInstance() { return &Engine::current().director(); }

Director::~Director() {
    pending_.clear();
    // A scene being replaced has already left the stack, so the loop below would not reach it.
    if (outgoing_) destroyScene(outgoing_.get());
    outgoing_ = nullptr;
    while (!stack_.empty()) {
        // The local reference keeps the scene alive after it leaves the stack, until destroyScene
        // is done with it.
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        destroyScene(top.get());
    }
}

Size Director::getWinSize() const {
    if (!view_) return Engine::current().config().frameSize;
    return view_->getDesignResolutionSize();
}

// Divides by the view scale and flips y, as view points count down from the top and design points
// up from the bottom. With a design height of 320 and a scale of 2, (100, 40) becomes (50, 300);
// convertToUI turns that back into (100, 40).
Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (!view_) return viewPoint;
    Size design = view_->getDesignResolutionSize();
    return {viewPoint.x / view_->getScaleX(), design.height - viewPoint.y / view_->getScaleY()};
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
    if (!view_) return glPoint;
    Size design = view_->getDesignResolutionSize();
    return {glPoint.x * view_->getScaleX(), (design.height - glPoint.y) * view_->getScaleY()};
}

void Director::tick(float dt) {
    if (ended_) return;
    Engine& engine = Engine::current();
    Scheduler& scheduler = engine.scheduler();
    // From here to the end of the switch phase, request only queues, so the running scene is not
    // swapped while actions, updates, timers or tasks are being run.
    inFrame_ = true;
    scheduler.beginFrame();
    engine.advanceClock(dt);
    scheduler.tickActions(dt);
    scheduler.tickUpdates(dt);
    scheduler.tickTimers(dt);
    scheduler.runTasks();

    // The switch phase: a running transition advances first, then waiting switches apply.
    if (transitionActive_) {
        // Advancing before the queue is read means a transition started below gets its first time
        // on the next tick, and one that finishes here lets a waiting switch start in this same
        // tick.
        transitionElapsed_ += dt;
        if (transitionElapsed_ >= transition_.duration) finishTransition();
    }
    while (!pending_.empty() && !transitionActive_ && !ended_) {
        // The request leaves the queue before it is applied, because apply may itself clear the
        // queue or erase from it.
        Request r = std::move(pending_.front());
        pending_.erase(pending_.begin());
        apply(r);
    }
    inFrame_ = false;
    // Drained last, so autoreleased objects made during the frame last through the switch phase.
    engine.autoreleasePool().drain();
}

void Director::request(Request r) {
    if (ended_) return;
    pending_.push_back(std::move(r));
    // Whatever stays queued here is taken up by the switch phase of a later or the current tick.
    if (inFrame_ || held_ > 0 || transitionActive_) return;
    while (!pending_.empty() && !transitionActive_ && !ended_) {
        Request next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        apply(next);
    }
}

void Director::runWithScene(Scene* scene) { request({Op::Run, scene, {}}); }
void Director::replaceScene(Scene* scene, Transition t) { request({Op::Replace, scene, t}); }
void Director::pushScene(Scene* scene, Transition t) { request({Op::Push, scene, t}); }
void Director::popScene() { request({Op::Pop, nullptr, {}}); }
void Director::replaceAllScenes(Scene* scene, Transition t) { request({Op::ReplaceAll, scene, t}); }
void Director::end() { request({Op::End, nullptr, {}}); }

// Makes an ended director usable again. Closing the scenes also clears requests left behind when
// the last pop ended the game, and the drain lets go of autoreleased objects now rather than at
// the end of the next tick.
void Director::reopen() {
    closeAllScenes();
    ended_ = false;
    animating_ = true;
    Engine::current().autoreleasePool().drain();
}

void Director::closeAllScenes() {
    pending_.clear();
    // Must come before the stack is emptied: a scene being replaced is held only as outgoing_,
    // while one that was pushed over is spared here and destroyed from the stack below.
    if (outgoing_) finishTransition();
    while (!stack_.empty()) {
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        destroyScene(top.get());
    }
}

// During a transition this is already the incoming scene, since apply changes the stack before the
// transition starts.
Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// 0.3 seconds into a transition of 1.2 gives 0.25. The result is capped at 1, and a duration of 0
// or less is answered before the division.
float Director::getTransitionProgress() const {
    if (!transitionActive_) return 0;
    if (transition_.duration <= 0) return 1;
    return static_cast<float>(std::min(1.0, transitionElapsed_ / transition_.duration));
}

void Director::destroyScene(Scene* scene) {
    // Holds the scene through its own teardown, in case cleanup drops the last other reference.
    RefPtr<Scene> keep(scene);
    scene->advancing_ = false;
    scene->cleanup();
    scene->removeAllChildren();
}

void Director::traceSwitch(const char* op, Scene* scene, Transition t) {
    if (!Engine::current().trace().active()) return;
    Engine::current().trace().emit("scene", {{"op", op},
                                             {"name", scene ? scene->layerClassName() : std::string()},
                                             {"transition", transitionName(t.kind)},
                                             {"duration", traceNumber(t.duration)}});
}

// destroyOutgoing is false for a push, whose old scene stays on the stack. With no transition kind
// the old scene is dealt with at once and nothing becomes active.
void Director::startTransition(Scene* outgoing, Transition t, bool destroyOutgoing) {
    if (t.kind == TransitionKind::None || !outgoing) {
        if (outgoing && destroyOutgoing) destroyScene(outgoing);
        return;
    }
    outgoing_ = outgoing;
    destroyOutgoing_ = destroyOutgoing;
    transition_ = t;
    transitionElapsed_ = 0;
    transitionActive_ = true;
    // Comes after the fields are set, since finishTransition reads them; a duration of 0 or less
    // thus never holds up the queue.
    if (t.duration <= 0) finishTransition();
}

void Director::finishTransition() {
    // The transition state is cleared before the scene is destroyed, so code run by its cleanup
    // already sees no transition active.
    transitionActive_ = false;
    RefPtr<Scene> out = std::move(outgoing_);
    outgoing_ = nullptr;
    if (out && destroyOutgoing_) destroyScene(out.get());
    transition_ = {};
}

void Director::apply(Request& r) {
    switch (r.op) {
        case Op::Run:
        case Op::Replace: {
            if (!r.scene) return;
            // Keeps the old scene alive between leaving the stack and being taken over by
            // startTransition. Only the top is replaced: A, B becomes A, C. Replacing the running
            // scene with itself does nothing.
            RefPtr<Scene> out = stack_.empty() ? nullptr : stack_.back();
            if (out == r.scene) return;
            if (!stack_.empty()) stack_.pop_back();
            if (out) out->advancing_ = false;
            stack_.push_back(r.scene);
            r.scene->advancing_ = true;
            traceSwitch(r.op == Op::Run && !out ? "run" : "replace", r.scene.get(), r.transition);
            startTransition(out.get(), r.transition, true);
            break;
        }
        case Op::Push: {
            if (!r.scene) return;
            // A plain pointer is enough, as the old scene stays on the stack.
            Scene* out = getRunningScene();
            if (out) out->advancing_ = false;  // paused at once; it resumes on the pop where it stood
            stack_.push_back(r.scene);
            r.scene->advancing_ = true;
            traceSwitch("push", r.scene.get(), r.transition);
            startTransition(out, r.transition, false);
            break;
        }
        case Op::Pop: {
            if (stack_.empty()) return;
            RefPtr<Scene> top = stack_.back();
            stack_.pop_back();
            destroyScene(top.get());
            // Popping the last scene ends the game. Requests still queued are not applied, because
            // the loops that call apply stop on ended_.
            if (stack_.empty()) {
                ended_ = true;
                Engine::current().trace().emit("end");
                return;
            }
            stack_.back()->advancing_ = true;
            // Events switched off under the popped scene must not stay off for the one that
            // resumes.
            Engine::current().events().setEnabled(true);
            traceSwitch("pop", stack_.back().get(), {});
            break;
        }
        case Op::ReplaceAll: {
            if (!r.scene) return;
            // A pop asked for in the same breath was meant for the stack that is going: it must not pop
            // the new scene (and, with it the only one, end the game).
            const auto pops = std::erase_if(pending_, [](const Request& q) { return q.op == Op::Pop; });
            if (pops > 0) log("director: a pop queued behind a replace of every scene is dropped");
            RefPtr<Scene> out = stack_.empty() ? nullptr : stack_.back();
            if (!stack_.empty()) stack_.pop_back();
            while (!stack_.empty()) {
                RefPtr<Scene> below = stack_.back();
                stack_.pop_back();
                // The new scene may already be in the stack and must survive. For A, B, C replaced
                // by D with a fade, B and then A are destroyed at once, and C when the fade ends.
                if (below != r.scene) destroyScene(below.get());
            }
            // Cleared before the new scene's flag is set: when both are the same scene, the other
            // order would leave it stopped.
            if (out) out->advancing_ = false;
            stack_.push_back(r.scene);
            r.scene->advancing_ = true;
            traceSwitch("replace", r.scene.get(), r.transition);
            // If the running scene is the one kept, passing null skips the transition and spares
            // it from being destroyed.
            startTransition(out == r.scene ? nullptr : out.get(), r.transition, true);
            break;
        }
        case Op::End: {
            closeAllScenes();
            ended_ = true;
            Engine::current().trace().emit("end");
            break;
        }
    }
}

}  // namespace engine
