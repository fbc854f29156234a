#pragma once

#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "services/scene_global.h"

class Setting_Panel;

class FIR_CONFIG;

// The title screen: two puppies slide in, the title drops and wobbles, a pulsing play button leads
// to the puppy selection and a privacy-policy button opens the policy page. Building it reads the
// remote level configuration again; it carries the overlay (MS_STN) for the settings and the back
// key, whose exit popup ends the game from here.
class MainScreen : public engine::Layer {
public:
    static engine::Scene* createScene();

    const char* typeName() const override { return "MainScreen"; }

    void Enter_Effect();
    void Touch_Enable();

    // Non-owning pointers into the screen's own subtree.
    engine::Sprite* Title_BG = nullptr;
    engine::Sprite* Title_Puppy_1 = nullptr;
    engine::Sprite* Title_Puppy_2 = nullptr;
    engine::Sprite* Title_Logo = nullptr;
    engine::Sprite* Play_Btn = nullptr;
    engine::Sprite* Privacy_Btn = nullptr;
    engine::ParticleSystem* Play_Particle = nullptr;
    engine::TouchListenerAllAtOnce* Touch_Listener = nullptr;
    FIR_CONFIG* Config = nullptr;

protected:
    MainScreen() = default;
    bool init();

private:
    void On_Touches_Began(const std::vector<engine::Touch*>& touches);
    void Play_Tap();
    void Privacy_Tap();

    Scene_Global<Setting_Panel> Overlay_Global;
};
