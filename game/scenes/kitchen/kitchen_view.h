#pragma once

#include <optional>
#include <string>
#include <vector>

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

    // A mixer the child switches on and, once it has run 5 s, off again: its switch and light show
    // it, it shakes while it runs, and what is in its jug blends into one mixture.
    struct Mixer_Parts {
        engine::Node* mixer = nullptr;
        // Tag -1 before the mixer runs, 1 while it runs, 2 once it is off.
        engine::Sprite* button = nullptr;
        engine::Sprite* light = nullptr;
        engine::Sprite* mixing = nullptr;
        // The images are the prefix's: "<prefix>Mixer_On.png", "<prefix>Mixer_OffLight.png",
        // "<prefix>Mixer_Jug_Mixing_Anim_<n>.png".
        std::string prefix;
        // It shakes to (low, high) and (high, low) in turn and comes to rest at `high`.
        float low = 1, high = 1;
        // The mixing cycles through this many frames; the one after them is the finished mixture.
        int frames = 1;
        // What fades out as the mixture forms.
        std::vector<engine::Node*> blending;
        engine::Vec2 hint, praise;
        // How far the finished mixture moves as the mixer stops.
        engine::Vec2 settle{0, 0};
        // The hum's id, while it runs.
        unsigned* hum = nullptr;
    };
    Step Mixer_On_Step(const Mixer_Parts& parts);
    Step Mixer_Off_Step(const Mixer_Parts& parts);

private:
    void Mixer_On(const Mixer_Parts& parts);
    void Mixer_Off(const Mixer_Parts& parts);
};
