#pragma once

#include <optional>
#include <string>

#include "engine/action.h"
#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_layer.h"
#include "scenes/care/character_rig.h"
#include "scenes/play_guide.h"
#include "services/promo_hub_reward_listener.h"

// Level 5, the dress-up: the puppy stands in the middle; the main panel at the bottom offers seven
// clothing categories over two pages, and a category's ten items come in on the side panel over two
// pages of five. A free item flies onto the puppy; a locked one asks for a rewarded ad, whose reward
// unlocks it for good and dresses the puppy with it. Once every category has been dressed the Done
// button pulses, and the child ends the level with it.
//
// There are no steps: every touch is tried on the page buttons, the items and the categories in turn.
// dressup_view.cpp builds the scene, dressup_view_puppy.cpp the puppy, dressup_view_panels.cpp the two
// panels and their pages, dressup_view_dressing.cpp what a tap does, the flight onto the puppy and the
// reward; dressup_view_guide.cpp tells a player by the hints what to tap next.
class Dressup_View : public Activity_Layer, public PromoHubRewardListener, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Dressup_View"; }

    static constexpr int kCategories = 7;
    static constexpr int kItems = 10;
    // The grey of a locked item; white is free.
    static constexpr engine::Color3B kLockedTint{166, 166, 166};
    // The settings key of an item's lock: true when it is free.
    static std::string Lock_Key(int category, int item);

    // --- the rewarded ad: the flag is all a reward does here; the next frame applies it
    void onRewardAdLoaded() override;
    void onRewardAdFailedToLoad() override;
    void onUserEarnedReward() override;

    // --- the scene; arrays by category or item number keep index 0 unused
    engine::Sprite* Background = nullptr;
    engine::Sprite* Praise_Gate = nullptr;
    engine::ParticleSystem* Star_Particle = nullptr;
    Character_Rig Rig;
    engine::Sprite* Outfit_Holder[kCategories + 1] = {};
    engine::Sprite* Main_Panel = nullptr;
    engine::Sprite* Category_Thumb[kCategories + 1] = {};
    engine::Sprite* Category_Frame[kCategories + 1] = {};
    engine::Sprite* Main_Next_Btn = nullptr;
    engine::Sprite* Main_Prev_Btn = nullptr;
    engine::Sprite* Side_Panel = nullptr;
    engine::Sprite* Side_Up_Btn = nullptr;
    engine::Sprite* Side_Down_Btn = nullptr;
    engine::Sprite* Item_Thumb[kItems + 1] = {};
    engine::Sprite* Item_Frame[kItems + 1] = {};
    engine::Sprite* Lock_Badge[kItems + 1] = {};
    std::string Use_Prefix[kCategories + 1];
    std::string Thumb_Prefix[kCategories + 1];
    std::string Main_Item_Name[kCategories + 1];
    engine::Layer* Puppy_Holder = nullptr;
    engine::Vec2 Pupil_Rest[5] = {};  // by puppy, 1..4
    engine::Vec2 Glance_Target[kCategories + 1] = {};
    int Item_No = 0;
    int Category_No = 0;
    int Side_Page = 1;
    int Main_Page = 1;
    int Chosen_Item[kCategories + 1] = {};
    bool Item_Unlocked[kCategories + 1][kItems + 1] = {};
    bool Category_Dressed[kCategories + 1] = {};
    bool Dress_Done = false;
    engine::Vec2 Touch_Point{0, 0};

    // The category whose items the side panel shows (0 before the first category tap).
    int Side_Category = 0;
    // The item that asked for the rewarded ad, until its reward has been applied.
    struct Reward_Request {
        int category, item;
    };
    std::optional<Reward_Request> Asked_Reward;

    // --- what a player by the hints reads
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    // The categories dressed so far, and one more once the Done button has been tapped.
    int Guide_Step() const override;
    bool Guide_Holding() const override { return false; }
    bool Guide_Settling() const override;
    // The next category to dress (or the page button that shows it), then its first free item (or the
    // page button that shows it), and at the end the Done button.
    std::optional<engine::Vec2> Guide_Aim() const override;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Dressup_View() = default;
    bool init();

    // The puppy
    void Character_Create();
    void Character_Animation();
    void Mouth_Action();
    engine::Vec2 Pupil_Of_Puppy() const;
    void Glance_At(int category);

    // The panels
    void Main_Panel_Create();
    void Side_Panel_Create();
    void Main_Panel_Entry_Exit(int how);
    void Main_Panel_Next_Prev();
    void Side_Panel_Entry_Exit(int how);
    void Side_Panel_Next_Prev();
    void Show_Lock_Look(int item, bool unlocked);

    // Dressing
    void Enter_Effect();
    bool Main_Page_Touched(engine::Vec2 point);
    bool Side_Page_Touched(engine::Vec2 point);
    bool Item_Touched(engine::Vec2 point);
    bool Category_Touched(engine::Vec2 point);
    // Flies item `item` of `category` onto the puppy; the category counts as dressed at once.
    void Apply_Move(int category, int item);
    void Landed(int category, int item, engine::Vec2 target);
    void Tool_Done_Particle(engine::Vec2 point);
    // The puppy's jump of joy, to run on its body.
    static engine::Action* Body_Jump();
    void Apply_Reward();

    // Input off for `seconds`: the whole dispatcher, back key included.
    void Input_Off(float seconds);
    void Touch_Enable();

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
};
