#pragma once

#include "engine/geometry.h"

// Fits the fixed 640 x 1136 design space to a window of `device` pixels: writes Max_ScaleX/Y,
// New_Max_ScaleX/Y and the gap globals from the window's aspect ratio.
void Compute_Layout_Globals(engine::Size device);
