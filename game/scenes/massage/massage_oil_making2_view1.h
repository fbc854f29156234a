#pragma once

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/massage/stove_view.h"

// The second massage oil, cooked: the mixer gives way to it. On the stove, the coconut oil drop by
// drop, the mixed oil from the mixer's jug and three bowls of herbs go into the pan, which cooks them
// into a green mixture under the clock; then the straining follows.
//
// massage_oil_making2_view1.cpp builds the table; massage_oil_making2_view1_steps.cpp lists the steps
// in the order the child plays them.
class MassageOilMaking2_View1 : public Stove_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "MassageOilMaking2_View1"; }

    // In the pan; the first two grow from nothing, the herbs show as they land. Tag 1 once poured.
    engine::Sprite* Pan_Coconut_Oil = nullptr;
    engine::Sprite* Pan_Mixer_Oil = nullptr;
    engine::Sprite* Pan_Item1 = nullptr;
    engine::Sprite* Pan_Item2 = nullptr;
    engine::Sprite* Pan_Item3 = nullptr;
    engine::Sprite* Pan_Green_Mixing = nullptr;
    // What the child takes; tag 1 once poured. The jug is the mixer's, still full of the mixed oil.
    engine::Sprite* Coconut_Oil_Thumb = nullptr;
    engine::Sprite* Jug_Thumb = nullptr;
    engine::Sprite* Jug_Thumb_Oil = nullptr;
    engine::Sprite* Item1_Thumb = nullptr;
    engine::Sprite* Item2_Thumb = nullptr;
    engine::Sprite* Item3_Thumb = nullptr;
    // Parts of the held tool: a bowl's herbs and its rim, the jug's oil, front and cap.
    engine::Sprite* Bowl_Item1 = nullptr;
    engine::Sprite* Bowl_Item2 = nullptr;
    engine::Sprite* Bowl_Item3 = nullptr;
    engine::Sprite* Bowl_Front = nullptr;
    engine::Sprite* Jug_Oil = nullptr;
    engine::Sprite* Jug_Front = nullptr;
    engine::Sprite* Jug_Cap = nullptr;
    // Built, as the coconut bottle's drops fall where it stands, but never started.
    engine::ParticleSystem* Oil_Drop_Particle = nullptr;
    engine::Sprite* Jug_Flow = nullptr;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    MassageOilMaking2_View1();
    bool init();

    // The steps, in the order they are played
    void Build_Steps();
    Step Jug_Step();
    void Juice_Action();
};
