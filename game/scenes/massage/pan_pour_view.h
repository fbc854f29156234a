#pragma once

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "scenes/kitchen/kitchen_view.h"

// How both oil recipes end: the cooked oil poured out of its pan into the big bowl. The child takes
// the pan itself, by its anchor, drawn under its stream; over the bowl's opening it tips, the mixture
// streams into the bowl for 2 s, and it turns upright and flies back to where it rested, under the
// bowl again. A recipe's scene gives its pan, bowl, stream and places.
class Pan_Pour_View : public Kitchen_View {
protected:
    struct Pan_Pour {
        // Tag 1 once it has poured.
        engine::Sprite* pan = nullptr;
        // What drains out of the pan, and what fills the bowl from nothing.
        engine::Sprite* panMixture = nullptr;
        engine::Sprite* bowlMixture = nullptr;
        engine::Sprite* flow = nullptr;
        // The bowl's opening, which the 100 x 100 square from the middle of the pan's box must meet.
        engine::Rect opening;
        // Where the pan rests, and where it tips.
        engine::Vec2 rest, tipped;
        engine::Vec2 hintFrom, hintTo, tap, praise;
        // Whether the pan is heard as it comes over the bowl.
        bool putSound = false;
    };

    Pan_Pour_View() : Kitchen_View(true) {}

    // The row, without its `enter`: the scene brings the pan or the bowl in its own way.
    Step Pan_Pour_Step(const Pan_Pour& pour);

private:
    void Pan_Action(const Pan_Pour& pour);
};
