#pragma once

#include <array>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/kitchen/kitchen_view.h"

// The second massage oil, mixed: the massage pushes it when the child taps the second oil bowl. The
// mixer with its jug slides in from the right; the cap comes off the jug, four mini-bowls (leaf, kiwi,
// olive, GG) are tipped into the jug one after another, the cap goes back on, and the mixer runs for
// 5 s at least before it is switched off. The scene then gives way to the stove of the same recipe.
//
// massage_oil_making2_view.cpp builds the table; massage_oil_making2_view_steps.cpp holds the steps
// in the order the child plays them.
class MassageOilMaking2_View : public Kitchen_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "MassageOilMaking2_View"; }

    // The mixer and what stands on it; the jug's cap is drawn last of them.
    engine::Sprite* Mixer = nullptr;
    // Tag -1 before the mixer runs, 1 while it runs, 2 once it is off.
    engine::Sprite* Mixer_Switch = nullptr;
    engine::Sprite* Mixer_Light = nullptr;
    engine::Sprite* Jug_Back = nullptr;
    // What each bowl pours into the jug; tag 1 once it is in.
    engine::Sprite* Jug_Leaf = nullptr;
    engine::Sprite* Jug_Kiwi = nullptr;
    engine::Sprite* Jug_Olivira = nullptr;
    engine::Sprite* Jug_GG = nullptr;
    engine::Sprite* Jug_Mixing = nullptr;
    engine::Sprite* Jug_Front = nullptr;
    // Tag 1 once it has been taken off.
    engine::Sprite* Jug_Cap = nullptr;
    // The cap beside the mixer; tag 1 once it has been put back.
    engine::Sprite* Loose_Cap = nullptr;
    // The mini-bowls to take; tag 1 once poured.
    engine::Sprite* Leaf_Thumb = nullptr;
    engine::Sprite* Kiwi_Thumb = nullptr;
    engine::Sprite* Olivira_Thumb = nullptr;
    engine::Sprite* GG_Thumb = nullptr;
    // The held bowl's contents and its rim, children of the held tool.
    engine::Sprite* Bowl_Leaf = nullptr;
    engine::Sprite* Bowl_Kiwi = nullptr;
    engine::Sprite* Bowl_Olivira = nullptr;
    engine::Sprite* Bowl_GG = nullptr;
    engine::Sprite* Bowl_Front = nullptr;
    unsigned Mixer_Sound_Id = 0;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    MassageOilMaking2_View();
    bool init();

    // The steps, in the order they are played
    void Build_Steps();
    Step Cap_Off_Step();
    void Cap_Off();
    // One mini-bowl: its thumb, what it holds while carried and what it pours into the jug, where
    // its hint starts.
    struct Mini_Bowl {
        engine::Sprite* thumb;
        engine::Sprite* content;
        engine::Sprite* jugLayer;
        engine::Vec2 hintFrom;
    };
    Step Bowl_Step(const Mini_Bowl& bowl);
    void Bowl_Action(const Mini_Bowl& bowl);
    Step Cap_On_Step();
    void Cap_On();
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    std::array<engine::Sprite*, 4> Bowl_Thumbs() const { return {Leaf_Thumb, Kiwi_Thumb, Olivira_Thumb, GG_Thumb}; }
};
