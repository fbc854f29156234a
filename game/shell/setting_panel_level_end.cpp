// How a level ends in the overlay: the level-complete popup with its Level, Replay and Next buttons,
// the Done button of the free-form levels, and the previous-level control.
#include "analytics/analytics.h"
#include "app/replace_level.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/promo_hub.h"
#include "shell/scene_starts.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

// Taps are refused while a button still runs an action, so an animation doubles as a lock against
// a second tap.
bool Idle(const Node* node) { return node->getNumberOfRunningActions() == 0; }
// A bounding box is measured in the parent's space, so buttons on the overlay need the overlay
// point and the popup's buttons need the popup point.
bool Hit(const Node* node, Vec2 pointInParent) { return node->getBoundingBox().containsPoint(pointInParent); }

// The position is relative to the parent. The button starts at scale 0 and so stays invisible
// until Pop_In_Buttons() grows it.
Sprite* Popup_Button(const char* image, Vec2 at, Node* parent) {
    Sprite* s = Sprite::create(image);
    s->setPosition(at);
    s->setScale(0);
    parent->addChild(s);
    return s;
}

}  // namespace

void Setting_Panel::Create_LevelComplete_Popup() {
    LC_Dimmer = Sprite::create("Black_Screen.png");
    LC_Dimmer->setPosition(320, 568);
    LC_Dimmer->setScaleY(1.5f);
    // Fully transparent until Open_LevelComplete_Popup() fades it to 200.
    LC_Dimmer->setOpacity(0);
    Overlay_Root->addChild(LC_Dimmer);

    LC_Popup = Sprite::create("BT_LCPopup.png");
    LC_Popup->setPosition(320, 618);
    LC_Popup->setScale(0);
    Overlay_Root->addChild(LC_Popup);
    LC_Next = Popup_Button("BT_NEXT.png", {380, -120}, LC_Popup);
    LC_Replay = Popup_Button("BT_REPLAY.png", {265, -120}, LC_Popup);
    LC_Level = Popup_Button("BT_Level.png", {150, -120}, LC_Popup);

    // Both emitters are built here but stopped at once; Pop_In_Buttons() restarts them with
    // resetSystem(). The left one is mirrored by its negative X scale.
    Winner_Left = ParticleSystem::create("Winner_Particle.plist");
    Winner_Left->setPosition(107, 645);
    Winner_Left->setScaleX(-1);
    Winner_Left->stopSystem();
    addChild(Winner_Left);
    Winner_Right = ParticleSystem::create("Winner_Particle.plist");
    Winner_Right->setPosition(545, 651);
    Winner_Right->stopSystem();
    addChild(Winner_Right);
}

// Ends a level that finishes by itself. The result appears 2 s later, while Done_Tap(), the
// player's own way to finish, waits only 1 s.
void Setting_Panel::Level_Complete_Call() {
    Level_Done = true;
    Drop_Ads_And_Listener();
    if (IS_Print) {
        if (analytics::Client* client = analytics::Client::instance())
            client->logEvent(Screen_Name_For(Screen_Names, Selected_Level) + "_End");
    }
    // Level 10 skips the popup and returns straight to the level screen.
    if (Selected_Level == 10)
        scheduleOnce([this](float) { Replace_LevelScreen(); }, 2.0f, "Replace_LevelScreen");
    else
        scheduleOnce([this](float) { Open_LevelComplete_Popup(); }, 2.0f, "Open_LevelComplete_Popup");
}

void Setting_Panel::Enable_Done_Btn() {
    Play_Sound("Button_Scale.mp3");
    Done_Btn->setVisible(true);
    Done_Btn->setOpacity(255);
    // The pulse never ends, so Idle() could not tell whether this button is free.
    // Level_Complete_Row() therefore checks its tag, visibility and full opacity instead.
    Done_Btn->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 0.9f), ScaleTo::create(0.3f, 1.0f))));
}

void Setting_Panel::Open_LevelComplete_Popup() {
    // A second call while the popup is still scaling in does nothing, so the rating counter is not
    // advanced twice for one opening.
    if (!Idle(LC_Popup)) return;
    Claim_Popup();
    // Touches stay off until Pop_In_Buttons() calls Touch_Enable(), about half a second later.
    Touch_Listener->setEnabled(false);
    LC_Shown = 1;
    // Counting from 0, the first two openings only raise the counter; the third asks for a rating
    // and starts the count again.
    if (++Rate_CNT >= 3) {
        BridgeClass::RateGame();
        Rate_CNT = 0;
    }
    BridgeClass::Hide_Banner_Box_Ad();
    LC_Popup->stopAllActions();
    LC_Dimmer->stopAllActions();
    Play_Sound("PanelIn.mp3");
    LC_Popup->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)));
    // The 0.2 s fade plus the 0.3 s wait equals the popup's own 0.5 s growth, so the buttons start
    // to appear just as the popup reaches full size.
    LC_Dimmer->runAction(Sequence::create(EaseBackOut::create(FadeTo::create(0.2f, 200)), DelayTime::create(0.3f),
                                          CallFunc::create([this] { Pop_In_Buttons(); })));
}

void Setting_Panel::Pop_In_Buttons() {
    Play_Sound("View_Done_Particle.mp3");
    Winner_Left->resetSystem();
    Winner_Right->resetSystem();
    const struct {
        Sprite* button;
        float delay;
    } order[] = {{LC_Level, 0.0f}, {LC_Replay, 0.24f}, {LC_Next, 0.48f}};
    // The buttons follow one another 0.24 s apart, and each takes 0.5 s to grow. Touches come back
    // before that ends, but the Idle() test in Level_Complete_Row() still refuses a growing
    // button: Next, for example, reacts only after 0.48 + 0.5 = 0.98 s.
    for (const auto& b : order) {
        b.button->runAction(Sequence::create(DelayTime::create(b.delay),
                                             CallFunc::create([] { Play_Sound("Button_Press.mp3"); }),
                                             EaseBackOut::create(ScaleTo::create(0.5f, 1.2f))));
    }
    Touch_Enable();
}

// Runs from the timers of Previous_Tap(), which has changed Selected_Level by then, and of
// Replay_Tap(), which leaves it as it was.
void Setting_Panel::Replace_Next_Level() {
    Drop_Ads_And_Listener();
    Replace_Level();
}

void Setting_Panel::Replace_LevelScreen() {
    Touch_Listener->setEnabled(false);
    Drop_Ads_And_Listener();
    Director::getInstance()->replaceAllScenes(Create_Level_Screen_Scene(), Transition::fade(1));
}

// --- the touches on the Done button, the previous-level control and the popup's buttons

bool Setting_Panel::Level_Complete_Row(Vec2 root, Vec2 popup) {
    // Returns true when the touch is used up here. Done and the previous-level control need
    // PopupOpen to be false and the popup's buttons need it to be true, so the two groups never
    // compete for one touch.
    if (Hit(Done_Btn, root) && !PopupOpen && Done_Btn->isVisible() && Done_Btn->getTag() == -1 &&
        Done_Btn->getOpacity() == 255) {
        Done_Tap();
        return true;
    }
    if (Hit(Previous_Btn, root) && !PopupOpen && Previous_Btn->isVisible() && Idle(Previous_Btn)) {
        // There is no level before the first one while the title screen runs.
        if (Selected_Level < 1) return true;
        Previous_Tap();
        return true;
    }
    // A tag of -1 means not yet tapped. The tap handlers set it to 1, so a button cannot fire
    // again after its short animation has ended.
    auto usable = [&](Sprite* s) {
        return Hit(s, popup) && PopupOpen && s->isVisible() && Idle(s) && s->getTag() == -1;
    };
    if (usable(LC_Replay)) {
        Replay_Tap();
        return true;
    }
    if (usable(LC_Level)) {
        Level_Tap();
        return true;
    }
    if (usable(LC_Next)) {
        Next_Tap();
        return true;
    }
    return false;
}

void Setting_Panel::Done_Tap() {
    Level_Done = true;
    // Ends the endless pulse, which would otherwise fight the press animation over the scale.
    Done_Btn->stopAllActions();
    // Any tag other than -1 makes Level_Complete_Row() ignore further taps on Done.
    Done_Btn->setTag(0);
    Icon_Hide();
    Hide_All_Btn();
    Done_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f), Hide::create()));
    Play_Sound("Button_Press.mp3");
    scheduleOnce([this](float) { Open_LevelComplete_Popup(); }, 1.0f, "Open_LevelComplete_Popup");
}

void Setting_Panel::Previous_Tap() {
    // The trailing 2 s delay keeps the control busy for 2.3 s in all, well past the scene switch
    // at 0.5 s, so it cannot be tapped twice.
    Previous_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f), Hide::create(),
                                             DelayTime::create(2)));
    Play_Sound("Button_Press.mp3");
    // Steps back with a wrap: 7 becomes 6, and 1 becomes 10. The caller has already turned away
    // values below 1.
    Selected_Level = Selected_Level == 1 ? 10 : Selected_Level - 1;
    // Nothing else may change the scene in the half second before the switch (the colouring scene's
    // back arrow would leave the game in the picker believing it is in the level chosen here); the
    // next scene switches input on again as it starts.
    Engine::current().events().setEnabled(false);
    scheduleOnce([this](float) { Replace_Next_Level(); }, 0.5f, "Replace_Next_Level");
}

void Setting_Panel::Replay_Tap() {
    Touch_Listener->setEnabled(false);
    BridgeClass::Hide_Box_Ad();
    Icon_Hide();
    LC_Replay->setTag(1);
    // Ends at 1.2, the size Pop_In_Buttons() left the button at, so it does not jump.
    LC_Replay->runAction(Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.15f, 1.2f)));
    Play_Sound("Button_Press.mp3");
    scheduleOnce([this](float) { Replace_Next_Level(); }, 1.0f, "Replace_Next_Level");
}

void Setting_Panel::Level_Tap() {
    Play_Sound("Button_Press.mp3");
    Touch_Listener->setEnabled(false);
    BridgeClass::Hide_Box_Ad();
    Icon_Hide();
    LC_Level->setTag(1);
    // The scene change is the last step of the sequence, so it waits for the 0.3 s press animation
    // without a separate timer.
    LC_Level->runAction(Sequence::create(
        ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.15f, 1.2f), CallFunc::create([this] {
            Touch_Listener->setEnabled(false);
            Drop_Ads_And_Listener();
            Director::getInstance()->replaceAllScenes(Create_Level_Screen_Scene(), Transition::fade(1));
        })));
}

void Setting_Panel::Next_Tap() {
    Play_Sound("Button_Press.mp3");
    Touch_Listener->setEnabled(false);
    BridgeClass::Hide_Box_Ad();
    LC_Next->setTag(1);
    // After the last shown level comes the first; Click_LVL stays 1-based and inside the list.
    if (Click_LVL >= Total_Show_Lvl || Click_LVL < 0 || Click_LVL >= kLevelArraySize - 1) Click_LVL = 0;
    // The index was reset to 0 if it stood at the end, so this yields 1 to Total_Show_Lvl: with 5
    // shown levels, 5 goes to 1 and 2 goes to 3. Entry 0 of Show_Lvl_Thumb is never read here.
    Click_LVL += 1;
    Selected_Level = Show_Lvl_Thumb[Click_LVL];
    LC_Next->runAction(
        Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f), CallFunc::create([this] {
                             Drop_Ads_And_Listener();
                             Replace_Level();
                         })));
}
