#pragma once

#include "engine/application.h"

// What the game asks of the graphics context before the window exists.
struct Context_Attributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int multisampling = 0;
};

// The application object the engine drives: start-up at launch, and the frame loop stopped in
// the background and started again in the foreground. It holds no state; everything it sets up
// lives in the engine and in the game's globals.
class Game_Application : public engine::Application {
public:
    static Context_Attributes initGLContextAttrs() { return {}; }

    // Prepares the window and the design resolution, the layout globals, the first-run settings,
    // the home music and the analytics client, then runs the loading screen. Always succeeds.
    bool applicationDidFinishLaunching() override;
    // Only the frame loop stops; music and effects are left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
