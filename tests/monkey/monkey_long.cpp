// A longer monkey run to start by hand (not part of the test suite):
//   monkey-long [FIRST_SEED [LAST_SEED [MINUTES]]]
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "monkey.h"

int main(int argc, char** argv) {
    const unsigned first = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 100;
    const unsigned last = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : first + 9;
    const double minutes = argc > 3 ? std::strtod(argv[3], nullptr) : 30;
    int failures = 0;
    double total = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        Monkey_Options options;
        options.seed = seed;
        options.simulatedSeconds = minutes * 60;
        options.scriptFile = std::filesystem::temp_directory_path() /
                             ("puppy-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed) + ".script");
        Monkey_Result r = Run_Monkey(options);
        total += r.simulated;
        std::cout << "seed " << seed << ": " << (r.ok ? "ok" : "FAILED: " + r.failure) << ", " << r.simulated / 60
                  << " simulated minutes, " << r.launches << " launches, " << r.scenesSeen << " scenes ("
                  << r.sceneNames << ")\n";
        if (!r.ok) {
            ++failures;
            std::cout << "script kept in " << options.scriptFile << "\n";
        } else {
            std::filesystem::remove(options.scriptFile);
        }
    }
    std::cout << total / 3600 << " simulated hours, " << failures << " failed seeds\n";
    return failures == 0 ? 0 : 1;
}
