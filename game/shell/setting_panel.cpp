/*
 * Runs a scene's overlay on two mechanisms: the shared PopupOpen flag, and the rule that a node
 * with running actions is busy. init() builds the node tree with the settings and exit popups
 * shrunk to scale 0, so opening and closing them are only animations. Bar buttons, the back key
 * and touches lead to Open_Popup() or to one of the two close methods; opening claims the flag at
 * once, while closing releases it from a callback after the animation. The ways out of the scene
 * call Drop_Ads_And_Listener() before the director takes over, and update() keeps the flag and the
 * ad timers current.
 */
#include "shell/setting_panel.h"

#include <cstdio>

#include "analytics/analytics.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/promo_hub.h"
#include "shell/scene_starts.h"

using namespace engine;

namespace {

// The press feedback of the overlay's sprites: down to 0.9 and back in 0.3 s.
Action* Press_Pulse() { return Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f)); }

// This is the overlay's debounce: the length of a node's press sequence is also the time for which
// further taps on it are refused. An extra DelayTime at the end of a sequence therefore lengthens
// the lock without any visible change.
bool Idle(const Node* node) { return node->getNumberOfRunningActions() == 0; }

// The bounding box is in the parent's coordinates, so the point must be converted to the parent's
// space first, not to the node's own.
bool Hit(const Node* node, Vec2 pointInParent) { return node->getBoundingBox().containsPoint(pointInParent); }

}  // namespace

Setting_Panel* Setting_Panel::create() {
    auto* panel = autoreleased(new Setting_Panel());
    if (!panel->init()) return nullptr;
    return panel;
}

Setting_Panel::~Setting_Panel() {
    // An overlay that goes away with a popup open (a sub-scene popping itself) must not leave the
    // scene below thinking a popup is still up.
    if (!Owns_Popup) return;
    PopupOpen = false;
    // The settings and exit popups showed the rectangle banner; it must not outlive them.
    if (Setting_Open == 1 || Exit_Open == 1) BridgeClass::Hide_Box_Ad();
}

// An index outside 0 to 14 gives an empty string instead of reading past the array. Entries 11 to
// 14 exist, but init() does not fill them, so they come back empty as well.
std::string Setting_Panel::Screen_Name_For(const std::string (&names)[15], int level) {
    if (level < 0 || level >= 15) return {};
    return names[level];
}

bool Setting_Panel::init() {
    // Names by level; level 10 (the colouring-page picker) gets a name of its own.
    LC_Shown = 0;
    const char* names[] = {"Mainscreen",   "Bath_View",    "Doctor_View",        "HairSalon",
                           "Massage_View", "Dressup_View", "PuppyEating_View",   "HomeMaking",
                           "ToyRoom_View", "Play_View",    "ColorPage_Selection"};
    for (int i = 0; i < 11; ++i) Screen_Names[i] = names[i];

    // The level's analytics start.
    if (IS_Print) {
        // Level 3, for example, reports the screen "HairSalon_Screen" and the event
        // "HairSalon_Start".
        const std::string name = Screen_Name_For(Screen_Names, Selected_Level);
        if (analytics::Client* client = analytics::Client::instance()) {
            client->setCurrentScreen(name + "_Screen", name + "_Screen");
            client->logEvent(name + "_Start");
        }
    }

    // Banner off, no popup, the scene's music.
    BridgeClass::Hide_Banner_Ad();
    PopupOpen = false;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    // Level 0 is the level screen and -1 the title; both share the home music, and every other
    // value gets the level track.
    const bool inLevel = Selected_Level != 0 && Selected_Level != -1;
    audio->playBackgroundMusic(inLevel ? "BG_Start.mp3" : "BG_Home.mp3", true);

    // The top bar.
    Layout_Top_Bar();
    Overlay_Root = Layer::create();
    addChild(Overlay_Root);
    // An image-less sprite used as a timer: while a DelayTime runs on it, On_Key_Released()
    // ignores keys.
    Key_Gate = Sprite::create();
    Overlay_Root->addChild(Key_Gate);

    Setting_Btn = Button::create("BT_SETTING.png");
    Setting_Btn->setScale(1);
    Setting_Btn->setPosition(Bar_Start);
    Setting_Btn->addTouchEventListener([this](Ref* s, TouchEventType t) { Setting_Button_Action(s, t); });
    Overlay_Root->addChild(Setting_Btn);

    Level_Btn = Button::create("BT_Level.png");
    Level_Btn->setScale(1);
    Level_Btn->setPosition(Bar_Start + Bar_Step);
    Level_Btn->addTouchEventListener([this](Ref* s, TouchEventType t) { Level_btn_Action(s, t); });
    Overlay_Root->addChild(Level_Btn);

    // Nothing ever shows the next-level button; only its opacity follows the other buttons.
    Next_Btn = Button::create();
    Next_Btn->setFlippedX(true);
    Next_Btn->setScale(1);
    Next_Btn->setPosition(Next_Pos);
    Next_Btn->setVisible(false);
    Overlay_Root->addChild(Next_Btn);

    Done_Btn = Sprite::create("BT_Done.png");
    Done_Btn->setScale(1);
    Done_Btn->setPosition(Bar_Start + Bar_Step * 2);
    Done_Btn->setOpacity(0);
    Overlay_Root->addChild(Done_Btn);

    Previous_Btn = Sprite::create();
    Previous_Btn->setScale(1);
    Previous_Btn->setPosition(Previous_Pos);
    Previous_Btn->setVisible(false);
    Overlay_Root->addChild(Previous_Btn);

    // The icon-ad placeholder, pulsing while hidden.
    Icon_Ad = Sprite::create("Icon_Ad.png");
    Icon_Ad->setPosition(Icon_Pos);
    Icon_Ad->setVisible(false);
    addChild(Icon_Ad);
    Icon_Ad->runAction(Repeat::create(
        Sequence::create(ScaleTo::create(0.5f, 0.95f, 1.1f), ScaleTo::create(0.5f, 1.0f, 1.05f)), 0xFFFFFFFFu));

    // The popups.
    Setting_Open = 0;
    Create_Setting_Popup();
    ExitPopup();
    // This has to follow the two popup builders, which create the sound, music and home buttons it
    // touches, and precede the title's block below, because it would make the home and level
    // buttons visible again.
    Show_All_Btn();
    Create_LevelComplete_Popup();

    // The title screen has no level to leave and no home to go to.
    if (Selected_Level == -1) {
        Home_Btn->setVisible(false);
        Popup_Placeholder->setVisible(false);
        Level_Btn->setVisible(false);
        Icon_Ad->setPosition(570, 200);
    }

    // Input, the per-frame pacing and the delayed calls.
    EventDispatcher& events = Engine::current().events();
    Touch_Listener = TouchListenerAllAtOnce::create();
    Touch_Listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { On_Touches_Began(touches); };
    events.addEventListenerWithSceneGraphPriority(Touch_Listener, this);
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [this](int code) { On_Key_Released(code); };
    events.addEventListenerWithSceneGraphPriority(keys, this);
    scheduleUpdate();
    scheduleOnce([this](float) { Icon_Show(); }, 1.0f, "Icon_Show");
    // The name lets Open_Popup() cancel the banner when a popup opens within these 2 s.
    scheduleOnce([this](float) { Show_BannerAd_Dely(); }, 2.0f, "Show_BannerAd_Dely");
    return true;
}

// Directions 1 and 3 start the bar at the left edge, 2 and 4 at the right; 1 and 2 run it
// sideways, 3 and 4 downwards. The buttons sit at Bar_Start plus 0, 1 or 2 steps: settings, level,
// Done. With Direction 2 and a Max_Gap_WIDTH of 20 their x values are 610, 520 and 430.
void Setting_Panel::Layout_Top_Bar() {
    const float y0 = static_cast<float>(1020.0 + 0.8 * static_cast<double>(Max_Gap_HEIGHT));
    const float m = Max_Gap_WIDTH;
    // Only the bar's start is cut to whole numbers; the next and previous positions keep the
    // fraction. A Max_Gap_HEIGHT of 88 gives y0 = 1090.4 and a bar at 1090.
    const float y0Whole = static_cast<float>(static_cast<int>(y0));
    switch (Direction) {
        case 1:
            Bar_Start = {static_cast<float>(static_cast<int>(50 - m)), y0Whole};
            Bar_Step = {90, 0};
            Next_Pos = {0.5f * m + 450, y0};
            Previous_Pos = {50 - m, y0 - 90};
            Icon_Pos = {565, 900};
            break;
        case 2:
            Bar_Start = {static_cast<float>(static_cast<int>(m + 590)), y0Whole};
            Bar_Step = {-90, 0};
            Next_Pos = {m + 590, y0 - 90};
            Previous_Pos = {185 - m, y0};
            Icon_Pos = {85, 900};
            break;
        case 3:
            Bar_Start = {static_cast<float>(static_cast<int>(50 - m)), y0Whole};
            Bar_Step = {0, -90};
            Next_Pos = {0.5f * m + 450, y0};
            Previous_Pos = {140 - m, y0};
            Icon_Pos = {565, 900};
            break;
        case 4:
            Bar_Start = {static_cast<float>(static_cast<int>(m + 590)), y0Whole};
            Bar_Step = {0, -90};
            Next_Pos = {m + 500, y0};
            Previous_Pos = {185 - m, y0};
            Icon_Pos = {85, 900};
            break;
        default:
            log("overlay: unknown Direction %d; the top bar stays at the origin", Direction);
            // The step is zero as well, so the settings, level and Done buttons all land on one
            // point.
            Bar_Start = Bar_Step = Next_Pos = Previous_Pos = Icon_Pos = {0, 0};
            break;
    }
    // This comes after the switch because each case there assigns Icon_Pos.
    if (Selected_Level == -1) Icon_Pos = {570, 200};
}

void Setting_Panel::Create_Setting_Popup() {
    KeyValueStore* store = KeyValueStore::getInstance();
    Setting_Dimmer = Sprite::create("Black_Screen.png");
    Setting_Dimmer->setPosition(320, 568);
    Setting_Dimmer->setScale(2);
    Setting_Dimmer->setOpacity(0);
    Overlay_Root->addChild(Setting_Dimmer);

    // The buttons below are children of the popup: their positions are in its space, and they grow
    // and shrink with it. On_Touches_Began() converts the touch into that space for the same
    // reason.
    Setting_Popup = Sprite::create("BT_Setting_Popup.png");
    Setting_Popup->setPosition(320, 370);
    Setting_Popup->setScale(0);
    Overlay_Root->addChild(Setting_Popup);

    Sound_Btn = Sprite::create(store->getBoolForKey("SoundOn") ? "BT_ON.png" : "BT_OFF.png");
    Sound_Btn->setPosition(410, 320);
    Setting_Popup->addChild(Sound_Btn);

    Music_Btn = Sprite::create("BT_ON.png");
    Music_Btn->setPosition(410, 220);
    // Besides choosing the picture, this applies the stored setting to the music that init() has
    // just started. MainScreen raises the volume again once the overlay exists.
    if (store->getBoolForKey("MusicOn"))
        AudioEngine::getInstance()->setBackgroundMusicVolume(0.5f);
    else
        Music_Btn->setTexture("BT_OFF.png");
    Setting_Popup->addChild(Music_Btn);

    Home_Btn = Sprite::create("BT_HOME_STN.png");
    Home_Btn->setPosition(255, 100);
    Home_Btn->setScale(1);
    Setting_Popup->addChild(Home_Btn);

    // An image-less sprite at the popup's origin: its hit box is that one point.
    Popup_Placeholder = Sprite::create();
    Popup_Placeholder->setPosition(0, 0);
    Popup_Placeholder->setScale(1);
    Setting_Popup->addChild(Popup_Placeholder);

    Close_Btn = Sprite::create("BT_CLOSE.png");
    Close_Btn->setPosition(460, 455);
    Setting_Popup->addChild(Close_Btn);
}

void Setting_Panel::ExitPopup() {
    Exit_Dimmer = Sprite::create("Black_Screen.png");
    Exit_Dimmer->setPosition(320, 568);
    Exit_Dimmer->setScaleY(1.5f);
    Exit_Dimmer->setOpacity(0);
    Overlay_Root->addChild(Exit_Dimmer);

    Exit_Popup = Sprite::create("BT_EXIT_POPUP.png");
    Exit_Popup->setPosition(320, 370);
    Exit_Popup->setScale(1);
    Overlay_Root->addChild(Exit_Popup);
    Exit_Popup->stopAllActions();
    Exit_Popup->setScale(0);

    Yes_Item = MenuItemImage::create("BT_YES.png", "BT_YES.png", [this](Ref*) { YesClick(); });
    Yes_Item->setPosition(160, 120);
    Yes_Item->setScale(1);
    No_Item = MenuItemImage::create("BT_NO.png", "BT_NO.png", [this](Ref*) { NoClick(); });
    No_Item->setPosition(355, 120);
    No_Item->setScale(1);
    // Yes and No get their taps through the menu's callbacks, not through On_Touches_Began(). With
    // the menu at 0,0 the items' positions are plain popup coordinates.
    Exit_Menu = Menu::create({Yes_Item, No_Item});
    Exit_Menu->setPosition(0, 0);
    Exit_Popup->addChild(Exit_Menu);
    Exit_Dimmer->stopAllActions();
    Exit_Dimmer->setOpacity(0);
}

// --- scene-facing calls

void Setting_Panel::Hide_All_Btn() {
    // Hiding also disables: the tap handlers test isVisible() before they act. Done_Btn is not in
    // the list and keeps its state.
    for (Node* n : {static_cast<Node*>(Sound_Btn), static_cast<Node*>(Music_Btn), static_cast<Node*>(Home_Btn),
                    static_cast<Node*>(Setting_Btn), static_cast<Node*>(Previous_Btn), static_cast<Node*>(Level_Btn)})
        n->setVisible(false);
    Next_Btn->setOpacity(0);
}

// Shows all six without looking at the level, so a call on the title screen would also bring back
// the home and level buttons that init() hid there.
void Setting_Panel::Show_All_Btn() {
    for (Node* n : {static_cast<Node*>(Sound_Btn), static_cast<Node*>(Music_Btn), static_cast<Node*>(Home_Btn),
                    static_cast<Node*>(Setting_Btn), static_cast<Node*>(Previous_Btn), static_cast<Node*>(Level_Btn)})
        n->setVisible(true);
    Next_Btn->setOpacity(255);
}

void Setting_Panel::Icon_Hide() {
    Icon_Ad->setVisible(false);
    BridgeClass::Hide_Icon_Ad();
}

void Setting_Panel::Icon_Show() {}

// --- top bar

void Setting_Panel::Setting_Button_Action(Ref*, TouchEventType type) {
    if (type != TouchEventType::Began) return;
    // While the level button's press plays, its exit popup is on its way.
    if (PopupOpen || !Idle(Level_Btn) || !Setting_Btn->isVisible() || !Idle(Setting_Btn)) return;
    // The last 0.33 s show nothing but keep the button busy for 0.63 s in all, longer than the
    // popup's 0.5 s opening. Until then Level_btn_Action() and On_Touches_Began() ignore input.
    Setting_Btn->runAction(
        Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f), DelayTime::create(0.33f)));
    Open_Setting_Popup();
}

void Setting_Panel::Level_btn_Action(Ref*, TouchEventType type) {
    if (type != TouchEventType::Began) return;
    // While the settings button's press plays, its popup has just opened.
    if (PopupOpen || !Idle(Setting_Btn)) return;
    if (!Level_Btn->isVisible() || !Idle(Level_Btn)) return;
    // The exit popup opens from the callback, 0.3 s after the press, so PopupOpen is still false
    // in between. The Idle() tests in both button handlers cover that gap.
    Level_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f),
                                          CallFunc::create([this] { Open_Exit_Popup(); })));
    Play_Sound("Button_Press.mp3");
    Touch_Listener->setEnabled(false);
    // An older timer of this name, left pending, would switch the listener back on too early.
    unschedule("Touch_Enable");
    scheduleOnce([this](float) { Touch_Enable(); }, 0.3f, "Touch_Enable");
}

void Setting_Panel::Touch_Enable() { Touch_Listener->setEnabled(true); }

void Setting_Panel::Show_BannerAd_Dely() { BridgeClass::Show_Top_Banner_Ad(); }

void Setting_Panel::Claim_Popup() {
    PopupOpen = true;
    Owns_Popup = true;
}

void Setting_Panel::Reclaim_Popup() {
    // update() calls this on every frame, so while a popup is up the flag cannot stay cleared from
    // outside. An overlay that does not own the flag leaves it alone.
    if (Owns_Popup && !PopupOpen) PopupOpen = true;
}

void Setting_Panel::Release_Popup() {
    // The open flags decide, not the caller. If the back key opens the exit popup while the
    // settings popup is still folding away, the settings popup's callback arrives here with
    // Exit_Open at 1, and the flag stays claimed.
    if (Setting_Open == 1 || Exit_Open == 1 || LC_Shown == 1) return;
    PopupOpen = false;
    Owns_Popup = false;
}

// --- settings and exit popups

void Setting_Panel::Open_Setting_Popup() { Open_Popup(Setting_Popup, Setting_Dimmer, Setting_Open); }

// openFlag refers to the member Setting_Open or Exit_Open, whichever belongs to the popup. It is
// set before any animation starts, so a second request is turned away from that moment on.
void Setting_Panel::Open_Popup(Sprite* popup, Sprite* dimmer, int& openFlag) {
    // One popup at a time: a request while another of this overlay stands is ignored.
    if (!Idle(popup) || Setting_Open == 1 || Exit_Open == 1 || LC_Shown == 1) return;
    openFlag = 1;
    BridgeClass::Hide_Banner_Ad();
    // Without this, a banner scheduled earlier would appear while the popup is open.
    unschedule("Show_BannerAd_Dely");
    Claim_Popup();
    Touch_Listener->setEnabled(false);
    popup->stopAllActions();
    dimmer->stopAllActions();
    Play_Sound("PanelIn.mp3");
    popup->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)));
    // The dimmer's sequence also serves as the clock: 0.2 s of fading and 0.3 s of waiting match
    // the popup's 0.5 s of growth, and only then are touches accepted again.
    dimmer->runAction(Sequence::create(EaseBackOut::create(FadeTo::create(0.2f, 200)), DelayTime::create(0.3f),
                                       CallFunc::create([this] { Touch_Enable(); })));
    BridgeClass::Show_Box_Ad();
    Icon_Ad->setVisible(false);
    BridgeClass::Hide_Icon_Ad();
}

void Setting_Panel::Close_Setting_Popup() {
    // A popup that is still growing or shrinking ignores the request, so the close cannot run
    // twice.
    if (!Idle(Setting_Popup)) return;
    // Setting_Open drops at once, but PopupOpen stays set until the callback 0.65 s later. Buttons
    // beneath that test the flag, such as those of the title screen, stay dead until the popup is
    // gone.
    Setting_Open = 0;
    Play_Sound("Button_Press.mp3");
    BridgeClass::Hide_Box_Ad();
    Touch_Listener->setEnabled(false);
    Setting_Popup->stopAllActions();
    Setting_Dimmer->stopAllActions();
    Play_Sound("PanelOut.mp3");
    Setting_Popup->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 0.0f)));
    Setting_Dimmer->runAction(
        Sequence::create(FadeTo::create(0.5f, 0), DelayTime::create(0.15f), CallFunc::create([this] {
                             Touch_Enable();
                             // The banner returns 2 s after the popup has closed, about 2.65 s
                             // after the tap, unless another popup opens and cancels it.
                             scheduleOnce([this](float) { Show_BannerAd_Dely(); }, 2.0f, "Show_BannerAd_Dely");
                             Release_Popup();
                         })));
}

void Setting_Panel::Open_Exit_Popup() { Open_Popup(Exit_Popup, Exit_Dimmer, Exit_Open); }

void Setting_Panel::Close_Exit_Popup() {
    if (!Idle(Exit_Popup)) return;
    Exit_Open = 0;
    Play_Sound("Button_Press.mp3");
    BridgeClass::Hide_Box_Ad();
    // Unlike the settings popup, this one leaves Touch_Listener on: On_Touches_Began() already
    // ignores touches while Exit_Dimmer is animating, here for 0.5 s.
    Exit_Popup->stopAllActions();
    Exit_Dimmer->stopAllActions();
    Play_Sound("PanelOut.mp3");
    Exit_Popup->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 0.0f)));
    Exit_Dimmer->runAction(Sequence::create(FadeTo::create(0.2f, 0), DelayTime::create(0.3f), CallFunc::create([this] {
                                                scheduleOnce([this](float) { Show_BannerAd_Dely(); }, 2.0f,
                                                             "Show_BannerAd_Dely");
                                                Release_Popup();
                                            })));
}

void Setting_Panel::YesClick() {
    // The dimmer is idle only once the opening animation is over, so early taps do not count. The
    // same test refuses a second Yes, because the first one clears PopupOpen.
    if (!PopupOpen || !Idle(Exit_Dimmer)) return;
    Key_Gate->runAction(DelayTime::create(2));
    Yes_Item->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f)));
    // The popup stays up until the scene changes; the game is on its way out.
    PopupOpen = false;
    // Ownership must go together with the flag: otherwise Reclaim_Popup() would set PopupOpen
    // again on the next frame, and the destructor would clear it after the next scene has started.
    Owns_Popup = false;
    BridgeClass::Hide_Box_Ad();
    Play_Sound("Button_Press.mp3");
    scheduleOnce([this](float) { Replace_Sceen(); }, 0.5f, "Replace_Sceen");
}

void Setting_Panel::NoClick() {
    if (!PopupOpen || !Idle(Exit_Dimmer)) return;
    Key_Gate->runAction(DelayTime::create(2));
    No_Item->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f)));
    Close_Exit_Popup();
}

void Setting_Panel::Replace_Sceen() {
    Drop_Ads_And_Listener();
    Director* director = Director::getInstance();
    // A confirmed exit goes one step back: from the level screen to the title, from the title out
    // of the game, and from any other level to the level screen.
    if (Selected_Level == 0) {
        director->replaceAllScenes(Create_Title_Scene(), Transition::fade(1));
    } else if (Selected_Level == -1) {
        director->end();
    } else {
        // Set before the level screen is created, because its initialisation runs during that call
        // and has to find the new value.
        Selected_Level = 0;
        director->replaceAllScenes(Create_Level_Screen_Scene(), Transition::fade(1));
    }
}

void Setting_Panel::Drop_Ads_And_Listener() {
    Icon_Ad->setVisible(false);
    BridgeClass::Hide_Icon_Ad();
    BridgeClass::Hide_Box_Ad();
    PromoHub::removePromoHubRewardListener();
}

// --- back key

void Setting_Panel::On_Key_Released(int keyCode) {
    // Any released key closes the gate, not just the back key, so a back press within 2 s of
    // another key is ignored.
    if (!Idle(Key_Gate)) return;
    Key_Gate->runAction(DelayTime::create(2));
    log("Key with keycode %d released", keyCode);
    if (keyCode != kKeyBack) return;
    // Once the level is complete only the level-complete popup may stand.
    if (Setting_Open == 1 || LC_Shown == 1 || Level_Done) return;
    // The back key toggles the exit popup. This path does not test PopupOpen; the flags checked
    // inside Open_Popup() keep it from opening a second popup.
    if (Exit_Open)
        Close_Exit_Popup();
    else
        Open_Exit_Popup();
}

// --- touches

void Setting_Panel::On_Touches_Began(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    const Vec2 p = touches.front()->getLocation();
    // Taps are dropped while either popup is opening or closing, so the rows below see only
    // settled popups.
    if (!Idle(Setting_Btn) || !Idle(Exit_Dimmer) || !Idle(Setting_Dimmer)) return;
    const Vec2 settingsPoint = Setting_Popup->convertToNodeSpace(p);
    if (Settings_Row(settingsPoint)) return;
    Level_Complete_Row(Overlay_Root->convertToNodeSpace(p), LC_Popup->convertToNodeSpace(p));
}

// Returns true when the tap was used, which keeps the caller from offering the same touch to the
// level-complete row.
bool Setting_Panel::Settings_Row(Vec2 sp) {
    // The visibility test matters on the title screen, where Home_Btn is hidden but still has its
    // place in the popup. The idle test limits each button to one tap per press animation.
    auto usable = [&](Sprite* s) { return PopupOpen && Hit(s, sp) && s->isVisible() && Idle(s); };
    if (usable(Home_Btn) && Setting_Open == 1) {
        Close_Setting_Popup();
        Play_Sound("Button_Press.mp3");
        // The sequence lasts 0.8 s and so outlasts the 0.65 s close started above: PopupOpen is
        // released before the scene changes. This path leads to the title from whatever level is
        // selected.
        Home_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f),
                                             DelayTime::create(0.5f), CallFunc::create([this] {
                                                 Drop_Ads_And_Listener();
                                                 Director::getInstance()->replaceAllScenes(Create_Title_Scene(),
                                                                                           Transition::fade(1));
                                             })));
        return true;
    }
    if (usable(Music_Btn) && Setting_Open == 1) {
        Music_Btn->runAction(Press_Pulse());
        Toggle_Music();
        Play_Sound("Button_Press.mp3");
        return true;
    }
    if (usable(Sound_Btn) && Setting_Open == 1) {
        Sound_Btn->runAction(Press_Pulse());
        // Toggled before the click is played, so the click is already heard at the new effects
        // volume.
        Toggle_Sound();
        Play_Sound("Button_Press.mp3");
        return true;
    }
    for (Sprite* closer : {Close_Btn, Popup_Placeholder}) {
        if (usable(closer)) {
            closer->runAction(Press_Pulse());
            Play_Sound("Button_Press.mp3");
            Close_Setting_Popup();
            return true;
        }
    }
    return false;
}

void Setting_Panel::Toggle_Music() {
    KeyValueStore* store = KeyValueStore::getInstance();
    AudioEngine* audio = AudioEngine::getInstance();
    if (!store->getBoolForKey("MusicOn")) {
        store->setBoolForKey("MusicOn", true);
        store->flush();
        audio->setBackgroundMusicVolume(0.5f);
        Music_Btn->setTexture("BT_ON.png");
    } else {
        store->setBoolForKey("MusicOn", false);
        store->flush();
        Music_Btn->setTexture("BT_OFF.png");
        // Muting only lowers the volume. The track keeps running, so switching the music on again
        // needs no restart.
        audio->setBackgroundMusicVolume(0);
    }
}

void Setting_Panel::Toggle_Sound() {
    KeyValueStore* store = KeyValueStore::getInstance();
    AudioEngine* audio = AudioEngine::getInstance();
    if (!store->getBoolForKey("SoundOn")) {
        store->setBoolForKey("SoundOn", true);
        store->flush();
        audio->setEffectsVolume(1);
        Sound_Btn->setTexture("BT_ON.png");
    } else {
        store->setBoolForKey("SoundOn", false);
        store->flush();
        Sound_Btn->setTexture("BT_OFF.png");
        // Never quite silent: the confirming tap still plays, very softly.
        audio->setEffectsVolume(0.001f);
    }
}

// --- ad pacing

void Setting_Panel::update(float dt) {
    // A scene pushed from one of its parent's actions is made while the parent still runs that frame,
    // so the parent's overlay may take its popup's flag back after this one cleared it: the new scene
    // starts under no popup of the parent's, which waits paused and takes the flag back on the pop.
    if (!Updated_) {
        Updated_ = true;
        // A popup that this overlay opened before its first frame keeps the flag.
        if (!Owns_Popup) PopupOpen = false;
    }
    Reclaim_Popup();
    // The counters add up seconds and are not reset here. Once one has reached its delay, its flag
    // is raised again on every frame, so clearing the flag alone does not last; the counter has to
    // go back too.
    Full_Ad_CNT += dt;
    if (Full_Ad_CNT >= Full_AD_Delay) IS_FULL_AD = true;
    Banner_Ad_CNT += dt;
    if (Banner_Ad_CNT >= Banner_AD_Delay) IS_BANNER_AD = true;
}
