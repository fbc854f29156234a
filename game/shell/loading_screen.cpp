/*
 * Runs one of two timed paths, picked in init by the process-wide flag First_Time_Enter. On the
 * first path Enter_Effect starts two timers: progress_done counts and AdLoad polls for the
 * interstitial, speeding the count up once it finds one; the count itself ends the screen. On the
 * other path two one-shot timers try the icon ad and then leave for the level in Selected_Level.
 * Both paths build the same nodes and stop the looping animations before they replace the scene.
 */
#include "shell/loading_screen.h"

#include <string>

#include "app/replace_level.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/promo_hub.h"
#include "shell/main_screen.h"

using namespace engine;

Scene* Loading_Screen::createScene() {
    Scene* scene = Scene::create();
    auto* layer = autoreleased(new Loading_Screen());
    if (layer->init()) scene->addChild(layer);
    return scene;
}

// Nodes that must fit the window hang under Loading_Root, which is scaled last. Loading_Icon is a
// direct child of the layer instead, so its position stays unscaled and Icon_Show can pass it on
// as it is.
bool Loading_Screen::init() {
    // A launch may follow a scene that was waiting for a rewarded ad; nothing may call into it now.
    PromoHub::removePromoHubRewardListener();
    AudioEngine::getInstance()->stopAllEffects();
    BridgeClass::Hide_Icon_Ad();

    // The screen.
    Loading_Root = Layer::create();
    addChild(Loading_Root);

    Loading_BG = Sprite::create("LD_BG.jpg");
    Loading_BG->setPosition(320, 568);
    Loading_Root->addChild(Loading_BG);

    Loading_Back = Sprite::create("LD_Progress_Back.png");
    Loading_Back->setPosition(320, 600 + 0.6f * Max_Gap_HEIGHT);
    Loading_Root->addChild(Loading_Back);
    const Size back = Loading_Back->getContentSize();

    Loading_Spinner = Sprite::create("LD_Progress_Up.png");
    Loading_Spinner->setPosition(back.width / 2, back.height / 2);
    Loading_Back->addChild(Loading_Spinner);
    Loading_Spinner->runAction(Repeat::create(RotateBy::create(1, 360), Node::kRepeatForever));

    // A sibling of the spinner, not its child, so it stays upright while the spinner turns.
    Loading_Image = Sprite::create("LD_Progress_Image.png");
    Loading_Image->setPosition(back.width / 2, back.height / 2);
    Loading_Back->addChild(Loading_Image);

    const Size spinner = Loading_Spinner->getContentSize();
    Loading_Anim = Sprite::create();
    Loading_Anim->setPosition(spinner.width / 2, spinner.height / 2 - 150);
    Loading_Back->addChild(Loading_Anim);

    More_Btn = Sprite::create("BT_MORE.png");
    More_Btn->setScale(1.3f);
    More_Btn->setPosition(60, 150);
    More_Btn->setVisible(false);
    Loading_Root->addChild(More_Btn);

    Loading_Icon = Sprite::create("Icon_Ad.png");
    Loading_Icon->setVisible(false);
    addChild(Loading_Icon);
    Loading_Icon->runAction(
        Repeat::create(Sequence::create(ScaleTo::create(0.5f, 0.95f, 1.1f), ScaleTo::create(0.5f, 1.0f, 1.05f)),
                       Node::kRepeatForever));

    Percent_Label = Label::createWithTTF("0%", "MilkyNice-Clean.ttf", 70);
    Percent_Label->setTextColor({233, 200, 71, 255});
    Percent_Label->enableBold();
    Percent_Label->enableOutline({142, 88, 28, 255}, 2);
    Percent_Label->setPosition(320, 348);
    Loading_Root->addChild(Percent_Label);

    if (First_Time_Enter) {
        // A later launch: ads for a moment, then back where the child was.
        BridgeClass::Show_Box_Ad();
        // Overrides the height set above; the spinner, image and animation are children of
        // Loading_Back and move with it.
        Loading_Back->setPosition(320, 568);
        Loading_Icon->setPosition(320, 150);
        More_Btn->setVisible(true);
        Frame_Animation_WO_SOUND(Loading_Anim, 0, 1, 4, "LD_Loading_", -1, 0.18f);
        scheduleOnce([this](float) { Icon_Show(); }, 0.1f, "Icon_Show");
        scheduleOnce([this](float) { Replace_Scene(); }, 5.0f, "Replace_Scene");
    } else {
        // The first pass: the counter starts after 2 s.
        Loading_Icon->setPosition(320, 700 + 0.6f * Max_Gap_HEIGHT);
        // True means that a first pass has begun, not that this is one. It is set before the count
        // runs, so any later Loading_Screen in this process takes the other branch.
        First_Time_Enter = true;
        Frame_Animation_WO_SOUND(Loading_Anim, 0, 1, 4, "LD_Loading_", -1, 0.18f);
        scheduleOnce([this](float) { Enter_Effect(); }, 2.0f, "Enter_Effect");
    }

    // Input and the root's scale.
    Touch_Listener = TouchListenerAllAtOnce::create();
    Touch_Listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { On_Touches_Began(touches); };
    Engine::current().events().addEventListenerWithSceneGraphPriority(Touch_Listener, this);
    Loading_Root->setScale(Max_ScaleX, Max_ScaleY);
    return true;
}

// --- first pass

void Loading_Screen::Enter_Effect() {
    // Even with an ad ready at once the first poll comes after 1 s, when the count is at 1; the
    // 100 fast ticks left take 5 s, so with the 2 s start the screen lasts about 8 s.
    schedule([this](float) { progress_done(); }, 0.6f, "progress_done");
    schedule([this](float) { AdLoad(); }, 1.0f, "AdLoad");
}

void Loading_Screen::AdLoad() {
    if (!PromoHub::isInterstitalADLoaded()) return;
    Ad_Ready = true;
    // The slow timer goes before the fast one takes the same key, so one unschedule in
    // progress_done stops either pace. The count carries on from where it is: an ad found after 10
    // s meets it at about 16, and the remaining 85 ticks take little more than 4 s.
    unschedule("progress_done");
    unschedule("AdLoad");
    schedule([this](float) { progress_done(); }, 0.05f, "progress_done");
}

void Loading_Screen::progress_done() {
    ++Percent_Count;
    // 100% stays up for one tick; the 101st tick leaves.
    if (Percent_Count < 101) {
        Percent_Label->setString(std::to_string(Percent_Count) + "%");
        return;
    }
    // Without this, ticks during the 1 s fade would replace the scene again.
    unschedule("progress_done");
    unschedule("AdLoad");
    Percent_Label->setVisible(false);
    BridgeClass::AppOpenMethod();
    // Whether the interstitial was ready within the count (at the slow pace the count takes 60 s).
    PromoHub::setFirebaseEvent(Ad_Ready ? "Below60" : "Above60");
    Stop_Animations();
    Director::getInstance()->replaceScene(MainScreen::createScene(), Transition::fadeTiledDown(1));
}

// --- later launch

void Loading_Screen::Icon_Show() {
    // Asked only once, 0.1 s in; an icon ad that is not ready by then leaves the frame hidden for
    // the whole stay.
    if (!PromoHub::isIconADLoaded() || PromoHub::getBannerHeight() < 21) return;
    BridgeClass::Show_Icon_Ad(Loading_Icon->getPositionX(), Loading_Icon->getPositionY() + 13, 105, 110);
    Loading_Icon->setVisible(true);
}

void Loading_Screen::Replace_Scene() {
    Stop_Animations();
    Loading_Icon->setVisible(false);
    BridgeClass::Hide_Icon_Ad();
    BridgeClass::Hide_Box_Ad();
    // No visible fade: the child comes back to where the launch interrupted.
    Scene* scene = Create_Level_Scene(Selected_Level);
    if (!scene) {
        // The title screen was up (or no level is set): start from the title again.
        log("loading: no scene for level %d; going to the title screen", Selected_Level);
        scene = MainScreen::createScene();
    }
    Director::getInstance()->replaceAllScenes(scene, Transition::fade(0));
}

void Loading_Screen::Stop_Animations() {
    Loading_Anim->stopAllActions();
    Loading_Spinner->stopAllActions();
}

// --- touch

void Loading_Screen::On_Touches_Began(const std::vector<Touch*>& touches) {
    if (touches.empty() || PopupOpen) return;
    // Tested where the button is drawn, inside the scaled root; a hidden button takes no tap.
    const Vec2 p = Loading_Root->convertToNodeSpace(touches.front()->getLocation());
    if (!More_Btn->isVisible() || !More_Btn->getBoundingBox().containsPoint(p)) return;
    // The closing 1 s delay keeps the button's action running for 1.3 s in all, so further taps in
    // that time are dropped and MoreGame is called once, 0.3 s after the tap.
    if (More_Btn->getNumberOfRunningActions() != 0) return;
    AudioEngine::getInstance()->playEffect("Tap_Button.mp3");
    More_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 1.25f), ScaleTo::create(0.15f, 1.3f),
                                         CallFunc::create([] { BridgeClass::MoreGame(); }), DelayTime::create(1)));
}
