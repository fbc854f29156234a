/*
 * Turns the window's aspect ratio into global scales and gaps.
 */
#include "app/layout_globals.h"

#include "services/game_state.h"

void Compute_Layout_Globals(engine::Size device) {
    // Above 1 the window is taller than 640:1136.
    const float r = (device.height * 640) / (device.width * 1136);
    if (r > 1) {
        Max_ScaleY = 1 / r;
        New_Max_ScaleX = 1;
    } else {
        New_Max_ScaleX = r;
    }
    New_Max_ScaleY = Max_ScaleY;
    Max_ScaleX = 1;
    // A 640 x 1280 window gives r = 1.127 and a gap of 72, half its 144 extra units.
    New_Max_Gap_HEIGHT = (1 / New_Max_ScaleY - 1) * 1136 * 0.5f;
    Max_Gap_WIDTH = 0;
    Max_Gap_HEIGHT = 0;
    New_Max_Gap_WIDTH = 0;
}
