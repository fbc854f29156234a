#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/care/clock_overlay.h"
#include "scenes/kitchen/kitchen_view.h"

// Cooking a massage oil on the stove, as both oil recipes do it: on the kitchen backdrop the stove
// slides in from the right and the pan from the left; the child lights the stove with a tap on its
// knob, tips bottles and bowls into the pan one after another, waits through the five-second clock
// while the pan's contents cook into one mixture, and puts the stove out with a second tap. The
// scene then bursts and, 2 s later, gives way to the next scene of its recipe under a 0.5 s fade.
//
// A recipe's scene derives from it: it fills the pan and lays its bottles and bowls out, then lists
// its steps from the rows built here (knob, bottle, bowl, clock) and the ones of its own.
class Stove_View : public Kitchen_View {
public:
    engine::Sprite* Stove = nullptr;
    // Tag -1 before the stove is lit, 1 while it burns, 2 once it is out.
    engine::Sprite* Stove_Knob = nullptr;
    engine::Sprite* Stove_Flame = nullptr;
    engine::Sprite* Pan = nullptr;
    engine::Sprite* Pan_Front = nullptr;
    engine::ParticleSystem* Pan_Smoke = nullptr;
    // What falls from a tipped bottle, and from a tipped bowl.
    engine::Sprite* Oil_Drop = nullptr;
    engine::Sprite* Item_Drop = nullptr;
    Clock_Overlay Clock;
    unsigned Fire_Sound_Id = 0;

protected:
    // A bottle poured drop by drop: its thumb, the bottle as held, tilted over the pan and upright
    // again, the drop that falls from it, the layer in the pan it fills, where its hint starts.
    struct Bottle {
        engine::Sprite* thumb = nullptr;
        std::string held, tilted, drop;
        engine::Sprite* layer = nullptr;
        engine::Vec2 hintFrom;
    };
    // A small bowl tipped out: its thumb, its image held, what it carries (shown with `front` while
    // held), the layer in the pan that its contents become and the image of what falls, the empty
    // bowl's thumb, how long it stays tipped, where its hint starts and whether the pan starts to
    // smoke once it is in.
    struct Bowl {
        engine::Sprite* thumb = nullptr;
        std::string held;
        engine::Sprite* content = nullptr;
        engine::Sprite* front = nullptr;
        engine::Sprite* layer = nullptr;
        std::string fallingImage, emptyImage;
        float tipped = 1.5f;
        engine::Vec2 hintFrom;
        bool smokes = false;
    };

    // `next` makes the scene that follows this one in its recipe.
    explicit Stove_View(engine::Scene* (*next)());

    // The backdrop, the stove with its knob and flame, and the pan: `fill` puts the recipe's things
    // into it (under its front), all at the pan's middle; then the pan's smoke.
    void Build_Stove(const std::function<void(engine::Sprite* pan)>& fill);
    // The clock over the scene: while its hand turns, everything `raw` in the pan fades out and
    // `cooked` fades in; once it has gone the smoke stops, the cook is praised and the next step comes.
    void Build_Clock(std::vector<engine::Node*> raw, engine::Node* cooked);
    // After Finish_Frame, over the held tool: the falling drop and item, first of `dropImage` and
    // `itemImage`.
    void Build_Drops(const std::string& dropImage, const std::string& itemImage);
    // Parts of the held tool (a bowl's contents, its front) that every pick-up hides first.
    std::vector<engine::Sprite*> Held_Parts;

    // --- rows
    // The knob, to light the stove (`lights`) or put it out.
    Step Knob_Step(bool lights);
    Step Bottle_Step(const Bottle& bottle);
    Step Bowl_Step(const Bowl& bowl);
    // The clock: `leaving` slide out and the clock starts `after` seconds into the step.
    Step Clock_Step(std::vector<engine::Sprite*> leaving, float after);

    // --- what the rows share
    // Thumbs slide in from the right, together, after `delay`; the first one's comes with a sound.
    void Thumbs_In(const std::vector<engine::Sprite*>& thumbs, float delay = 0);
    void Thumbs_Out(const std::vector<engine::Sprite*>& thumbs);
    // A thumb under the finger, still unused and at rest.
    bool Thumb_Free(const engine::Sprite* thumb) const;
    // Picks a thumb up as the frame does, the held tool's parts hidden.
    void Pick_Up(engine::Sprite* thumb, const std::string& image);
    // The drop test of every held thing: its drop box over the pan while the pan's `layer` is still
    // empty. On a hit the tool is let go, and the thumb and the layer are tagged as used.
    bool Dropped_On_Pan(engine::Sprite* thumb, engine::Sprite* layer);
    // The held thing tips over the pan: to `spout`, turning to `angle`; `pouring`; it stays tipped
    // for `hold` s; `middle` if any; it turns back upright and `finished` runs.
    void Tip_Into_Pan(engine::Vec2 spout, float angle, float hold, engine::Action* pouring, engine::Action* middle,
                      engine::Action* finished);
    // The end of a pour: the tool flies home, praise over the pan, the next step.
    void Poured();
    void Enter_Clock();

    // --- the frame's hooks
    void Enter_Effect() override;
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    // The hand's target on the pan: where a held thing goes, and what a pick-up points at.
    static constexpr engine::Vec2 kPanHint{321, 631};

private:
    void Turn_Knob(bool lights);
    void Pour_Bottle(const Bottle& bottle);
    void Tip_Bowl(const Bowl& bowl);

    engine::Scene* (*Next_)() = nullptr;
};
