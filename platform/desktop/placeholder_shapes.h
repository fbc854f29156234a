#pragma once

#include <cstdint>

#include <SDL.h>

#include "desktop/placeholder.h"
#include "engine/geometry.h"

namespace desktop {

// The bright yellow, black-edged shapes that stand in for the hint's images.
inline constexpr SDL_Color kShapeFill{255, 221, 0, 255};
inline constexpr SDL_Color kShapeEdge{0, 0, 0, 255};

// Draws a shape over a node's content rectangle (node space), which `toPixels` maps into the
// renderer's target; the node's opacity fades all of it.
void drawPlaceholderShape(SDL_Renderer* renderer, PlaceholderShape shape, engine::Size content,
                          const engine::Affine& toPixels, std::uint8_t opacity);

}  // namespace desktop
