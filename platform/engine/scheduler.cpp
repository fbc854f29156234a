#include "engine/scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

void Scheduler::addActionNode(Node* node) {
    if (node->inActionList_) return;
    node->inActionList_ = true;
    actionNodes_.push_back(node);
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
    // Forget nodes that have nothing left to run.
    std::erase_if(actionNodes_, [](Node* n) {
        if (!n) return true;
        if (n->actions_.empty()) {
            n->inActionList_ = false;
            return true;
        }
        return false;
    });
}

void Scheduler::scheduleUpdate(Node* node) {
    if (node->updateScheduled_) return;
    node->updateScheduled_ = true;
    updates_.push_back({node, frame_});
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (!node->updateScheduled_) return;
    node->updateScheduled_ = false;
    for (auto& u : updates_) {
        if (u.node == node) u.node = nullptr;
    }
}

void Scheduler::tickUpdates(float dt) {
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = updates_[i].node;
        if (!node || updates_[i].createdFrame == frame_ || !node->isAdvancing()) continue;
        RefPtr<Node> keep(node);
        node->update(dt);
    }
    std::erase_if(updates_, [](const UpdateEntry& u) { return u.node == nullptr; });
}

void Scheduler::scheduleTimer(Node* target, const std::string& key, std::function<void(float)> callback,
                              double interval, unsigned repeat, double delay) {
    if (isTimerScheduled(target, key)) return;  // the pending one keeps its due time
    target->hadTimers_ = true;
    timers_.push_back(Timer{target, key, std::move(callback), interval < 0 ? 0 : interval, delay < 0 ? 0 : delay,
                            repeat, 0, 0, frame_, false});
}

void Scheduler::unscheduleTimer(const Node* target, const std::string& key) {
    for (auto& t : timers_) {
        if (!t.removed && t.target == target && t.key == key) t.removed = true;
    }
}

void Scheduler::unscheduleAllTimers(const Node* target) {
    for (auto& t : timers_) {
        if (t.target == target) t.removed = true;
    }
}

bool Scheduler::isTimerScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.removed && t.target == target && t.key == key; });
}

void Scheduler::tickTimers(double dt) {
    tickingTimers_ = true;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        if (t.removed || t.createdFrame == frame_ || !t.target->isAdvancing()) continue;
        t.elapsed += dt;
        const double due = t.runs == 0 ? t.delay : t.interval;
        if (t.elapsed < due) continue;
        t.elapsed -= due;
        ++t.runs;
        const bool last = t.repeat != Node::kRepeatForever && t.runs > t.repeat;
        if (last) t.removed = true;
        // The call-back may schedule more timers (reallocating the list) or cancel this one.
        std::function<void(float)> callback = t.callback;
        RefPtr<Node> keep(t.target);
        callback(static_cast<float>(due));
    }
    tickingTimers_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

void Scheduler::forgetNode(const Node* node) {
    // Most nodes never ran an action, an update or a timer: nothing to search then.
    if (node->inActionList_) {
        auto it = std::find(actionNodes_.rbegin(), actionNodes_.rend(), node);
        if (it != actionNodes_.rend()) {
            if (tickingActions_)
                *it = nullptr;
            else
                actionNodes_.erase(std::next(it).base());
        }
    }
    if (node->updateScheduled_) {
        for (auto& u : updates_) {
            if (u.node == node) u.node = nullptr;
        }
    }
    if (node->hadTimers_) {
        for (auto& t : timers_) {
            if (t.target == node) t.removed = true;
        }
        if (!tickingTimers_) std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    }
}

void Scheduler::performInMainThread(std::function<void()> task) {
    std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

size_t Scheduler::pendingTaskCount() const {
    std::lock_guard lock(tasksMutex_);
    return tasks_.size();
}

void Scheduler::runTasks() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(tasksMutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

}  // namespace engine
