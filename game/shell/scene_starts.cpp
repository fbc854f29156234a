/*
 * Forwards to the screens' factories, sparing callers the screen headers.
 */
#include "shell/scene_starts.h"

#include "shell/level_screen.h"
#include "shell/main_screen.h"

engine::Scene* Create_Title_Scene() { return MainScreen::createScene(); }
engine::Scene* Create_Level_Screen_Scene() { return LevelScreen::createScene(); }
