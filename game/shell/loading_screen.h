#pragma once

#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"

// The first scene of a launch. The first pass in a process counts to 100 % while the interstitial
// loads (slowly until it is ready, then fast), asks for the app-open ad, reports how the wait went
// and fades to the title screen. A later launch in the same process shows the rectangle banner, the
// icon ad and a more-games button for 5 s and goes straight back to the scene of Selected_Level.
class Loading_Screen : public engine::Layer {
public:
    static engine::Scene* createScene();

    const char* typeName() const override { return "Loading_Screen"; }

    // Non-owning pointers into the screen's own subtree.
    engine::Layer* Loading_Root = nullptr;
    engine::Sprite* Loading_BG = nullptr;
    engine::Sprite* Loading_Back = nullptr;
    engine::Sprite* Loading_Spinner = nullptr;
    engine::Sprite* Loading_Image = nullptr;
    engine::Sprite* Loading_Anim = nullptr;
    engine::Sprite* More_Btn = nullptr;
    engine::Sprite* Loading_Icon = nullptr;
    engine::Label* Percent_Label = nullptr;
    int Percent_Count = 0;
    bool Ad_Ready = false;
    engine::TouchListenerAllAtOnce* Touch_Listener = nullptr;

protected:
    Loading_Screen() = default;
    bool init();

private:
    void Enter_Effect();
    void progress_done();
    void AdLoad();
    void Icon_Show();
    void Replace_Scene();
    void Stop_Animations();
    void On_Touches_Began(const std::vector<engine::Touch*>& touches);
};
