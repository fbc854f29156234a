#pragma once

#include <optional>

#include "engine/event_dispatcher.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_layer.h"
#include "scenes/play_guide.h"
#include "services/promo_hub_reward_listener.h"
#include "services/scene_global.h"

// Level 10's first screen, the colouring-page picker: sixteen pages on a strip of two screens, with
// arrows to switch screens. An open page opens the colouring scene for it; a locked one asks for a
// rewarded ad, whose reward unlocks the page for good and then opens it. The picker carries only the
// overlay (CPS_STN), no hint layer.
class ColorPage_Selection : public Activity_Layer, public PromoHubRewardListener, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "ColorPage_Selection"; }

    static constexpr int kPages = 16;
    // What a page's lock is on the first visit: 1 open, -1 locked.
    static int First_Run_Lock(int page);

    engine::Sprite* Background = nullptr;
    engine::Sprite* Page_Title = nullptr;
    engine::Sprite* Page_Thumb[kPages + 1] = {};  // 1..16; tag: 1 open, -1 locked
    engine::Sprite* Page_Frame = nullptr;
    engine::Sprite* Lock_Icon[kPages + 1] = {};   // 1..16
    engine::Sprite* Lock_Cover[kPages + 1] = {};  // 1..16
    engine::ParticleSystem* Unlock_Burst = nullptr;
    engine::Layer* Page_Strip = nullptr;
    engine::ParticleSystem* Select_Burst = nullptr;
    engine::Sprite* Next_Arrow = nullptr;
    engine::Sprite* Previous_Arrow = nullptr;
    engine::Vec2 Touch_Point{0, 0};

    // --- the rewarded ad
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

    // --- what a player by the hints reads: the step is 1 once a page is being opened; the next tap
    // is the first open page on the screen shown.
    Hand_Indication* Guide_Hint() const override { return nullptr; }
    Setting_Panel* Guide_Overlay() const override { return STN; }
    int Guide_Step() const override { return Page_Chosen ? 1 : 0; }
    bool Guide_Holding() const override { return false; }
    bool Guide_Settling() const override;
    std::optional<engine::Vec2> Guide_Aim() const override;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    ColorPage_Selection() = default;
    ~ColorPage_Selection() override;
    bool init();

    void First_Time_Lock();
    // The stored lock of a page; a value missing or neither open nor locked reads as the first-run one.
    static int Stored_Lock(int page);
    void Enter_Effect();
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // An arrow under the finger that is the active one and at rest switches the screen.
    bool Arrow_Tap(engine::Sprite* arrow, engine::Sprite* other, engine::Vec2 stripTo);
    void Page_Action();
    void Unlock_Action();

private:
    Setting_Panel* STN = nullptr;
    Scene_Global<Setting_Panel> STN_Global;
    bool Page_Chosen = false;
};
