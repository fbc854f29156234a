#include "shell/scene_starts.h"

#include "shell/stand_in_scenes.h"

engine::Scene* Create_Title_Scene() { return stand_in::MainScreen(); }
engine::Scene* Create_Level_Screen_Scene() { return stand_in::LevelScreen(); }
