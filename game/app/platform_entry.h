#pragma once

#include <memory>

#include "engine/application.h"

class Game_Application;

// Called by the platform once, when the native library starts, with the Java environment (unused
// by the game; null off the phone). Creates the application object and keeps it in the process-wide
// owner, deleting any object the owner held before.
void Platform_Entry(void* javaEnvironment);

// The application object the entry created, or null before the entry ran. The owner deletes it
// when the process exits.
Game_Application* App_Instance();

// What a platform that owns what it launches is given: a handle that passes the lifecycle calls on
// to the owner's application object. Launching through it before the entry ran fails.
std::unique_ptr<engine::Application> App_Launch_Handle();
