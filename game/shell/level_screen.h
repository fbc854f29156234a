#pragma once

#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/ui_button.h"

// The level menu: the thumbnails of the shown levels in the configured order (Show_Lvl_Thumb), one
// wobbling now and then; a tap starts that level, after an interstitial when the pacing allows.
// It also advances the ad-pacing counters. Back leads to the puppy selection.
class LevelScreen : public engine::Layer {
public:
    static engine::Scene* createScene();

    const char* typeName() const override { return "LevelScreen"; }
    void update(float dt) override;

    void Level_ThumbClick(engine::Ref* sender, engine::TouchEventType type);
    void Back_Button_Click(engine::Ref* sender);
    void Random_Effect();
    void Replace_Scene();
    void Touch_Enable();

    static constexpr int kLevels = 9;

    // Non-owning pointers into the screen's own subtree.
    engine::MenuItemImage* Back_Item = nullptr;
    engine::Menu* Back_Menu = nullptr;
    engine::Button* Level_Thumb[kLevels + 1] = {};  // by level number, 1..9
    engine::Vec2 Slot_Position[kLevels + 1] = {};   // by display slot, 1..9
    int Level_Slot[kLevels + 1] = {};               // the slot a shown level is drawn in; 0 when not shown
    engine::ParticleSystem* Select_Particle = nullptr;

protected:
    LevelScreen() = default;
    bool init();

private:
    void On_Key_Released(int keyCode);
};
