/*
 * Both free functions draw from the current engine's one generator, so an extra call anywhere
 * shifts what later callers get.
 */
#include "engine/random.h"

#include <utility>

#include "engine/engine.h"

namespace engine {

int Random::uniformInt(int low, int high) {
    // The distribution requires low <= high.
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(generator_);
}

std::uint32_t Random::next32() { return static_cast<std::uint32_t>(generator_()); }

int random_int(int low, int high) { return Engine::current().random().uniformInt(low, high); }
std::uint32_t arc4random() { return Engine::current().random().next32(); }

}  // namespace engine
