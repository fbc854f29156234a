#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace desktop {

// How an image without a file is drawn: a box of its catalog size in a colour taken from its name,
// labelled with a short word; the hint's pointing images get a shape of their own instead.

// The same name always gives the same colour, light enough to read dark text on.
engine::Color3B placeholderColour(const std::string& imageName);

// The word a box is labelled with: the file name without its folder, its extension or a short
// capitals prefix, underscores as spaces ("ui/BV_Bath_Tub_Up.png" is "Bath Tub Up").
std::string placeholderLabel(const std::string& imageName);

// Large boxes (a tub, a face, a background) are see-through, a faint fill inside a solid edge, so
// that what lies behind them stays in sight; smaller ones are solid, as the objects a child handles.
bool isSeeThroughPlaceholder(engine::Size catalogSize);
inline constexpr std::uint8_t kSeeThroughFillAlpha = 80;

// Shapes drawn, instead of a box, for images that must catch the eye; they are drawn above
// everything else in the scene.
enum class PlaceholderShape {
    Pointer,  // a pointing hand: an arrow whose tip is the anchor at 60 % across the top edge
    Arrow,    // an arrow standing on the middle of its bottom edge, its tip at the middle of the top
              // edge: turned half round, as the game shows it above a spot, it points down at the spot
    Ring,     // a circle marking a spot
};

}  // namespace desktop
