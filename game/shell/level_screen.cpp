#include "shell/level_screen.h"

#include <algorithm>
#include <string>

#include "app/replace_level.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "services/bridge_class.h"
#include "services/game_state.h"
#include "shell/character_selection.h"

using namespace engine;

Scene* LevelScreen::createScene() {
    Scene* scene = Scene::create();
    auto* layer = autoreleased(new LevelScreen());
    if (layer->init()) scene->addChild(layer);
    return scene;
}

bool LevelScreen::init() {
    // No ads, no effects left over; the music keeps playing at the chosen volume.
    BridgeClass::Hide_Banner_Ad();
    BridgeClass::Hide_Box_Ad();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->setBackgroundMusicVolume(KeyValueStore::getInstance()->getBoolForKey("MusicOn") ? 1.0f : 0.0f);

    // This screen has no popup of its own: a flag left set by the scene before must not linger.
    Selected_Level = 0;
    PopupOpen = false;

    // The backdrop and the slots, raised on tall windows.
    const double g = 0.8 * static_cast<double>(New_Max_Gap_HEIGHT);
    auto raised = [g](double y) { return static_cast<float>(y + g); };
    Sprite* background = Sprite::create("LS_BG.png");
    background->setPosition(320, 568);
    addChild(background);
    Sprite* title = Sprite::create("LS_Title.png");
    title->setPosition(320, raised(1099));
    addChild(title);
    const float slotX[kLevels] = {113, 318, 528, 113, 318, 528, 213, 447, 337};
    const double slotY[kLevels] = {802, 802, 802, 567, 567, 567, 330, 330, 108};
    for (int k = 1; k <= kLevels; ++k) Slot_Position[k] = {slotX[k - 1], raised(slotY[k - 1])};

    // One button per level, each at its own slot, hidden until the order lists it.
    for (int n = 1; n <= kLevels; ++n) {
        Button* thumb = Button::create("LS_Thumb_" + std::to_string(n) + ".png");
        thumb->setEnabled(false);
        thumb->setBright(true);
        thumb->setScale(1);
        thumb->setVisible(false);
        thumb->setTag(n);
        thumb->setPosition(Slot_Position[n]);
        thumb->addTouchEventListener([this](Ref* s, TouchEventType t) { Level_ThumbClick(s, t); });
        addChild(thumb);
        Level_Thumb[n] = thumb;
    }

    // The k-th configured level is drawn at slot k; a level the buttons do not have is skipped.
    const int shown = std::clamp(Total_Show_Lvl, 0, std::min(kLevels, kLevelArraySize - 1));
    for (int k = 1; k <= shown; ++k) {
        const int n = Show_Lvl_Thumb[k];
        if (n < 1 || n > kLevels) continue;
        Level_Slot[n] = k;
        Level_Thumb[n]->setVisible(true);
        Level_Thumb[n]->setEnabled(true);
        Level_Thumb[n]->setPosition(Slot_Position[k]);
    }

    // Back and the burst for the tapped thumbnail.
    Back_Item = MenuItemImage::create("BT_Previous.png", "BT_Previous.png", [this](Ref* s) { Back_Button_Click(s); });
    Back_Menu = Menu::create({Back_Item});
    Back_Menu->setPosition(50 - Max_Gap_WIDTH, raised(970));
    addChild(Back_Menu, 1);
    Select_Particle = ParticleSystem::create("Tool_Complete.plist");
    Select_Particle->stopSystem();
    addChild(Select_Particle, 1);

    // The wobble starts a moment after the screen.
    scheduleOnce([this](float) { Random_Effect(); }, 0.6f, "Random_Effect_Start");

    // The back key and the fit to the window.
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [this](int code) { On_Key_Released(code); };
    Engine::current().events().addEventListenerWithSceneGraphPriority(keys, this);
    setScale(New_Max_ScaleX, New_Max_ScaleY);
    setAnchorPoint({0.5f, 0});

    // The ad pacing runs while the child browses.
    scheduleUpdate();

    // Nothing reacts for the first 3 s.
    unschedule("Touch_Enable");
    Engine::current().events().setEnabled(false);
    Back_Menu->setEnabled(false);
    scheduleOnce([this](float) { Touch_Enable(); }, 3.0f, "Touch_Enable");
    return true;
}

void LevelScreen::Touch_Enable() {
    Engine::current().events().setEnabled(true);
    Back_Menu->setEnabled(true);
    // Hidden buttons stay hidden, so they still take no touch.
    for (int n = 1; n <= kLevels; ++n) {
        Level_Thumb[n]->setEnabled(true);
        Level_Thumb[n]->setBright(true);
    }
}

void LevelScreen::update(float dt) {
    Full_Ad_CNT += dt;
    if (Full_AD_Delay <= Full_Ad_CNT) IS_FULL_AD = true;
    Banner_Ad_CNT += dt;
    if (Banner_AD_Delay <= Banner_Ad_CNT) IS_BANNER_AD = true;
}

void LevelScreen::Random_Effect() {
    // A pick may land on a hidden level; that round then shows nothing and the loop goes on.
    const int n = random_int(1, kLevels);
    Level_Thumb[n]->runAction(Sequence::create(RotateTo::create(1, 3), RotateTo::create(1, -3),
                                               RotateTo::create(0.5f, 0),
                                               CallFunc::create([this] { Random_Effect(); })));
    const int m = random_int(1, kLevels);
    Level_Thumb[m]->runAction(Sequence::create(ScaleTo::create(1, 0.95f), ScaleTo::create(1, 1)));
}

void LevelScreen::Level_ThumbClick(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    auto* tapped = dynamic_cast<Button*>(sender);
    if (!tapped || tapped->getTag() < 1 || tapped->getTag() > kLevels) return;

    // One level only: nothing else counts until it runs.
    unschedule("Random_Effect_Start");
    Engine::current().events().setEnabled(false);
    Back_Menu->setEnabled(false);

    // 2 and 3.
    Selected_Level = tapped->getTag();
    Click_LVL = Level_Slot[Selected_Level];
    AudioEngine::getInstance()->playEffect("Sparkle.mp3");

    // Every thumbnail stops where it is meant to stand, the wobble loop with it.
    const int levels = std::clamp(Total_Level, 0, kLevels);
    for (int n = 1; n <= levels; ++n) {
        Button* thumb = Level_Thumb[n];
        thumb->stopAllActions();
        thumb->setRotation(0);
        thumb->setScale(1);
        thumb->setEnabled(false);
        thumb->setBright(true);
    }

    // A burst, a press, and the level 1.2 s after the tap.
    Select_Particle->setPosition(tapped->getPosition());
    Select_Particle->resetSystem();
    tapped->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1), DelayTime::create(1),
                                       CallFunc::create([this] { Replace_Scene(); })));
}

void LevelScreen::Replace_Scene() {
    if (Selected_Level < 1 || Selected_Level > kLevels) return;
    float d = 1;
    if (IS_FULL_AD) {
        // The interstitial covers the switch, so it needs no fade of its own.
        BridgeClass::Show_Admob_FullAd();
        d = 0;
    }
    Transition transition = *Level_Transition(Selected_Level);
    transition.duration = d;
    Director::getInstance()->replaceScene(Create_Level_Scene(Selected_Level), transition);
}

void LevelScreen::Back_Button_Click(Ref*) {
    Engine::current().events().setEnabled(false);
    Back_Menu->setEnabled(false);
    AudioEngine::getInstance()->playEffect("Button_Press.mp3");
    Back_Item->runAction(Sequence::create(
        ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1), DelayTime::create(0.2f), CallFunc::create([] {
            Director::getInstance()->replaceScene(Character_Selection::createScene(),
                                                  Transition::fadeTiledBottomLeft(0.3f));
        })));
}

void LevelScreen::On_Key_Released(int keyCode) {
    log("Key with keycode %d released", keyCode);
    if (keyCode != kKeyBack) return;
    Engine::current().events().setEnabled(false);
    Back_Menu->setEnabled(false);
    AudioEngine::getInstance()->stopAllEffects();
    Director::getInstance()->replaceScene(Character_Selection::createScene(), Transition::fadeTiledUp(0.5f));
}
