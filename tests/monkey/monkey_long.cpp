// A longer monkey run to start by hand (not part of the test suite):
//   monkey-long FIRST_SEED [LAST_SEED [MINUTES]]
#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "monkey.h"

namespace {

// Returns 2 so that a caller can tell a bad command line from a run with failed seeds, which ends
// with 1.
int usage() {
    std::cerr << "usage: monkey-long FIRST_SEED [LAST_SEED [MINUTES]]\n"
                 "  plays the seeds FIRST_SEED to LAST_SEED (default FIRST_SEED + 9), MINUTES simulated minutes\n"
                 "  each (default 30), and keeps the script of any failing seed for scripts/headless\n";
    return 2;
}

// Takes plain decimal from 0 to 4294967295 and leaves out untouched on failure. The first-digit
// check rejects an empty argument and the spaces and signs strtoull would accept; a number too big
// for strtoull comes back as its maximum, so the range check catches it.
bool parseSeed(const char* text, unsigned& out) {
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (*text < '0' || *text > '9' || *end != '\0' || n > 0xFFFFFFFFull) return false;
    out = static_cast<unsigned>(n);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned first = 0, last = 0;
    if (argc < 2 || argc > 4 || !parseSeed(argv[1], first)) return usage();
    // Clamped so the default range can't wrap: 5 gives 5 to 14, while 0xFFFFFFFA gives just the
    // six seeds up to 0xFFFFFFFF.
    last = first <= 0xFFFFFFFFu - 9 ? first + 9 : 0xFFFFFFFFu;
    if (argc > 2 && (!parseSeed(argv[2], last) || last < first)) return usage();
    double minutes = 30;
    if (argc > 3) {
        char* end = nullptr;
        minutes = std::strtod(argv[3], &end);
        // An empty argument parses as 0 and is refused by the last test; "inf" and "nan" are
        // refused by isfinite.
        if (*end != '\0' || !std::isfinite(minutes) || minutes <= 0) return usage();
    }
    int failures = 0;
    double total = 0;
    Monkey_Reach all;
    // The counter is 64 bits wide because a 32-bit one would wrap to 0 after 0xFFFFFFFF and never
    // end the loop.
    for (unsigned long long next = first; next <= last; ++next) {
        const auto seed = static_cast<unsigned>(next);
        Monkey_Options options;
        options.seed = seed;
        options.simulatedSeconds = minutes * 60;
        // The process id keeps runs going on at the same time with equal seeds from writing to one
        // file.
        options.scriptFile = std::filesystem::temp_directory_path() /
                             ("puppy-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed) + ".script");
        Monkey_Result r = Run_Monkey(options);
        total += r.simulated;
        all.Add(r.reach);
        std::cout << "seed " << seed << ": " << (r.ok ? "ok" : "FAILED: " + r.failure) << ", " << r.simulated / 60
                  << " simulated minutes, " << r.launches << " launches, " << r.reach.scenes.size()
                  << " scenes, headed first for level " << r.firstLevel << std::endl;
        if (!r.ok) {
            ++failures;
            std::cout << "script kept in " << options.scriptFile << "\n";
        } else {
            std::filesystem::remove(options.scriptFile);
        }
    }
    std::cout << all.Report();
    for (const auto& what : all.Unreached()) std::cout << "not reached: " << what << "\n";
    std::cout << total / 3600 << " simulated hours, " << failures << " failed seeds\n";
    return failures == 0 ? 0 : 1;
}
