#pragma once

#include <optional>

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_frame.h"
#include "scenes/care/character_rig.h"

// The hair wash, the close-up the hair salon pushes over itself: the child tips the shampoo over the
// puppy's head, rubs ten foam spots up with a bare hand and rinses them with the shower. Then the
// big burst, and 2 s later the scene pops back to the salon, which goes on where it stood.
//
// zoom_hair_salon.cpp builds the room and the puppy close up; zoom_hair_salon_steps.cpp holds the
// three steps in the order the child plays them.
class Zoom_HairSalon : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Zoom_HairSalon"; }

    static constexpr int kSpots = 10;

    Character_Rig Rig;
    engine::Sprite* Growth_Hair = nullptr;
    engine::Sprite* Foam_Spot[kSpots + 1] = {};  // 1..10
    engine::Sprite* Water_Drop[kSpots + 1] = {};
    engine::Sprite* Wet_Overlay = nullptr;
    engine::Sprite* Shampoo_Liquid = nullptr;
    engine::Sprite* Blanket = nullptr;
    engine::Sprite* Shampoo_Bottle = nullptr;
    engine::Sprite* Shower_Head = nullptr;
    engine::ParticleSystem* Soap_Particle = nullptr;
    engine::ParticleSystem* Shower_Particle = nullptr;
    int Rub_Count = 0;
    int Wash_Count = 0;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Zoom_HairSalon();
    bool init();

    void Character_Create();
    void Character_Animation();
    void Mouth_Action();
    void Enter_Effect() override;
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    void Build_Steps();
    Step Shampoo_Step();
    void Shampoo_Click();
    void Shampoo_Action();
    Step Rub_Step();
    void Rub_Click();
    void Rub_Action();
    Step Shower_Step();
    void Shower_Click();
    void Shampoo_Shower_Action();

    // Each spot's box in the layer: the spot image's own size, unscaled, round where it shows.
    engine::Rect Foam_Rect(int i) const { return Box_In(this, Foam_Spot[i]); }
    // The rubbing hand's fingertip square and the shower head's corner of the held tool.
    engine::Rect Rub_Probe() const;
    engine::Rect Shower_Probe() const;
    // The end of the rubbing or the rinse: the tool goes back, praise, the bar leaves.
    void Spots_Done();
    std::optional<engine::Vec2> Aim_At_Spot(bool rinsing) const;
};
