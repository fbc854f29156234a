#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"

class Setting_Panel;

// What a monkey run reached: how long each scene ran and how often it was entered, which levels of
// the level table were played (and which scenes ran inside each), and how often each popup, popup
// button and Java-side call a child can cause happened.
struct Monkey_Reach {
    struct Scene_Time {
        double seconds = 0;
        int visits = 0;
    };
    struct Level {
        std::vector<std::string> scenes;  // the level's scene and its sub-scenes, as first run
        int visits = 0;
        int playedThrough = 0;  // guided play that reached the level's end
        double seconds = 0;
    };

    std::map<std::string, Scene_Time> scenes;
    std::vector<Level> levels;  // by level number - 1, as many as the level table holds
    std::map<std::string, int> marks;
    double seconds = 0;

    // Every mark the report lists, reached or not, in the order it lists them.
    static const std::vector<std::string>& Mark_Names();
    // The levels the level table holds (1..Level_Count()).
    static int Level_Count();

    void Add(const Monkey_Reach& other);
    int Mark(const std::string& name) const;
    bool Level_Reached(int level) const {
        return level >= 1 && level <= static_cast<int>(levels.size()) && levels[level - 1].visits > 0;
    }
    // Lines of text for a person: scenes with their share of the time, levels, marks.
    std::string Report() const;
    // What a run should have reached and did not: each level of the level table, the shell's scenes,
    // and every scene that a scene which ran opens. Empty when all was reached.
    std::vector<std::string> Unreached() const;
};

// Watches a run command by command and tallies what it reached.
class Reach_Watch {
public:
    explicit Reach_Watch(Monkey_Reach& reach);

    // After each command: `scene` is the class that ran while it did, `seconds` how long it took.
    // Reads the trace events the command produced and the overlay of the scene now running.
    void After_Command(engine::Engine& engine, const std::string& scene, double seconds);
    // The monkey sent a reward callback of this kind.
    void Reward_Sent(const std::string& kind);
    void Played_Through(int level);
    // A new launch: nothing of the last one is still on screen.
    void Launch();

private:
    void Scene_Now(engine::Scene* scene, const std::string& name);
    void Overlay_Now(const Setting_Panel* overlay);
    void Count(const std::string& mark) { ++reach_.marks[mark]; }

    Monkey_Reach& reach_;
    std::string lastScene_;
    const engine::Scene* bottom_ = nullptr;  // the bottom of the scene stack, never dereferenced
    int bottomLevel_ = 0;                    // the level selected when it came
    std::string bottomName_;
    int level_ = 0;  // the level whose activity ran after the last command; 0: none
    const Setting_Panel* overlay_ = nullptr;
    std::vector<bool> overlayWas_;  // each overlay mark's state after the last command
};

// Whether the scene is an activity of a level (or a sub-scene of one), a scene the level table
// starts that is not built yet, or neither (the loading, title, puppy and level screens).
bool Is_Activity(const engine::Scene* scene);
// The first overlay in the scene, depth first (the title screen's, a level's, the page picker's).
const Setting_Panel* Find_Overlay(const engine::Node* node);
