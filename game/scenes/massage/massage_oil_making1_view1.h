#pragma once

#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/massage/pan_pour_view.h"

// The first massage oil, poured: the cooking scene gives way to it. The pan with the red mixture
// slides in from the left and a big bowl from the right; the child takes the pan itself over the
// bowl, it tips and the mixture streams into the bowl, the pan flies back and slides out, and the
// scene pops back to the massage, whose bowl is full then.
//
// massage_oil_making1_view1.cpp builds the table; massage_oil_making1_view1_steps.cpp holds the
// one step.
class MassageOilMaking1_View1 : public Pan_Pour_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "MassageOilMaking1_View1"; }

    // Held by the finger at its anchor (0.2, 0.3); tag 1 once it has poured.
    engine::Sprite* Pan = nullptr;
    engine::Sprite* Pan_Red_Mixing = nullptr;
    engine::Sprite* Pan_Front = nullptr;
    engine::Sprite* Big_Bowl = nullptr;
    engine::Sprite* Big_Bowl_Mixture = nullptr;
    engine::Sprite* Big_Bowl_Front = nullptr;
    engine::Sprite* Red_Flow = nullptr;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    MassageOilMaking1_View1();
    bool init();

    // The step
    void Build_Steps();
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    // The frame's hooks
    void Enter_Effect() override;
};
