#pragma once

#include <optional>

#include "engine/scene.h"
#include "engine/transition.h"

// The scene of a level (0 the level screen, 1..10 the levels) and the transition it is started
// with; nullopt for any other number.
std::optional<engine::Transition> Level_Transition(int level);
// Creates the level's scene (its initialisation runs now); null for a number outside 0..10.
engine::Scene* Create_Level_Scene(int level);

// Replaces the running scene by the scene of Selected_Level; does nothing outside 0..10.
void Replace_Level();
