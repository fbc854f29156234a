#pragma once

#include <optional>

#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_layer.h"
#include "scenes/play/mini_game_pop.h"
#include "scenes/play_guide.h"

// The toy room's piano: seven keys, each playing its note with a short buzz and sending a music note
// floating up. After the first key the Done button is offered; tapping it ends the game with the big
// burst and pops back to the toy room 2 s later. No score, no praise, no bark.
class Piano_View : public Activity_Layer, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Piano_View"; }

    static constexpr int kKeys = 7;
    static constexpr int kNotes = 4;

    engine::Sprite* Background = nullptr;
    // Its opacity is its state: 0 not offered, 255 offered, 254 tapped.
    engine::Sprite* Done_Btn = nullptr;
    engine::Sprite* Piano_Back = nullptr;
    engine::Sprite* Piano_Front = nullptr;
    engine::Sprite* Piano_Key[kKeys + 1] = {};    // 1..7
    engine::Sprite* Music_Note[kNotes + 1] = {};  // 1..4
    int Note_Index = 0;                           // the note sent last, 1..4 in turn
    int Tool_Step = -1;                           // 0 once the keys play
    engine::Vec2 Touch_Point{0, 0};

    // --- what a player by the hints reads: a step is a key played, and the Done tap; the hand shows
    // only the first key, so the guide names each key in turn, then Done.
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    int Guide_Step() const override { return Keys_Played + (Done_Tapped ? 1 : 0); }
    bool Guide_Holding() const override { return false; }
    bool Guide_Settling() const override;
    std::optional<engine::Vec2> Guide_Aim() const override;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Piano_View() = default;
    bool init();

    void Enter_Effect();
    void Tool_Entry_Exit();
    void Touch_Enable();
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void Play_Key(int k);
    void View_Done();

private:
    Mini_Game_Pop Leave;
    int Keys_Played = 0;
    bool Done_Tapped = false;
};
