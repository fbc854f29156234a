#pragma once

namespace engine {

enum class TransitionKind { None, Fade, FadeTiledTopRight, FadeTiledBottomLeft, FadeTiledUp, FadeTiledDown };

// How a scene switch is shown: a kind and a length in seconds (0 is allowed).
struct Transition {
    TransitionKind kind = TransitionKind::None;
    float duration = 0;

    static Transition none() { return {}; }
    static Transition fade(float d) { return {TransitionKind::Fade, d}; }
    static Transition fadeTiledTopRight(float d) { return {TransitionKind::FadeTiledTopRight, d}; }
    static Transition fadeTiledBottomLeft(float d) { return {TransitionKind::FadeTiledBottomLeft, d}; }
    static Transition fadeTiledUp(float d) { return {TransitionKind::FadeTiledUp, d}; }
    static Transition fadeTiledDown(float d) { return {TransitionKind::FadeTiledDown, d}; }
};

const char* transitionName(TransitionKind kind);

}  // namespace engine
