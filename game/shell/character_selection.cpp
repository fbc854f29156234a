/*
 * Lets the player choose one of four puppies, then moves on to the level screen or back to the
 * main screen. init builds the sprites, back button and listeners; a touch on a puppy stores its
 * number in Character_No and Apply_Character plays the feedback and schedules the scene change.
 * The back button and the back key lead to the main screen instead. These exits share Leaving: the
 * first to run sets it and switches event dispatch off, so a second cannot start another scene
 * change.
 */
#include "shell/character_selection.h"

#include <string>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"

using namespace engine;

// The layer joins the scene only if init succeeds; otherwise the caller gets a scene without it.
Scene* Character_Selection::createScene() {
    Scene* scene = Scene::create();
    auto* layer = autoreleased(new Character_Selection());
    if (layer->init()) scene->addChild(layer);
    return scene;
}

bool Character_Selection::init() {
    // No ads, no effects left over. This screen has no popup of its own, so a flag left set by
    // the screen before must not freeze its puppies.
    Selected_Level = 0;
    PopupOpen = false;
    BridgeClass::Hide_Banner_Ad();
    BridgeClass::Hide_Box_Ad();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    // Only the volume changes; the music is neither started nor stopped here.
    audio->setBackgroundMusicVolume(KeyValueStore::getInstance()->getBoolForKey("MusicOn") ? 1.0f : 0.0f);

    // The puppies pop in one after another.
    Select_BG = Sprite::create("LS_BG.png");
    Select_BG->setPosition(320, 568);
    addChild(Select_BG);
    // Moves both rows and the back button up together. A gap of 100 gives h = 80, so the rows sit
    // at 789 and 364 and the button at 1050.
    const double h = 0.8 * static_cast<double>(New_Max_Gap_HEIGHT);
    const Vec2 places[4] = {{163, static_cast<float>(709 + h)},
                            {478, static_cast<float>(709 + h)},
                            {163, static_cast<float>(284 + h)},
                            {478, static_cast<float>(284 + h)}};
    for (int n = 1; n <= 4; ++n) {
        Sprite* puppy = Sprite::create("Character_Selection_" + std::to_string(n) + ".png");
        // Hidden and at scale 0 until its turn. The delays are 0.5, 0.74, 0.98 and 1.22 s, so the
        // last puppy is fully grown at 1.72 s.
        puppy->setScale(0);
        puppy->setVisible(false);
        puppy->runAction(
            Sequence::create(DelayTime::create(0.5f + 0.24f * static_cast<float>(n - 1)), Show::create(),
                             CallFunc::create([] { AudioEngine::getInstance()->playEffect("Button_Scale.mp3"); }),
                             EaseBackOut::create(ScaleTo::create(0.5f, 1))));
        puppy->setPosition(places[n - 1]);
        addChild(puppy, 0);
        Puppy_Pick[n - 1] = puppy;
    }

    // The back button and the burst for the chosen puppy.
    Back_Item = MenuItemImage::create("BT_Previous.png", "BT_Previous.png", [this](Ref* s) { Back_Button_Click(s); });
    Back_Menu = Menu::create({Back_Item});
    Back_Menu->setPosition(50 - New_Max_Gap_WIDTH, static_cast<float>(970 + h));
    addChild(Back_Menu, 1);
    Pick_Particle = ParticleSystem::create("Tool_Complete.plist");
    // Keeps the burst quiet until Apply_Character moves it to the chosen puppy and restarts it.
    Pick_Particle->stopSystem();
    addChild(Pick_Particle, 1);

    // Input and the layer's fit to the window.
    EventDispatcher& events = Engine::current().events();
    auto* touch = TouchListenerOneByOne::create();
    touch->onTouchBegan = [this](Touch* t) { return On_Touch_Began(t); };
    touch->onTouchMoved = [](Touch*) {};
    touch->onTouchEnded = [](Touch*) {};
    events.addEventListenerWithSceneGraphPriority(touch, this);
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [this](int code) { On_Key_Released(code); };
    events.addEventListenerWithSceneGraphPriority(keys, this);
    setScale(New_Max_ScaleX, New_Max_ScaleY);
    // Scaling works from the middle of the bottom edge, so that point stays put when the layer is
    // stretched to the window.
    setAnchorPoint({0.5f, 0});
    return true;
}

// Returns true on every path, so the touch is claimed even when it hits no puppy or is ignored.
bool Character_Selection::On_Touch_Began(Touch* touch) {
    if (PopupOpen || Leaving) return true;
    // The layer is scaled, so the touch has to be brought into its space, where the puppies'
    // bounding boxes are measured.
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    for (int n = 1; n <= 4; ++n) {
        Sprite* puppy = Puppy_Pick[n - 1];
        // A puppy still waiting for its Show step cannot be picked; one that is popping in can,
        // within its current, smaller box. The first match in order 1 to 4 wins.
        if (!puppy->getBoundingBox().containsPoint(p) || !puppy->isVisible() || puppy->getTag() != -1) continue;
        AudioEngine* audio = AudioEngine::getInstance();
        audio->playEffect("Button_Press.mp3");
        audio->playEffect("Sparkle.mp3");
        Character_No = n;
        Apply_Character();
        break;
    }
    return true;
}

void Character_Selection::Apply_Character() {
    // Character_No is a global that other code can write, and it indexes the array below, so it is
    // checked first.
    if (Character_No < 1 || Character_No > 4) return;
    Sprite* puppy = Puppy_Pick[Character_No - 1];
    // The pop-in is stopped and full scale set before the pulse, because Scale_In_out works around
    // the scale the node has at that moment. A tap during the pop-in would otherwise pulse a
    // half-grown puppy.
    puppy->stopAllActions();
    puppy->setScale(1);
    Scale_In_out(puppy, 0, 1);
    Pick_Particle->setPosition(puppy->getPosition());
    Pick_Particle->resetSystem();
    // One choice only: nothing counts until the level screen runs.
    Leaving = true;
    Engine::current().events().setEnabled(false);
    // The 1 s wait lets the pulse and burst be seen before the fade, which takes another second.
    scheduleOnce(
        [](float) { Director::getInstance()->replaceScene(LevelScreen::createScene(), Transition::fadeTiledDown(1)); },
        1.0f, "Apply_Character");
}

void Character_Selection::Back_Button_Click(Ref*) {
    if (Leaving) return;
    Leaving = true;
    Engine::current().events().setEnabled(false);
    AudioEngine::getInstance()->playEffect("Button_Press.mp3");
    // The button's press animation and pause come first, so the scene change starts 0.1 + 0.1 +
    // 0.2 = 0.4 s after the click.
    Back_Item->runAction(Sequence::create(
        ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1), DelayTime::create(0.2f), CallFunc::create([] {
            Director::getInstance()->replaceScene(MainScreen::createScene(), Transition::fadeTiledDown(0.3f));
        })));
}

// Every released key is logged, but only the back key acts, and only while no other exit is under
// way. Unlike the button it changes scene at once, cutting off effects still sounding.
void Character_Selection::On_Key_Released(int keyCode) {
    log("Key with keycode %d released", keyCode);
    if (keyCode != kKeyBack || Leaving) return;
    Leaving = true;
    Engine::current().events().setEnabled(false);
    AudioEngine::getInstance()->stopAllEffects();
    Director::getInstance()->replaceScene(MainScreen::createScene(), Transition::fadeTiledTopRight(0.5f));
}
