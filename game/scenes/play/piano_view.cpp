/*
 * Runs a toy piano: each tapped key sounds, sends up a music note and offers the Done button,
 * which bursts particles and leaves the scene two seconds later. Tool_Step opens the keys one
 * second after init, Keys_Played counts the taps, and Done_Btn's opacity doubles as its state, 255
 * meaning ready. The Guide methods read the same values to tell whether to wait and which point
 * comes next.
 */
#include "scenes/play/piano_view.h"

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

Scene* Piano_View::createScene() { return Create_Scene<Piano_View>(); }

bool Piano_View::init() {
    Begin_Overlay(1, false, PIANOV_Hand, PIANOV_STN);

    Background = Add_Sprite(this, "PianoandPopitBg.jpg", {320, 568});
    Done_Btn = Add_Sprite(this, "BT_Done.png", {50 - Max_Gap_WIDTH, 895 + 0.8f * Max_Gap_HEIGHT});
    Done_Btn->setOpacity(0);
    Piano_Back = Add_Sprite(this, "PIANOV_PianoBack.png", {320, 500});
    // The keys hang from their top edge under the piano's front.
    const float keyX[kKeys + 1] = {0, 93, 167, 242, 315, 389, 465, 537};
    for (int k = 1; k <= kKeys; ++k) {
        Piano_Key[k] = Add_Sprite(this, "PIANOV_Key_" + std::to_string(k) + ".png", {keyX[k], 486});
        Piano_Key[k]->setAnchorPoint({0.5f, 1});
    }
    Piano_Front = Add_Sprite(this, "PIANOV_PianoFront.png", {313.17f, 590.18f});
    for (int n = 1; n <= kNotes; ++n) {
        Music_Note[n] = Add_Sprite(this, "PIANOV_MusicNote_" + std::to_string(n) + ".png", {478, 606});
        Music_Note[n]->setOpacity(0);
    }

    Listen_To_Touches();
    Fit_To_Banner();
    After(0.5f, &Piano_View::Enter_Effect);
    // The keys answer only at exactly 0, which Tool_Entry_Exit sets a second from now; a further
    // call would make it 1 and silence them again.
    Tool_Step = -1;
    After(1.0f, &Piano_View::Tool_Entry_Exit);
    return true;
}

void Piano_View::Enter_Effect() { Blink_At(Piano_Key[1]->getPosition(), -180, 0.5f); }

// The keys play from here on.
void Piano_View::Tool_Entry_Exit() {
    if (Tool_Step++ == -1) Touch_Enable();
}

void Piano_View::Touch_Enable() { Engine::current().events().setEnabled(true); }

bool Piano_View::onTouchBegan(Touch* touch) {
    Touch_Point = convertToNodeSpace(touch->getLocation());
    // With a popup open the touch is still claimed but reaches neither the keys nor Done.
    if (Popup_Shown()) return true;
    for (int k = 1; k <= kKeys; ++k) {
        const Sprite* key = Piano_Key[k];
        if (key->getBoundingBox().containsPoint(Touch_Point) && key->isVisible() && key->getOpacity() == 255 &&
            Tool_Step == 0) {
            Play_Key(k);
            break;
        }
    }
    // Offered means opaque: a key after the Done tap offers it again though it stays hidden.
    if (Done_Btn->getBoundingBox().containsPoint(Touch_Point) && Done_Btn->getOpacity() == 255) {
        Hide_Hints();
        Play_Sound("Tap_Button.mp3");
        // 254 looks opaque but fails the test for 255, so another tap during the 0.3 s bounce does
        // nothing unless a key has offered Done again.
        Done_Btn->setOpacity(254);
        Done_Tapped = true;
        Done_Btn->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1), Hide::create(),
                                             CallFunc::create([this] { View_Done(); })));
    }
    return true;
}

void Piano_View::onTouchMoved(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }
void Piano_View::onTouchEnded(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

void Piano_View::Play_Key(int k) {
    ++Keys_Played;
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Done_Btn->setOpacity(255);
    BridgeClass::Vibrate(20);
    // Every touch rests 0.3 s after a key, the back key and the overlay's buttons too.
    Engine::current().events().setEnabled(false);
    // Drops a wake-up still waiting from an earlier key, which would end this rest early.
    Cancel(&Piano_View::Touch_Enable);
    After(0.3f, &Piano_View::Touch_Enable);
    Piano_Key[k]->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1)));
    Play_Sound("piano_white_key" + std::to_string(k) + ".mp3");
    Note_Index = Note_Index == kNotes ? 1 : Note_Index + 1;
    // The moves are relative and cancel out: up 250 while fading and turning once, then down 250
    // unseen, so the note is back at its start for its next turn.
    Music_Note[Note_Index]->runAction(
        Sequence::create(FadeTo::create(0, 255),
                         Spawn::create(FadeTo::create(1, 0), RotateBy::create(1, 360), MoveBy::create(1, {0, 250})),
                         MoveBy::create(0, {0, -250})));
}

// A second Done (offered again by a key) bursts again, but the scene still leaves once.
void Piano_View::View_Done() {
    if (Setting_Panel* overlay = Overlay()) overlay->Icon_Hide();
    Done_Btn->setVisible(false);
    Particle(this, {320, 568}, 0.2f, true, 1);
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] { Leave.Pop(); })));
}

// Done_Tapped is not reset here, so after Done the answer stays true.
bool Piano_View::Guide_Settling() const {
    return Director::getInstance()->isTransitionRunning() || !Engine::current().events().isEnabled() || Tool_Step < 0 ||
           Done_Tapped;
}

std::optional<Vec2> Piano_View::Guide_Aim() const {
    if (Done_Btn->getOpacity() != 255) return std::nullopt;
    // Each key once, from the lowest, then Done; the hand shows the first.
    if (Keys_Played == 0) return std::nullopt;
    // Keys_Played counts taps, whichever key they hit: after three taps the aim is key 4, after
    // kKeys taps it is Done, so the index stays within kKeys.
    if (Keys_Played < kKeys) {
        const Sprite* key = Piano_Key[Keys_Played + 1];
        // A key's position lies on its top edge, so the aim is the middle of its box.
        const Rect box = key->getBoundingBox();
        return convertToWorldSpace({box.midX(), box.midY()});
    }
    return convertToWorldSpace(Done_Btn->getPosition());
}
