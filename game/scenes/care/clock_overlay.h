#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/sprite.h"

// How one scene's clock differs from another's.
struct Clock_Options {
    // How the dial leaves once it has shaken and shrunk: it rises 500 points and hides, or it hides
    // at once and the scene waits a second more before its finish call.
    enum class Leave { Rise, Hide };
    Leave leave = Leave::Rise;
    // The dimmer's fade-out, after it has waited 2.5 s from the alarm.
    float dimmerFadeOut = 3;
    // The dial scales to 1 over 0.5 s (back-in) as it shows; it is already at scale 1, so the pop is
    // not seen, but the dial counts as running an action meanwhile.
    bool popIn = false;
    // Whether the alarm's id replaces the ticking's in the scene's tool-sound id.
    bool keepAlarmId = false;

    // The scene's own work: when the hand begins to turn (before the ticking starts), at the alarm
    // (just before it rings, and just after), and once the dial has gone.
    std::function<void()> started{};
    std::function<void()> before_alarm{};
    std::function<void()> after_alarm{};
    std::function<void()> finished{};
};

// The five-second timer a scene shows over itself: the scene darkens, a clock stands in the upper
// half of the screen, its hand makes one full turn in 5 s to a ticking sound, an alarm rings, the
// clock shakes and leaves, and the scene goes on.
//
// A scene owns one as a member and builds it once; it runs once per scene. Timeline from
// Enter_Clock: the dimmer fades in over 0.2 s and the dial shows; at 0.5 s the ticking starts and the
// hand turns; at 5.5 s the ticking stops; at 5.6 s Exit_Clock rings the alarm, shakes the dial
// (1.32 s), shrinks it (0.5 s) and sends it away; the dimmer fades out from 8.1 s. The finish call
// comes at 7.92 s when the dial rises away, at 8.42 s when it hides and the scene waits.
//
// The sprites belong to the scene's layer; the clock's timer and call-backs run on them and on that
// layer, so they never outlive the scene that owns the clock.
class Clock_Overlay {
public:
    engine::Sprite* Black_Screen = nullptr;
    engine::Sprite* Clock_Dial = nullptr;
    engine::Sprite* Clock_Hand = nullptr;
    engine::Sprite* Clock_Front = nullptr;

    // Builds the dimmer and the dial on `layer` at z-order 2 (under the hint layer and the overlay),
    // hidden. The ticking's id goes to `toolSoundId`, the scene's tool-sound id.
    void Build(engine::Node* layer, unsigned& toolSoundId, Clock_Options options);

    // Starts the clock; Exit_Clock follows 5.6 s later on the layer's timer.
    void Enter_Clock();
    void Exit_Clock();

private:
    engine::Node* layer_ = nullptr;
    unsigned* toolSoundId_ = nullptr;
    Clock_Options options_;
};
