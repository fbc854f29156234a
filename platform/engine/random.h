#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness, seeded, so a headless run can be replayed.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}
    void seed(std::uint32_t s) { generator_.seed(s); }
    // A uniform integer in [low, high], both included.
    int uniformInt(int low, int high);
    // Stands in for the system's arc4random(): a uniform 32-bit value from the same generator.
    std::uint32_t next32();

private:
    std::mt19937 generator_;
};

// The engine's random helper: a uniform integer in [low, high].
int random_int(int low, int high);
// The system call the game also uses, drawn from the engine's generator.
std::uint32_t arc4random();

}  // namespace engine
