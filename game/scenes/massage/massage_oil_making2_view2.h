#pragma once

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/massage/pan_pour_view.h"

// The second massage oil, strained: the stove gives way to it. The child lays the net over the big
// bowl, takes the pan of cooked green oil over it and pours it through the net, adds castor oil and
// drops a green tablet in. The scene then pops back to the massage, which was paused below the whole
// recipe and finds its second bowl full.
//
// massage_oil_making2_view2.cpp builds the table; massage_oil_making2_view2_steps.cpp holds the steps
// in the order the child plays them.
class MassageOilMaking2_View2 : public Pan_Pour_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "MassageOilMaking2_View2"; }

    // Held by the finger at its anchor (0.2, 0.3); tag 1 once it has poured.
    engine::Sprite* Pan_Back = nullptr;
    engine::Sprite* Pan_Mixture = nullptr;
    engine::Sprite* Pan_Front = nullptr;
    engine::Sprite* Big_Bowl = nullptr;
    // The bowl fills layer by layer: each grows from nothing to its full size.
    engine::Sprite* Bowl_Green_Mixture = nullptr;
    // Tag 1 once the castor oil is in.
    engine::Sprite* Bowl_Custer_Mixture = nullptr;
    engine::Sprite* Bowl_Tablet_Oil = nullptr;
    // The net lying on the bowl.
    engine::Sprite* Bowl_Net = nullptr;
    engine::Sprite* Bowl_Front = nullptr;
    engine::Sprite* Pan_Flow = nullptr;
    // What the child takes; tag 1 once used.
    engine::Sprite* Net_Thumb = nullptr;
    engine::Sprite* Custer_Oil_Thumb = nullptr;
    engine::Sprite* Tablet_Thumb = nullptr;
    engine::ParticleSystem* Custer_Drop_Particle = nullptr;
    engine::ParticleSystem* Tablet_Drop_Particle = nullptr;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    MassageOilMaking2_View2();
    bool init();

    // The steps, in the order they are played
    void Build_Steps();
    Step Net_Step();
    void Net_Action();
    Step Pan_Step();
    Step Castor_Oil_Step();
    void CusterdOil_Action();
    Step Tablet_Step();
    void GreenTablet_Action();
    // The end of every pour: the held thing goes home, praise over the bowl, the next step.
    void Poured();
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    // The frame's hooks
    void Enter_Effect() override;
    bool Scene_Busy() const override;
};
