#pragma once

#include <optional>

#include "engine/geometry.h"

class Hand_Indication;
class Setting_Panel;

// What an activity scene tells whoever plays it the way a child follows the hint hand: the level
// player of the tests and the monkey read it; the game itself never does. Points are in design space.
class Play_Guide {
public:
    virtual ~Play_Guide() = default;

    virtual Hand_Indication* Guide_Hint() const = 0;
    virtual Setting_Panel* Guide_Overlay() const = 0;
    // Grows each time the child gets one step further; unchanged while a step is being played.
    virtual int Guide_Step() const = 0;
    // Whether the finger holds a tool (or the puppy, or the shower) just now.
    virtual bool Guide_Holding() const = 0;
    // Something the child waits for before the next stroke counts (a bar still filling).
    virtual bool Guide_Settling() const = 0;
    // Where the finger should go next when the hint hand alone does not say: while it holds a tool, the
    // next spot that tool still has to treat; while it holds nothing, the next thing to press (a tap,
    // or the start of a drag where the press picks something up, as a tool an arrow points at). None:
    // follow the hint.
    virtual std::optional<engine::Vec2> Guide_Aim() const = 0;
};
