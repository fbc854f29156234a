#pragma once

#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/massage/stove_view.h"

// The first massage oil, cooked: pushed by the massage when the child taps the first oil bowl. The
// child lights the stove, pours mustard, castor, coconut and sesame oil into the pan in that order,
// four drops each, tips in two bowls of herbs, waits through the clock while the pan turns into a
// red mixture, and puts the stove out; the pouring scene follows.
//
// massage_oil_making1_view.cpp lays the pan and the table out; massage_oil_making1_view_steps.cpp
// lists the steps in the order the child plays them.
class MassageOilMaking1_View : public Stove_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "MassageOilMaking1_View"; }

    // In the pan, at scale 0 (the oils) or transparent (the herbs and the mixture) until poured.
    engine::Sprite* Pan_Musterd_Oil = nullptr;
    engine::Sprite* Pan_Custer_Oil = nullptr;
    engine::Sprite* Pan_Coconut_Oil = nullptr;
    engine::Sprite* Pan_Sesame_Oil = nullptr;
    engine::Sprite* Pan_Item1 = nullptr;
    engine::Sprite* Pan_Item2 = nullptr;
    engine::Sprite* Pan_Red_Mixing = nullptr;
    // On the table, off screen to the right until their steps bring them in.
    engine::Sprite* Musterd_Oil_Thumb = nullptr;
    engine::Sprite* Custer_Oil_Thumb = nullptr;
    engine::Sprite* Coconut_Oil_Thumb = nullptr;
    engine::Sprite* Sesame_Oil_Thumb = nullptr;
    engine::Sprite* Item1_Thumb = nullptr;
    engine::Sprite* Item2_Thumb = nullptr;
    // What a held bowl carries.
    engine::Sprite* Bowl_Item1 = nullptr;
    engine::Sprite* Bowl_Item2 = nullptr;
    engine::Sprite* Bowl_Front = nullptr;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    MassageOilMaking1_View();
    bool init();

    void Build_Steps();
};
