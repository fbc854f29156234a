#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Node;

// A pending timer. The scheduler owns it; the node it belongs to links its own timers through it.
struct SchedulerTimer {
    Node* target;
    std::string key;
    std::function<void(float)> callback;
    double interval;
    double delay;
    unsigned repeat;
    unsigned runs = 0;
    double elapsed = 0;
    std::uint64_t createdFrame;
    bool removed = false;
    SchedulerTimer* nextOfNode = nullptr;
    SchedulerTimer* previousOfNode = nullptr;
};

// Runs the time-driven work of one frame, in this order: actions, per-frame updates, timers
// (due ones in the order they were scheduled), then tasks handed over from other threads.
// Work added during a frame first advances in the next frame, so an action or timer of length d
// run at any moment of frame k completes in frame k + ceil(d / dt).
class Scheduler {
public:
    // Starts a new frame; its number stamps everything added during it.
    void beginFrame() { ++frame_; }
    std::uint64_t frame() const { return frame_; }

    void tickActions(double dt);
    void tickUpdates(float dt);
    void tickTimers(double dt);
    void runTasks();

    // --- used by Node
    void addActionNode(Node* node);
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    // repeat = runs after the first (0 for a one-shot, Node::kRepeatForever); `delay` is the time to
    // the first run, `interval` the time between later runs.
    void scheduleTimer(Node* target, const std::string& key, std::function<void(float)> callback, double interval,
                       unsigned repeat, double delay);
    void unscheduleTimer(const Node* target, const std::string& key);
    void unscheduleAllTimers(const Node* target);
    bool isTimerScheduled(const Node* target, const std::string& key) const;
    // The node is being destroyed: drop every reference to it.
    void forgetNode(const Node* node);

    // Safe from any thread while the scheduler lives: `task` runs on the main thread in the next
    // frame's task phase. Code that may outlive the engine uses Engine::postToMainThread.
    void performInMainThread(std::function<void()> task);
    size_t pendingTaskCount() const;

private:
    using Timer = SchedulerTimer;
    struct UpdateEntry {
        Node* node;
        std::uint64_t createdFrame;
    };

    std::uint64_t frame_ = 0;
    std::vector<Node*> actionNodes_;
    std::vector<UpdateEntry> updates_;
    // Marks a timer removed and takes it off its node's list; the list of all timers drops it when
    // the frame's timers have run.
    void removeTimer(Timer& timer);
    void compactActionNodes();
    void compactUpdates();

    std::vector<std::unique_ptr<Timer>> timers_;
    bool tickingTimers_ = false;
    bool tickingActions_ = false;

    mutable std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
