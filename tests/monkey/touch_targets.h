#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

class Hand_Indication;

// Points a child could touch: the centres of the sprites, buttons and menu items `root` shows now,
// in design space, in drawing order; and the hint hands among them.
struct Touch_Targets {
    std::vector<engine::Vec2> points;
    std::vector<std::string> images;  // what each point shows: its image's name
    std::vector<const Hand_Indication*> hints;
};
Touch_Targets Collect_Touch_Targets(engine::Node* root);

// A point as a script line writes it.
std::string Script_Point(engine::Vec2 p);

// Tries every button on screen once, in turn, when a popup stays up too long. Each tap aims at what
// the last frame drew, read off the scene just before the tap: a popup frozen in its scale-in while
// the app was in the background, or one still growing, has its buttons elsewhere a moment later.
class Button_Probe {
public:
    void Start() {
        active_ = true;
        settled_ = false;
        next_ = 0;
        tapped_ = false;
    }
    bool Active() const { return active_; }
    // The probe's next script line for the scene as it stands; empty once every target was tapped.
    std::string Next(engine::Node* scene, bool inBackground);

private:
    bool active_ = false;
    bool settled_ = false;  // a second has passed in the foreground since the start
    size_t next_ = 0;       // the index of the next target to tap
    bool tapped_ = false;   // the last line was a tap, so a pause comes next
};
