#pragma once

#include <string>

#include "engine/geometry.h"

namespace desktop {

// The colour of the placeholder box drawn for an image without a file: the same name always
// gives the same colour, light enough to read dark text on.
engine::Color3B placeholderColour(const std::string& imageName);

}  // namespace desktop
