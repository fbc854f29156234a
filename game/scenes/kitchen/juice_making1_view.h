#pragma once

#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/kitchen/kitchen_view.h"

// The milkshake served: the making scene gives way to it. A glass slides in from the left and the
// full jug from the right; the child drags the jug over the glass, which fills as the jug tips. The
// jug leaves and the scene pops back to the feeding, whose glass is full then.
//
// juice_making1_view.cpp builds the table; juice_making1_view_steps.cpp holds the one step.
class Juice_Making1_View : public Kitchen_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Juice_Making1_View"; }

    engine::Sprite* Milkshake_Glass = nullptr;
    engine::ProgressTimer* Milkshake_Fill = nullptr;
    engine::Sprite* Milkshake_Glass_Front = nullptr;
    engine::Sprite* Milkshake_Jug = nullptr;
    engine::Sprite* Jug_Milkshake = nullptr;
    engine::Sprite* Jug_Front = nullptr;
    engine::Sprite* Jug_Cap = nullptr;
    engine::Sprite* Pour_Flow = nullptr;
    engine::Sprite* Held_Jug_Front = nullptr;
    engine::Sprite* Held_Jug_Milkshake = nullptr;
    engine::Sprite* Held_Jug_Cap = nullptr;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Juice_Making1_View();
    bool init();

    // The step
    void Build_Steps();
    Step Pour_Step();
    void Juice_Action();
    void Pour_Start();
    void Pour_End();
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    // The frame's hooks
    void Enter_Effect() override;
};
