/*
 * Builds a toy from 27 stacks of three sprites and plays it through two rounds of taps, with one
 * count running on across both. A touch is matched to a raised bubble in onTouchBegan, which
 * passes its index to Pop_Bubble; that hides the bubble and lets the count decide on praise, the
 * turn-over or the end. The visibility of Pop_Unpress is the record of what is popped, read by
 * both the touch test and Guide_Aim. The back button and View_Done both leave through Leave.Pop().
 */
#include "scenes/play/popit_view.h"

#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/scene_kit.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "shell/setting_panel.h"

using namespace engine;

Scene* Popit_View::createScene() { return Create_Scene<Popit_View>(); }

bool Popit_View::init() {
    Begin_Overlay(1, false, PITV_Hand, PITV_STN);

    Background = Add_Sprite(this, "PIV_BG.jpg", {320, 568});
    Back_Button = Add_Sprite(this, "BT_Previous.png", {50 - Max_Gap_WIDTH, 895 + 0.8f * Max_Gap_HEIGHT});
    Pop_Toy = Add_Sprite(this, "PIV_Pop_Toy.png", {320, 473});

    // The bubbles by colour, each colour's run in the order the table of places gives them.
    struct Run {
        int colour;
        int count;
    };
    // The counts must add up to kBubbles, since one index runs on through all the runs: colour 5
    // takes places 0 to 8, colour 6 takes 9 and 10. A larger sum would write past the arrays.
    const Run runs[] = {{5, 9}, {6, 2}, {2, 5}, {3, 4}, {1, 5}, {4, 2}};
    const Vec2 places[kBubbles] = {
        {249, 463.5f}, {315, 464.5f}, {376, 476.5f}, {269, 406.5f}, {331, 412.5f}, {401, 418.5f}, {471, 479.5f},
        {475, 416.5f}, {497, 360.5f}, {467, 293.5f}, {459, 230.5f}, {398, 295.5f}, {386, 236.5f}, {361, 180.5f},
        {337, 118.5f}, {335, 54.5f},  {326, 266.5f}, {275, 225.5f}, {275, 160.5f}, {208, 155.5f}, {262, 296.5f},
        {200, 266.5f}, {149, 219.5f}, {114, 144.5f}, {110, 64.5f},  {62, 307.5f},  {46, 363.5f}};
    // Children of the toy, so the bubbles tilt and mirror with it.
    const auto empty_at = [this](Vec2 at) {
        Sprite* s = Sprite::create();
        s->setPosition(at);
        Pop_Toy->addChild(s);
        return s;
    };
    int i = 0;
    for (const Run& run : runs) {
        const std::string c = std::to_string(run.colour);
        for (int n = 0; n < run.count; ++n, ++i) {
            Pop_Position[i] = places[i];
            // Rim, then the popped bubble, then the raised one on top.
            Pop_Frame[i] = empty_at(places[i]);
            Pop_Press[i] = empty_at(places[i]);
            Pop_Unpress[i] = empty_at(places[i]);
            Pop_Press[i]->setTexture("PIV_Press_Btn_" + c + ".png");
            Pop_Frame[i]->setTexture("PIV_Frame_" + c + ".png");
            Pop_Unpress[i]->setTexture("PIV_UnPress_Btn_" + c + ".png");
        }
    }

    Listen_To_Touches();
    Fit_To_Banner();
    After(0.5f, &Popit_View::Enter_Effect);
    return true;
}

// The hand shows the first bubble until the first pop or the back button.
void Popit_View::Enter_Effect() { Blink_At({289, 709}, -180, 0.5f); }

bool Popit_View::onTouchBegan(Touch* touch) {
    Touch_Point = convertToNodeSpace(touch->getLocation());
    // Bubble boxes are in the toy's space, so converting through the toy keeps taps on the right
    // bubble even while it is mirrored.
    const Vec2 onToy = Pop_Toy->convertToNodeSpace(touch->getLocation());
    if (Popup_Shown()) return true;

    if (Back_Button->getBoundingBox().containsPoint(Touch_Point) && Back_Button->getOpacity() == 255) {
        Hide_Hints();
        Play_Sound("Tap_Button.mp3");
        // One step below full opacity looks the same but fails the test above, so a second tap
        // can't start the exit again.
        Back_Button->setOpacity(254);
        Back_Button->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1), Hide::create(),
                                                CallFunc::create([this] { Leave.Pop(); })));
    }
    // The same touch may still pop a bubble.
    for (int i = 0; i < kBubbles; ++i) {
        // One touch pops at most one bubble: the lowest index wins if boxes overlap.
        if (Pop_Unpress[i]->isVisible() && Pop_Unpress[i]->getBoundingBox().containsPoint(onToy)) {
            Pop_Bubble(i);
            break;
        }
    }
    return true;
}

void Popit_View::onTouchMoved(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

void Popit_View::Pop_Bubble(int i) {
    ++Pop_Count;
    Pop_Toy->setRotation(0);
    Pop_Toy->runAction(
        Sequence::create(RotateTo::create(0.05f, -3), RotateTo::create(0.05f, 3), RotateTo::create(0, 0)));
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Pop_Unpress[i]->setVisible(false);
    BridgeClass::Vibrate(35);

    // Neither 27 nor 54 is a multiple of five, so this praise never doubles with the one below.
    if (Pop_Count % 5 == 0) Appriciation();
    if (Pop_Count == kBubbles) {
        // The toy turns over as a mirror image, every bubble raised again; no touch counts meanwhile.
        Engine::current().events().setEnabled(false);
        Appriciation();
        Particle(this, Pop_Toy->getPosition(), 0.1f, false, 2);
        // The bubbles rise once the 0.5 s flip is done, and touches return 0.2 s after that.
        Pop_Toy->runAction(Sequence::create(ScaleTo::create(0.5f, -1, 1), CallFunc::create([this] {
                                                for (Sprite* raised : Pop_Unpress) raised->setVisible(true);
                                            }),
                                            DelayTime::create(0.2f),
                                            CallFunc::create([] { Engine::current().events().setEnabled(true); })));
    } else if (Pop_Count == 2 * kBubbles) {
        Appriciation();
        Particle(this, Pop_Toy->getPosition(), 0.1f, false, 2);
        After(0.52f, &Popit_View::View_Done);
    }
}

// The overlay's buttons stay as they are for the last two seconds.
void Popit_View::View_Done() {
    if (Setting_Panel* overlay = Overlay()) overlay->Icon_Hide();
    Particle(this, {320, 568}, 0.2f, true, 1);
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] { Leave.Pop(); })));
}

bool Popit_View::Guide_Settling() const {
    // The guide waits through scene transitions, the turn-over and the exit.
    return Director::getInstance()->isTransitionRunning() || !Engine::current().events().isEnabled() || Leave.Popped();
}

std::optional<Vec2> Popit_View::Guide_Aim() const {
    for (const Sprite* raised : Pop_Unpress) {
        if (raised->isVisible()) return Pop_Toy->convertToWorldSpace(raised->getPosition());
    }
    // Nothing is raised between the 27th pop and the end of the flip, nor after the last pop.
    return std::nullopt;
}
