/*
 * Tests a 4 by 4 grid of points in each pixel against fixed ellipses, then averages the colour of
 * those inside the disk and uses their share as alpha. The shapes live in a 64-unit square, so one
 * drawing serves every positive size.
 */
#include "desktop/window_icon.h"

#include <cmath>
#include <cstdint>

namespace desktop {

namespace {

struct Ellipse {
    float x, y, rx, ry;  // in a 64-unit square
    bool contains(float px, float py) const {
        const float dx = (px - x) / rx, dy = (py - y) / ry;
        return dx * dx + dy * dy <= 1;
    }
};

constexpr Ellipse kDisk{32, 32, 31, 31};
constexpr Ellipse kPad{32, 41, 14, 12};
constexpr Ellipse kToes[] = {{15, 27, 6, 7.5f}, {25, 16, 6, 7.5f}, {39, 16, 6, 7.5f}, {49, 27, 6, 7.5f}};

bool onPaw(float x, float y) {
    if (kPad.contains(x, y)) return true;
    for (const Ellipse& toe : kToes)
        if (toe.contains(x, y)) return true;
    return false;
}

}  // namespace

Image pawIcon(int size) {
    Image icon;
    icon.width = icon.height = size;
    icon.pixels.assign(static_cast<size_t>(size) * size, 0);
    constexpr int kSamples = 4;  // per side of a pixel, for smooth edges
    // Units per pixel: a size of 32 gives 2, so pixel 0 is sampled at 0.25, 0.75, 1.25 and 1.75.
    const float unit = 64.0f / static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (static_cast<float>(px) + (sx + 0.5f) / kSamples) * unit;
                    const float y = (static_cast<float>(py) + (sy + 0.5f) / kSamples) * unit;
                    if (!kDisk.contains(x, y)) continue;
                    const bool paw = onPaw(x, y);
                    r += paw ? 122 : 255;
                    g += paw ? 74 : 233;
                    b += paw ? 34 : 184;
                    a += 255;
                }
            }
            // The pixel stays fully transparent, and the division by coverage below never sees
            // zero.
            if (a == 0) continue;
            // Dividing by covered samples only keeps edge colours undarkened: 4 cream samples of
            // 16 give 255, 233, 184 with alpha 64.
            const float coverage = a / 255;  // samples inside the disk
            auto channel = [&](float sum) { return static_cast<std::uint32_t>(std::lround(sum / coverage)); };
            const auto alpha = static_cast<std::uint32_t>(std::lround(a / (kSamples * kSamples)));
            icon.pixels[static_cast<size_t>(py) * size + px] =
                channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | alpha;
        }
    }
    return icon;
}

}  // namespace desktop
