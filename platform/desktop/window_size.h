#pragma once

namespace desktop {

// A window's size in screen coordinates.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// The part of a display that windows may use (without panels and docks), in screen coordinates.
struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// What a window manager adds around a window: the title bar above, the frame on the other sides.
struct Decorations {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Allowed for decorations before the window manager has said what it adds.
inline constexpr Decorations kUsualDecorations{40, 4, 4, 4};

// The window for a picture of the wanted size: that size when it fits the display with its
// decorations, otherwise the largest one of the same shape that does.
WindowSize fitWindow(WindowSize wanted, const DisplayArea& display, const Decorations& decorations);

}  // namespace desktop
