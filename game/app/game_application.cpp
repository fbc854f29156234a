#include "app/game_application.h"

#include "analytics/analytics.h"
#include "app/first_run.h"
#include "app/layout_globals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/key_value_store.h"
#include "engine/view.h"
#include "services/game_state.h"
#include "shell/loading_screen.h"

bool Game_Application::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A launch in a process that already ran the game keeps its window.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::View::create("Kennel_Garden"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    // Read before the design resolution is applied, so it is the window in pixels.
    Device_SIZE = director->getWinSize();
    director->getOpenGLView()->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ExactFit);
    Compute_Layout_Globals(Device_SIZE);

    Write_First_Run_Defaults();

    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    audio->playBackgroundMusic("BG_Home.mp3", true);
    audio->setBackgroundMusicVolume(store->getBoolForKey("MusicOn") ? 1.0f : 0.0f);
    // Not 0: sound off still leaves the effects just audible.
    audio->setEffectsVolume(store->getBoolForKey("SoundOn") ? 1.0f : 0.001f);

    IS_FULL_AD = false;
    IS_BANNER_AD = false;

    analytics::Client::start();

    director->runWithScene(Loading_Screen::createScene());
    return true;
}

void Game_Application::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void Game_Application::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }
