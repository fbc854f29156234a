#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

// The praise, bursts, frame animations, pulses and hit test every scene shares. None keeps state;
// each runs an action sequence on the node it is given (or plays a sound) and returns at once.
// Repeat counts are unsigned inside the engine: -1 repeats for the life of the node.

// Plays a sound effect once (or looping), as every scene plays its sounds; returns its id.
unsigned Play_Sound(const std::string& file, bool loop = false);

// One of the five praise voices, drawn at random on every call.
void Appriciation();

// A one-shot particle burst with its sound, added to `node` at z-order `z` and placed at `point`
// (in the node's space) after `delay`; it removes itself once its particles are done. `big` is the
// level-complete burst, otherwise the finished-step burst.
void Particle(engine::Node* node, engine::Vec2 point, float delay, bool big, int z);

// Animates `sprite` through prefix<first>.png .. prefix<last>.png, skipping numbers with no file,
// each frame shown `frameDelay` seconds; the sprite keeps the last frame. No sound.
void Frame_Animation_WO_SOUND(engine::Sprite* sprite, float delay, int first, int last, const std::string& prefix,
                              int repeat, float frameDelay);

// Pulses the node down by 0.08 and back around the scale it has now.
void Scale_In_out(engine::Node* node, float delay, int repeat);

// Squashes and stretches the node around the scale it has now, then settles back.
void Jelly_effect(engine::Node* node, float delay, int repeat);

// Whether `point` (in `space`'s coordinates) lies on `object`, edges included. A direct child of
// `space` is tested with its bounding box; any other node with its unscaled content size centred
// on its position, ignoring its scale and rotation.
bool Object_Touch(engine::Node* space, engine::Node* object, engine::Vec2 point);
