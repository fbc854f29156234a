/*
 * Builds the title scene and takes the player's first tap. init() sets the shared globals, creates
 * the sprites in hidden or zero-scale starting states and leaves two one-shot timers behind: one
 * runs Enter_Effect(), the other switches input on. Touches then pass through On_Touches_Began()
 * to the play or the privacy handler, and both of these disable the listener again while their
 * animation runs. The overlay is created in the middle of init(), because it reads the globals and
 * changes the music volume.
 */
#include "shell/main_screen.h"

#include "engine/actions.h"
#include "engine/application.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "services/bridge_class.h"
#include "services/game_state.h"
#include "shell/character_selection.h"
#include "shell/fir_config.h"
#include "shell/privacy_policy.h"
#include "shell/setting_panel.h"

using namespace engine;

Scene* MainScreen::createScene() {
    Scene* scene = Scene::create();
    auto* layer = autoreleased(new MainScreen());
    // When init() fails, the caller still gets a scene, only without this layer in it.
    if (layer->init()) scene->addChild(layer);
    return scene;
}

bool MainScreen::init() {
    // The title has no level: no analytics start, the overlay's title layout.
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    // These globals must be set before Setting_Panel::create(), whose init() reads them: Direction
    // 2 starts the bar at the right edge and runs it leftwards, and level -1 hides the home and
    // level buttons.
    Direction = 2;
    Selected_Level = -1;
    IS_Print = false;

    // The remote configuration, read afresh for every title screen.
    Config = FIR_CONFIG::create();
    addChild(Config, 0);
    Config->Firebase_Init();

    // The overlay: settings popup, back key and exit popup.
    Setting_Panel* overlay = Setting_Panel::create();
    if (!overlay) return false;
    Overlay_Global.Bind(MS_STN, overlay);
    addChild(overlay, 3);

    // No banner here, and the title's music at full volume (the overlay set it to half).
    BridgeClass::Hide_Banner_Ad();
    BridgeClass::Hide_Box_Ad();
    audio->setBackgroundMusicVolume(KeyValueStore::getInstance()->getBoolForKey("MusicOn") ? 1.0f : 0.0f);

    // The screen, waiting for its entrance.
    Title_BG = Sprite::create("MS_BG.jpg");
    Title_BG->setPosition(320, 568);
    addChild(Title_BG, 0);

    Title_Puppy_1 = Sprite::create("MS_Character_1.png");
    // Anchored at the bottom centre, so the breathing stretch grows upwards and the feet stay put.
    Title_Puppy_1->setAnchorPoint({0.5f, 0});
    // Enter_Effect() moves this puppy by +500, so it comes to rest at x = 96; the other one goes
    // from 1027 to 527. Start and move have to be changed together.
    Title_Puppy_1->setPosition(-404, 279);
    Title_Puppy_1->setVisible(false);
    addChild(Title_Puppy_1);

    Title_Puppy_2 = Sprite::create("MS_Character_2.png");
    Title_Puppy_2->setAnchorPoint({0.5f, 0});
    Title_Puppy_2->setPosition(1027, 277);
    Title_Puppy_2->setVisible(false);
    addChild(Title_Puppy_2);

    Title_Logo = Sprite::create("MS_Title.png");
    Title_Logo->setPosition(320, 1830 + Max_Gap_HEIGHT);
    Title_Logo->setVisible(false);
    addChild(Title_Logo, 1);

    Play_Btn = Sprite::create("MS_Play.png");
    Play_Btn->setPosition(320, 200);
    Play_Btn->setScale(0);
    addChild(Play_Btn, 1);

    Privacy_Btn = Sprite::create("BT_privacy_policy.png");
    // The same height as the overlay's top bar, but at the opposite edge.
    Privacy_Btn->setPosition(50 - Max_Gap_WIDTH, static_cast<float>(1020 + 0.8 * static_cast<double>(Max_Gap_HEIGHT)));
    Privacy_Btn->setScale(0);
    addChild(Privacy_Btn, 1);

    Play_Particle = ParticleSystem::create("PlayParticle.plist");
    Play_Particle->setPosition(Play_Btn->getPosition());
    Play_Particle->stopSystem();
    addChild(Play_Particle, 1);

    Touch_Listener = TouchListenerAllAtOnce::create();
    Touch_Listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { On_Touches_Began(touches); };
    Engine::current().events().addEventListenerWithSceneGraphPriority(Touch_Listener, this);

    setScale(New_Max_ScaleX, New_Max_ScaleY);
    setAnchorPoint({0.5f, 0});
    scheduleOnce([this](float) { Enter_Effect(); }, 1.0f, "Enter_Effect");
    // This switches off only the screen's own listener. The entrance starts at 1 s, taps count
    // from 2 s, and the play button begins to grow at 2.5 s.
    Touch_Listener->setEnabled(false);
    scheduleOnce([this](float) { Touch_Enable(); }, 2.0f, "Touch_Enable");
    return true;
}

void MainScreen::Touch_Enable() { Touch_Listener->setEnabled(true); }

void MainScreen::Enter_Effect() {
    BridgeClass::Show_Overlay_Ad();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect("PanelIn.mp3");
    // Played as an effect, not as background music, so stopAllEffects() in Play_Tap() cuts it off.
    audio->playEffect("Kennel Garden Song.mp3");

    // The loop never ends, so it has to be the last step of a sequence.
    auto breathe = [](float time) {
        return Repeat::create(Sequence::create(ScaleTo::create(time, 1, 1.05f), ScaleTo::create(time, 1)),
                              Node::kRepeatForever);
    };
    Title_Puppy_1->runAction(Sequence::create(Show::create(), MoveBy::create(1, {500, 0}), breathe(1)));
    Title_Puppy_2->runAction(Sequence::create(Show::create(), MoveBy::create(1.5f, {-500, 0}), breathe(1.2f)));

    // One wobble takes 2.5 s and runs three times, so the logo's whole cycle lasts 1 + 1 + 1 + 7.5
    // = 10.5 s.
    Action* wobble =
        Repeat::create(Sequence::create(RotateTo::create(1, -6), RotateTo::create(1, 6), RotateTo::create(0.5f, 0)), 3);
    Title_Logo->runAction(Sequence::create(
        Show::create(), EaseBackOut::create(MoveBy::create(1, {0, -1000})),
        Repeat::create(
            Sequence::create(DelayTime::create(1), JumpBy::create(1, {0, 0}, 50, 2), DelayTime::create(1), wobble),
            Node::kRepeatForever)));

    auto popSound = [] { AudioEngine::getInstance()->playEffect("Button_Scale.mp3"); };
    Play_Btn->runAction(Sequence::create(
        DelayTime::create(1.5f), CallFunc::create(popSound), EaseBackOut::create(ScaleTo::create(0.5f, 0.8f)),
        Repeat::create(Sequence::create(ScaleTo::create(1, 0.7f), ScaleTo::create(1, 0.8f)), Node::kRepeatForever)));
    Privacy_Btn->runAction(Sequence::create(DelayTime::create(1.98f), CallFunc::create(popSound),
                                            EaseBackOut::create(ScaleTo::create(0.5f, 1))));
}

void MainScreen::On_Touches_Began(const std::vector<Touch*>& touches) {
    if (touches.empty() || PopupOpen) return;
    const Vec2 p = convertToNodeSpace(touches.front()->getLocation());
    // The play button pulses forever and is never idle, so its tag serves as the one-shot guard;
    // the privacy button can be tested for running actions instead.
    if (Play_Btn->getBoundingBox().containsPoint(p) && Play_Btn->getTag() == -1) {
        Play_Tap();
    } else if (Privacy_Btn->getBoundingBox().containsPoint(p) && Privacy_Btn->getNumberOfRunningActions() == 0) {
        Privacy_Tap();
    }
}

void MainScreen::Play_Tap() {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    Play_Btn->setTag(1);
    audio->playEffect("Sparkle.mp3");
    Play_Particle->resetSystem();
    Touch_Listener->setEnabled(false);
    MS_STN->Icon_Hide();
    // The endless pulse would fight the press animation over the scale, so it is stopped and the
    // size reset first.
    Play_Btn->stopAllActions();
    Play_Btn->setScale(0.8f);
    Play_Btn->runAction(Sequence::create(
        ScaleTo::create(0.15f, 0.7f), ScaleTo::create(0.15f, 0.8f), DelayTime::create(1), CallFunc::create([] {
            Director::getInstance()->replaceScene(Character_Selection::createScene(), Transition::fadeTiledUp(0.3f));
        })));
}

void MainScreen::Privacy_Tap() {
    AudioEngine::getInstance()->playEffect("Button_Press.mp3");
    Touch_Listener->setEnabled(false);
    // A timer still pending under this name would end the one-second pause early.
    unschedule("Touch_Enable");
    scheduleOnce([this](float) { Touch_Enable(); }, 1.0f, "Touch_Enable");
    Privacy_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1),
                                            CallFunc::create([] { Application::openURL(Privacy_Policy_URL()); })));
}
