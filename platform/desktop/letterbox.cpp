/*
 * Scales a frame to the largest centred rectangle a window can hold and maps window points through
 * that rectangle. fit builds the value the other methods read; when a size is not positive the box
 * stays 0 by 0, covers is then false and the two conversions return their point unchanged.
 */
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Letterbox Letterbox::fit(engine::Size frame, int windowWidth, int windowHeight) {
    Letterbox box;
    box.frame = frame;
    if (frame.width <= 0 || frame.height <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
    // The tighter axis decides: a 480x320 frame in a 1000x600 window gets min(2.08, 1.875), so the
    // picture is 900x600 at x 50, y 0.
    const float scale =
        std::min(static_cast<float>(windowWidth) / frame.width, static_cast<float>(windowHeight) / frame.height);
    // Rounding could reach 0 for a very thin frame; at least 1 keeps toFrame able to divide.
    box.width = std::clamp(static_cast<int>(std::lround(frame.width * scale)), 1, windowWidth);
    box.height = std::clamp(static_cast<int>(std::lround(frame.height * scale)), 1, windowHeight);
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

bool Letterbox::covers(engine::Vec2 p) const {
    return p.x >= static_cast<float>(x) && p.x < static_cast<float>(x + width) && p.y >= static_cast<float>(y) &&
           p.y < static_cast<float>(y + height);
}

engine::Vec2 Letterbox::toFrame(engine::Vec2 p) const {
    if (width <= 0 || height <= 0) return p;
    return {(p.x - static_cast<float>(x)) * frame.width / static_cast<float>(width),
            (p.y - static_cast<float>(y)) * frame.height / static_cast<float>(height)};
}

engine::Vec2 Letterbox::clampToPicture(engine::Vec2 p) const {
    if (width <= 0 || height <= 0) return p;
    // The last pixel's far edge is outside the picture; its near edge plus a little stays in.
    return {std::clamp(p.x, static_cast<float>(x), static_cast<float>(x + width) - 0.01f),
            std::clamp(p.y, static_cast<float>(y), static_cast<float>(y + height) - 0.01f)};
}

}  // namespace desktop
