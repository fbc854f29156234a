#pragma once

#include "engine/scene.h"

// The menu screens the overlay and the levels lead back to. Each creates its scene now (its
// initialisation runs) and hands it over for the director to run.
engine::Scene* Create_Title_Scene();
engine::Scene* Create_Level_Screen_Scene();
