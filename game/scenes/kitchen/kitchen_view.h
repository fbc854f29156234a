#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/node.h"
#include "scenes/activity_frame.h"

// What the kitchen's scenes share on the frame: held things at their own size, the tap sound of the
// kitchen, half-second fly-backs and hints after a release, no bar unless a scene opens one, and the
// hint hand turned over at half size. A sub-scene waits a second for its entry and starts its steps
// itself.
class Kitchen_View : public Activity_Frame {
protected:
    explicit Kitchen_View(bool subScene);

    // Whether the touch lies on `node`'s box, taken in the node's parent's space.
    bool Touched(const engine::Node* node) const;
    // The hints, shown at once and until hidden: a drag from `from` to `to`, or taps on `at`.
    void Hint_Drag(engine::Vec2 from, engine::Vec2 to, int angle = -180);
    void Hint_Tap(engine::Vec2 at);
    // Where the finger takes the held tool so that the centre of its box lands on `target` (in this
    // layer), in design space: for whoever plays by the hints, where the hint itself falls short.
    std::optional<engine::Vec2> Aim_Tool_Centre(engine::Vec2 target) const;
};
