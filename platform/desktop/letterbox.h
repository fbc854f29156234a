#pragma once

#include "engine/geometry.h"

namespace desktop {

// Where the game's picture lies in a window of another shape: as large as fits, centred, with
// black bars beside or above it, so the game keeps its shape however the window is sized. Points
// in the window map back to the frame the game sees.
struct Letterbox {
    // The frame (the screen size the game was started with), in pixels.
    engine::Size frame;
    // The picture's rectangle in the window's pixels.
    int x = 0, y = 0, width = 0, height = 0;

    static Letterbox fit(engine::Size frame, int windowWidth, int windowHeight);

    // Whether a window point lies on the picture, not on a bar.
    bool covers(engine::Vec2 window) const;
    // A window point as a frame point; points on a bar land beyond the frame's edge.
    engine::Vec2 toFrame(engine::Vec2 window) const;
    // The nearest point of the picture, for a finger that slides onto a bar.
    engine::Vec2 clampToPicture(engine::Vec2 window) const;
};

}  // namespace desktop
