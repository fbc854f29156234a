#pragma once

#include <optional>

#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_layer.h"
#include "scenes/play/mini_game_pop.h"
#include "scenes/play_guide.h"

// The toy room's pop-it: one toy with 27 raised bubbles in six colours. Each tap pops one; every
// fifth pop is praised; at the 27th the toy turns over (a mirror image) with every bubble raised
// again, and at the 54th the game ends and pops back to the toy room. The back button leaves at once.
class Popit_View : public Activity_Layer, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Popit_View"; }

    static constexpr int kBubbles = 27;

    engine::Sprite* Background = nullptr;
    engine::Sprite* Back_Button = nullptr;  // live while its opacity is 255
    engine::Sprite* Pop_Toy = nullptr;
    engine::Sprite* Pop_Press[kBubbles] = {};    // the popped bubble, uncovered once the raised one hides
    engine::Sprite* Pop_Frame[kBubbles] = {};    // the rim
    engine::Sprite* Pop_Unpress[kBubbles] = {};  // the raised bubble: visible while not popped
    engine::Vec2 Pop_Position[kBubbles];         // in the toy's space
    int Pop_Count = 0;
    engine::Vec2 Touch_Point{0, 0};

    // --- what a player by the hints reads: every pop is a step; the hand shows the first bubble only,
    // so the guide names the next raised one.
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    int Guide_Step() const override { return Pop_Count; }
    bool Guide_Holding() const override { return false; }
    bool Guide_Settling() const override;
    std::optional<engine::Vec2> Guide_Aim() const override;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Popit_View() = default;
    bool init();

    void Enter_Effect();
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void Pop_Bubble(int i);
    void View_Done();

private:
    Mini_Game_Pop Leave;
};
