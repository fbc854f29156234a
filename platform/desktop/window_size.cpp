#include "desktop/window_size.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
// Below this the game cannot be played; a display this small gets a window that does not fit.
constexpr int kSmallestHeight = 240;
}  // namespace

WindowSize fitWindow(WindowSize wanted, const DisplayArea& display, const Decorations& decorations) {
    if (wanted.width <= 0 || wanted.height <= 0) return wanted;
    const int roomW = display.width - decorations.left - decorations.right;
    const int roomH = display.height - decorations.top - decorations.bottom;
    if (roomW <= 0 || roomH <= 0) return wanted;  // a display that reports nothing usable
    const double fits =
        std::min({1.0, static_cast<double>(roomW) / wanted.width, static_cast<double>(roomH) / wanted.height});
    const double scale = std::max(fits, std::min(1.0, static_cast<double>(kSmallestHeight) / wanted.height));
    // Whole pixels, never more than the room (the slack absorbs the division's rounding).
    return {std::max(1, static_cast<int>(std::floor(wanted.width * scale + 1e-6))),
            std::max(1, static_cast<int>(std::floor(wanted.height * scale + 1e-6)))};
}

}  // namespace desktop
