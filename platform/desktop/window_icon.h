#pragma once

#include "desktop/image.h"

namespace desktop {

// The window's icon: a brown paw print on a cream disk, drawn here since no icon file ships.
Image pawIcon(int size = 64);

}  // namespace desktop
