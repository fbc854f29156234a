/*
 * Keeps nodes with actions, nodes with per-frame updates and timers in flat lists, and walks each
 * list once per tick. A node stores its index or list head for these lists, so it can be taken out
 * without a search. Removal nulls or marks the entry, and the list is compacted after the walk.
 * Each walk fixes its count first and skips what carries the current frame's stamp, so work added
 * by a call-back waits. Tasks from other threads use a separate list under a mutex.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

void Scheduler::addActionNode(Node* node) {
    if (node->inActionList_) return;
    node->inActionList_ = true;
    node->actionSlot_ = actionNodes_.size();
    actionNodes_.push_back(node);
}

void Scheduler::compactActionNodes() {
    // Forget nodes that have nothing left to run.
    std::erase_if(actionNodes_, [](Node* n) {
        if (!n) return true;
        if (n->actions_.empty()) {
            n->inActionList_ = false;
            return true;
        }
        return false;
    });
    // Erasing shifts later nodes forward: in [A, null, C], C moves from slot 2 to slot 1. With a
    // stale slot, forgetNode would null another node's entry.
    for (size_t i = 0; i < actionNodes_.size(); ++i) actionNodes_[i]->actionSlot_ = i;
}

void Scheduler::tickActions(double dt) {
    tickingActions_ = true;
    const size_t count = actionNodes_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = actionNodes_[i];
        if (!node || !node->isAdvancing()) continue;
        RefPtr<Node> keep(node);  // a call-back may remove the node from its parent
        node->steppingActions_ = true;
        for (size_t j = 0; j < node->actions_.size(); ++j) {
            if (node->actions_[j].finished || node->actions_[j].startFrame == frame_) continue;
            // Holds the action through its step, in case a call-back drops the node's entry for
            // it.
            RefPtr<Action> action = node->actions_[j].action;
            action->step(dt);
            if (action->isDone() && !node->actions_[j].finished) {
                node->actions_[j].finished = true;
                action->stop();
            }
            if (!node->isAdvancing()) break;  // a call-back paused the node or took it out of the scene
        }
        node->steppingActions_ = false;
        node->sweepActions();
    }
    tickingActions_ = false;
    compactActionNodes();
}

void Scheduler::scheduleUpdate(Node* node) {
    if (node->updateScheduled_) return;
    node->updateScheduled_ = true;
    node->updateSlot_ = updates_.size();
    updates_.push_back({node, frame_});
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (!node->updateScheduled_) return;
    node->updateScheduled_ = false;
    // Only nulls the entry; erasing it here would shift later slots and upset a walk in progress.
    updates_[node->updateSlot_].node = nullptr;
}

void Scheduler::compactUpdates() {
    std::erase_if(updates_, [](const UpdateEntry& u) { return u.node == nullptr; });
    for (size_t i = 0; i < updates_.size(); ++i) updates_[i].node->updateSlot_ = i;
}

void Scheduler::tickUpdates(float dt) {
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = updates_[i].node;
        if (!node || updates_[i].createdFrame == frame_ || !node->isAdvancing()) continue;
        RefPtr<Node> keep(node);
        node->update(dt);
    }
    compactUpdates();
}

void Scheduler::scheduleTimer(Node* target, const std::string& key, std::function<void(float)> callback,
                              double interval, unsigned repeat, double delay) {
    if (isTimerScheduled(target, key)) return;  // the pending one keeps its due time
    auto timer = std::make_unique<Timer>(Timer{target, key, std::move(callback), interval < 0 ? 0 : interval,
                                               delay < 0 ? 0 : delay, repeat, 0, 0, frame_, false});
    // Linked at the front: a node's own timers are few and looked up by key.
    timer->nextOfNode = target->timers_;
    if (target->timers_) target->timers_->previousOfNode = timer.get();
    target->timers_ = timer.get();
    timers_.push_back(std::move(timer));
}

// A second call on the same timer does nothing. The object itself stays in timers_, so the
// reference held by tickTimers outlasts a cancel from inside the call-back.
void Scheduler::removeTimer(Timer& t) {
    if (t.removed) return;
    t.removed = true;
    if (t.previousOfNode) {
        t.previousOfNode->nextOfNode = t.nextOfNode;
    } else {
        t.target->timers_ = t.nextOfNode;
    }
    if (t.nextOfNode) t.nextOfNode->previousOfNode = t.previousOfNode;
    t.nextOfNode = t.previousOfNode = nullptr;
}

void Scheduler::unscheduleTimer(const Node* target, const std::string& key) {
    for (Timer* t = target->timers_; t; t = t->nextOfNode) {
        if (t->key == key) {
            removeTimer(*t);
            return;
        }
    }
}

void Scheduler::unscheduleAllTimers(const Node* target) {
    while (target->timers_) removeTimer(*target->timers_);
}

bool Scheduler::isTimerScheduled(const Node* target, const std::string& key) const {
    for (const Timer* t = target->timers_; t; t = t->nextOfNode) {
        if (t->key == key) return true;
    }
    return false;
}

void Scheduler::tickTimers(double dt) {
    tickingTimers_ = true;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // Refers to the heap object, not the vector element, so it stays valid when a call-back
        // appends to timers_.
        Timer& t = *timers_[i];
        if (t.removed || t.createdFrame == frame_ || !t.target->isAdvancing()) continue;
        t.elapsed += dt;
        const double due = t.runs == 0 ? t.delay : t.interval;
        if (t.elapsed < due) continue;
        // The overshoot is kept so that runs do not drift: with delay and interval 0.5 and dt
        // 0.375, the first run comes at 0.75 and leaves 0.25, the second at 0.625 and leaves
        // 0.125. A timer runs at most once per tick.
        t.elapsed -= due;
        ++t.runs;
        // This run is already counted, so repeat 0 ends after run 1 and repeat 2 after run 3.
        const bool last = t.repeat != Node::kRepeatForever && t.runs > t.repeat;
        // Removed before the call-back, which can then schedule the same key again; otherwise
        // scheduleTimer would find this one and return.
        if (last) removeTimer(t);
        // The call-back may schedule more timers, cancel this one or destroy its node: the timer itself
        // stays until the frame's timers have run.
        RefPtr<Node> keep(t.target);
        t.callback(static_cast<float>(due));
    }
    tickingTimers_ = false;
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->removed; });
}

// Removed timers still hold the node's pointer until the list is compacted, but tickTimers tests
// the removed flag before it touches the target.
void Scheduler::forgetNode(const Node* node) {
    if (node->inActionList_) actionNodes_[node->actionSlot_] = nullptr;
    if (node->updateScheduled_) updates_[node->updateSlot_].node = nullptr;
    unscheduleAllTimers(node);
}

void Scheduler::performInMainThread(std::function<void()> task) {
    std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

size_t Scheduler::pendingTaskCount() const {
    std::lock_guard lock(tasksMutex_);
    return tasks_.size();
}

// The batch is swapped out under the lock and run outside it, so a task can post another without
// deadlock; that one waits for the next call.
void Scheduler::runTasks() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(tasksMutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

}  // namespace engine
