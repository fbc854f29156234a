#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// A child at the screen: a seeded stream of taps, drags, long presses, back and other keys, biased
// toward what the running scene shows (and along the hint hand, so it gets into the levels), mixed
// with reward callbacks, changing Java answers and trips to the background. Every command it runs
// is a line of the runner's script format, so a failing run replays with `scripts/headless`.
struct Monkey_Options {
    std::uint32_t seed = 1;
    double simulatedSeconds = 60;
    // The script so far is written here as it grows, so it survives a crash of the whole process.
    std::filesystem::path scriptFile;
};

struct Monkey_Result {
    bool ok = true;
    std::string failure;     // what went wrong, when not ok
    std::string script;      // the commands of the run that failed (or of the last run)
    double simulated = 0;    // simulated seconds played, over every launch
    int launches = 0;        // the game is launched again after it ends (YES on the title screen)
    int scenesSeen = 0;      // distinct scene classes that ran
    std::string sceneNames;  // their names, comma-separated
};

Monkey_Result Run_Monkey(const Monkey_Options& options);
