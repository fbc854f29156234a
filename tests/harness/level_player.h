#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "harness/harness.h"
#include "scenes/play_guide.h"
#include "services/hand_indication.h"

namespace harness {

// The fingers and the clock a level player works with: the test harness, or a runner script session
// that keeps every command as a script line.
class Player_Driver {
public:
    virtual ~Player_Driver() = default;
    virtual void down(engine::Vec2 p) = 0;
    virtual void move(engine::Vec2 p) = 0;
    virtual void up(engine::Vec2 p) = 0;
    virtual void frames(int n) = 0;
    virtual engine::Scene* runningScene() = 0;
    void tap(engine::Vec2 p) {
        down(p);
        frames(1);
        up(p);
    }
};

class Harness_Driver : public Player_Driver {
public:
    explicit Harness_Driver(Harness& h) : h_(h) {}
    void down(engine::Vec2 p) override { h_.down(p.x, p.y); }
    void move(engine::Vec2 p) override { h_.move(p.x, p.y); }
    void up(engine::Vec2 p) override { h_.up(p.x, p.y); }
    void frames(int n) override { h_.frames(n); }
    engine::Scene* runningScene() override { return h_.runningScene(); }

private:
    Harness& h_;
};

// Plays whatever activity runs the way a child who follows the hint hand does: it presses where the
// hand points, takes what it picked up to where the hand points next (or, once the hand has hidden,
// to where it went), and where a step needs many strokes it rubs over the spot the scene says still
// needs it. Sub-scenes pushed on the way are played
// the same way. Everything it does is a touch or a frame of the driver.
class Level_Player {
public:
    explicit Level_Player(Player_Driver& driver) : d_(driver) {}

    // The running scene's guide, once a scene that has one runs (null if none within `seconds`).
    Play_Guide* Attach(double seconds = 10);
    // Plays until the level-complete popup of the running scene has opened. On false, Stuck() says where.
    bool Play_To_The_End(double seconds = 600);
    // Plays until the running scene's step counter reaches `step`.
    bool Play_Until(int step, double seconds = 300);
    // Plays the current step (or the current sub-scene's) until the step counter moves on.
    bool Play_Step();

    // What the player saw last when it could not go on.
    const std::string& Stuck() const { return stuck_; }

    // The running scene's guide, or null (between scenes, or a scene without one).
    Play_Guide* Guide();
    // The gesture the running scene's hint hand shows, its points in design space.
    Hint_Gesture Hint();
    bool Wait_For(const std::function<bool()>& condition, double seconds);
    // Waits out what the child waits for before the next stroke counts (a bar filling).
    void Wait_Settled();
    // The finger moved along a straight line over `seconds`, without lifting.
    void Glide(engine::Vec2 from, engine::Vec2 to, double seconds);
    bool Level_Complete();

    Player_Driver& driver() { return d_; }

private:
    // Holding a tool: takes it where the scene or the hint says until the step moves on or it is let go.
    // `pick` is the hint it was picked up by.
    engine::Vec2 Carry(Play_Guide* guide, int step, engine::Vec2 finger, const Hint_Gesture& pick);
    bool Same_Step(Play_Guide* guide, int step);

    Player_Driver& d_;
    std::string stuck_;
};

}  // namespace harness
