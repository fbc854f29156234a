#pragma once

#include <string>

#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"

// The overlay every activity scene, the title screen and the colouring-page picker lay over their
// content: the top bar (settings, level and Done buttons, the previous- and next-level controls),
// the settings, exit and level-complete popups, the back key, the scene's analytics start events,
// its music, the delayed banner and the ad pacing.
//
// The one rule the popups share: PopupOpen stays set while any of this overlay's popups is open,
// so that no popup ever stands on screen with dead buttons.
class Setting_Panel : public engine::Layer {
public:
    // A new overlay for the scene being built; it reads Direction, IS_Print and Selected_Level now.
    static Setting_Panel* create();

    // --- scene-facing calls
    void Hide_All_Btn();
    void Show_All_Btn();
    void Icon_Hide();
    void Icon_Show();
    void Enable_Done_Btn();
    void Level_Complete_Call();
    // A popup of this overlay that still stands when its scene runs again (a sub-scene's overlay
    // cleared the flag as it started) takes the flag back.
    void Reclaim_Popup();

    const char* typeName() const override { return "Setting_Panel"; }
    void update(float dt) override;

    // Node members, non-owning pointers into the overlay's own subtree.
    engine::Sprite* Setting_Dimmer = nullptr;
    engine::Sprite* Key_Gate = nullptr;
    std::string Screen_Names[15];
    engine::Sprite* Home_Btn = nullptr;
    engine::Button* Level_Btn = nullptr;
    engine::Sprite* Popup_Placeholder = nullptr;
    engine::Sprite* Music_Btn = nullptr;
    engine::Sprite* Sound_Btn = nullptr;
    engine::Sprite* Close_Btn = nullptr;
    engine::Button* Setting_Btn = nullptr;
    engine::Button* Next_Btn = nullptr;
    engine::Sprite* Done_Btn = nullptr;  // the toy room places and shows it itself
    engine::Sprite* Previous_Btn = nullptr;
    engine::Sprite* Setting_Popup = nullptr;
    engine::Sprite* Icon_Ad = nullptr;
    engine::Sprite* Exit_Dimmer = nullptr;
    engine::Sprite* Exit_Popup = nullptr;
    engine::MenuItemImage* Yes_Item = nullptr;
    engine::MenuItemImage* No_Item = nullptr;
    engine::Menu* Exit_Menu = nullptr;
    engine::Layer* Overlay_Root = nullptr;
    engine::Vec2 Bar_Start, Bar_Step;  // whole numbers
    int Setting_Open = 0;
    int Exit_Open = 0;
    engine::Vec2 Next_Pos, Previous_Pos, Icon_Pos;
    int LC_Shown = 0;
    engine::Sprite* LC_Dimmer = nullptr;
    engine::Sprite* LC_Popup = nullptr;
    engine::Sprite* LC_Next = nullptr;
    engine::Sprite* LC_Level = nullptr;
    engine::Sprite* LC_Replay = nullptr;
    engine::ParticleSystem* Winner_Left = nullptr;
    engine::ParticleSystem* Winner_Right = nullptr;
    engine::TouchListenerAllAtOnce* Touch_Listener = nullptr;

    // Set once the level is over (View_Done or the Done tap): the back key is dead from then on.
    bool Level_Done = false;

protected:
    Setting_Panel() = default;
    ~Setting_Panel() override;
    bool init();

private:
    // --- creation
    void Layout_Top_Bar();
    void Create_Setting_Popup();
    void ExitPopup();
    void Create_LevelComplete_Popup();

    // --- top bar and popups
    void Setting_Button_Action(engine::Ref* sender, engine::TouchEventType type);
    void Level_btn_Action(engine::Ref* sender, engine::TouchEventType type);
    void Open_Setting_Popup();
    // Both popups open the same way: scale in over a dimmer, banner off, rectangle banner on.
    void Open_Popup(engine::Sprite* popup, engine::Sprite* dimmer, int& openFlag);
    void Close_Setting_Popup();
    void Open_Exit_Popup();
    void Close_Exit_Popup();
    void YesClick();
    void NoClick();
    void Replace_Sceen();
    void Touch_Enable();
    void Show_BannerAd_Dely();
    void On_Key_Released(int keyCode);
    void On_Touches_Began(const std::vector<engine::Touch*>& touches);
    bool Settings_Row(engine::Vec2 settingsPoint);
    void Toggle_Music();
    void Toggle_Sound();
    // Opens a popup: PopupOpen is set and owned by this overlay until every popup is closed.
    void Claim_Popup();
    // A popup finished closing: PopupOpen is cleared unless another of this overlay's popups is open.
    void Release_Popup();

    // --- how a level ends (setting_panel_level_end.cpp)
    void Open_LevelComplete_Popup();
    void Pop_In_Buttons();
    void Replace_Next_Level();
    void Replace_LevelScreen();
    bool Level_Complete_Row(engine::Vec2 rootPoint, engine::Vec2 popupPoint);
    void Done_Tap();
    void Previous_Tap();
    void Replay_Tap();
    void Level_Tap();
    void Next_Tap();
    // What every way out of a scene drops: the icon ad, the rectangle banner, the reward listener.
    void Drop_Ads_And_Listener();

    static std::string Screen_Name_For(const std::string (&names)[15], int level);

    bool Owns_Popup = false;
    // Whether update() has run once.
    bool Updated_ = false;
};
