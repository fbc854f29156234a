#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "monkey_reach.h"

// A child at the screen: a seeded stream of taps, drags, long presses, back and other keys, biased
// toward what the running scene shows, mixed with reward callbacks, changing Java answers and trips
// to the background. It heads for every level of the level table in turn (by its thumbnail on the
// level screen, or by the overlay's previous-level control for a level the screen does not show),
// and at a level's start it often plays the level through, or a few of its steps, the way the level
// player follows the hint hand, before it goes wild. Every command it runs is a line of the runner's
// script format, so a failing run replays with `scripts/headless`.
struct Monkey_Options {
    std::uint32_t seed = 1;
    double simulatedSeconds = 60;
    // The script so far is written here as it grows, so it survives a crash of the whole process.
    std::filesystem::path scriptFile;
    // The level it heads for first; 0: one that follows from the seed, so that a set of seeds heads
    // for every level of the table.
    int firstLevel = 0;
    // How often a level's start is played through by the hints; the level headed for is played
    // through at its first visit more often still.
    double playThroughShare = 0.35;
};

struct Monkey_Result {
    bool ok = true;
    std::string failure;   // what went wrong, when not ok
    std::string script;    // the commands of the run that failed (or of the last run)
    double simulated = 0;  // simulated seconds played, over every launch
    int launches = 0;      // the game is launched again after it ends (YES on the title screen)
    int firstLevel = 0;    // the level it headed for first
    Monkey_Reach reach;    // what it reached, over every launch
};

Monkey_Result Run_Monkey(const Monkey_Options& options);
