// The toys of the toy room, in the order of their thumbnails: the pop-it, the ball, the helicopter,
// the phone, the shape match and the piano.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/play/drag_and_match.h"
#include "scenes/play/piano_view.h"
#include "scenes/play/popit_view.h"
#include "scenes/play/toy_room_view.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

bool Runs_Action(const Node* n) { return n->getNumberOfRunningActions() > 0; }

// A key of a toy goes in a little and springs back.
Action* Key_Pulse() { return Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.2f, 1)); }

void Stop_Sound(unsigned id) { AudioEngine::getInstance()->stopEffect(id); }

}  // namespace

// Toys 2, 3 and 4 play inside the room and call Next_Toy_Step themselves when they end, while the
// mini-games carry that call in the sequence returned here. A caller has to accept null: the ball
// is started directly and leaves no action to run, and a number outside 1 to 6 also gives null.
Action* ToyRoom_View::Toy_Follow_Up(int thumb) {
    switch (thumb) {
        case 1:
            return Push_Mini_Game(Popit_View::createScene, Transition::fadeTiledTopRight(0.5f), 2);
        case 2:
            Ball_Comes_In();
            return nullptr;
        case 3:
            return CallFunc::create([this] { Open_Helicopter_Popup(); });
        case 4:
            return CallFunc::create([this] { Open_Mobile_Popup(); });
        case 5:
            return Push_Mini_Game(Drag_and_Match::createScene, Transition::fade(0), 1.5f);
        case 6:
            return Push_Mini_Game(Piano_View::createScene, Transition::fadeTiledTopRight(0.5f), 1.5f);
        default:
            return nullptr;
    }
}

// The mini-games. The thumbnail runs this sequence all the while, so the room takes no touch until
// the toy's end.
Action* ToyRoom_View::Push_Mini_Game(Scene* (*createScene)(), Transition transition, float resumeAfter) {
    // The waits are counted by this sequence, not signalled by the mini-game. For the pop-it,
    // resumeAfter is 2, so the room resumes 2 s of action time after the push and the next step
    // follows 0.2 s later.
    return Sequence::create(
        CallFunc::create([createScene, transition] { Director::getInstance()->pushScene(createScene(), transition); }),
        DelayTime::create(resumeAfter), CallFunc::create([this] { Resume_From_Mini_Game(); }), DelayTime::create(0.2f),
        CallFunc::create([this] { Next_Toy_Step(); }));
}

void ToyRoom_View::Resume_From_Mini_Game() {
    Direction = 1;
    IS_Print = true;
    if (Setting_Panel* overlay = Overlay()) overlay->Icon_Show();
    Random_Animation();
}

// The ball: it rolls in from its thumbnail and is kicked across the room and back, then bounces in
// place and rolls home.

void ToyRoom_View::Ball_Comes_In() {
    Tool_Step = 1;
    // The tag counts the kicks: -1 means none yet, then 1, 2 and 3.
    Ball_Toy->setTag(-1);
    Ball_Toy->setPosition(162, 53);
    Ball_Toy->runAction(Sequence::create(Show::create(), MoveTo::create(0.5f, {96, 206}), CallFunc::create([this] {
                                             Tool_Step = 1;
                                             Blink_On(Ball_Toy);
                                         })));
}

bool ToyRoom_View::Ball_Tap() {
    // Touch_Point is compared with the ball's bounding box, so both must be in the space of the
    // ball's parent. False means the tap was not for the ball or came at a moment when it takes
    // none.
    if (!Ball_Toy->getBoundingBox().containsPoint(Touch_Point) || Tool_Step != 1 || !Ball_Toy->isVisible() ||
        Ball_Flying || Ball_Toy->getTag() == 3)
        return false;
    Ball_Flying = true;
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    BridgeClass::Vibrate(35);
    // The first kick goes from -1 straight to 1, skipping 0, because Ball_Action1 has cases for 1,
    // 2 and 3 alone.
    Ball_Toy->setTag(Ball_Toy->getTag() == -1 ? 1 : Ball_Toy->getTag() + 1);
    Ball_Action1();
    return true;
}

// Plays the kick that the tag names, so Ball_Tap must set the tag first. Kick 1 carries the ball
// from x 96 to x 560, kick 2 brings it back, and kick 3 ends the toy.
void ToyRoom_View::Ball_Action1() {
    Ball_Toy->setTexture("TRV_Use_Ball_2.png");
    Action* kickStart = CallFunc::create([this] { Tool_Sound_Id = Play_Sound("PAV_Ball_Hit.mp3"); });
    // Shared by the three kicks. The callbacks copy this lambda because they run about 4 s later,
    // long after the function has returned and its locals are gone. Clearing Ball_Flying is what
    // lets Ball_Tap take the next kick.
    const auto landed = [this] {
        Stop_Sound(Tool_Sound_Id);
        Random_Animation();
        Ball_Toy->setTexture("TRV_Use_Ball_1.png");
        Ball_Flying = false;
    };
    // Five hops of 200 points in 4 s, with one full turn spread over the same time so that the
    // ball looks as if it rolls.
    const auto across = [](Vec2 to) { return Spawn::create(JumpTo::create(4, to, 200, 5), RotateBy::create(4, 360)); };
    switch (Ball_Toy->getTag()) {
        case 1:
        case 2:
            Ball_Toy->runAction(Sequence::create(kickStart,
                                                 across(Ball_Toy->getTag() == 1 ? Vec2{560, 206} : Vec2{96, 206}),
                                                 CallFunc::create([this, landed] {
                                                     landed();
                                                     Blink_On(Ball_Toy);
                                                 })));
            break;
        case 3:
            // The ball already stands at {96, 206} after kick 2, so this jump ends where it began.
            // The tag stays at 3 from here on, which keeps Ball_Tap refusing taps on the way home
            // even though landed() has cleared Ball_Flying.
            Ball_Toy->runAction(Sequence::create(kickStart, JumpTo::create(4, {96, 206}, 200, 5),
                                                 CallFunc::create([this, landed] {
                                                     landed();
                                                     Praise();
                                                     Small_Burst(Ball_Toy->getPosition());
                                                 }),
                                                 DelayTime::create(0.2f), MoveTo::create(0.5f, {162, 53}),
                                                 Hide::create(), CallFunc::create([this] { Next_Toy_Step(); })));
            break;
        default:
            break;
    }
}

// The helicopter: four turns of the key in the wind-up popup fill the bar, then it flies on the floor.

void ToyRoom_View::Open_Helicopter_Popup() {
    // A panel that is still moving is left alone, so a repeated call cannot reset the key turns
    // halfway through.
    if (Runs_Action(Helicopter_Panel)) return;
    Helicopter_Popup_Open = true;
    Key_Turns = 0;
    // Tag -1 and the cleared flag make the toy ready for its single flight; Helicopter_Tap refuses
    // any other state.
    Helicopter_Toy->setTag(-1);
    Helicopter_Flying = false;
    Helicopter_Toy->setPosition(153, 187);
    Popup_In(Helicopter_Panel, Helicopter_Black_Screen, [this] {
        Blink_At({280, 516}, 180, 0.5f);
        Progress_Entry_Exit();
    });
}

// Takes one turn of the key, with the point given in the panel's space. Touch_Gate spaces the
// turns out: while it runs an action, further taps on the key are refused. After the fourth turn
// Key_Turns stays at 4, so a fifth is refused until the popup is opened again.
bool ToyRoom_View::Helicopter_Key_Tap(Vec2 onPanel) {
    if (!Helicopter_Key->getBoundingBox().containsPoint(onPanel) || Runs_Action(Helicopter_Key) ||
        Runs_Action(Touch_Gate) || Key_Turns == 4)
        return false;
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    ++Key_Turns;
    Tool_Sound_Id = Play_Sound("Helicopter_Key_SFX.mp3");
    Frame_Animation_WO_SOUND(Helicopter_Key, 0, 1, 4, "TRV_HP_Key_", 1, 0.15f);
    // The target is computed from what the bar shows now, so the previous fill must be finished
    // first. It takes 0.6 s and the gate holds for at least 0.7 s; starting from 0, the turns
    // therefore reach exactly 25, 50, 75 and 100. A shorter gate would leave the bar short of
    // full.
    Progress_Bar->runAction(ProgressTo::create(0.6f, Progress_Bar->getPercentage() + 25));
    if (Key_Turns < 4) {
        Touch_Gate->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([this] {
                                                   Blink_At({280, 516}, 180, 0.5f);
                                               })));
        return true;
    }
    // Wound up: the bar leaves, and the popup closes a second later while touches still wait.
    Touch_Gate->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([this] {
                                               Progress_Entry_Exit();
                                               Praise();
                                               Small_Burst({298, 536});
                                           }),
                                           DelayTime::create(1),
                                           CallFunc::create([this] { Close_Helicopter_Popup(); })));
    return true;
}

void ToyRoom_View::Close_Helicopter_Popup() {
    if (Runs_Action(Helicopter_Panel)) return;
    Popup_Out(Helicopter_Panel, Helicopter_Black_Screen, [this] {
        Helicopter_Popup_Open = false;
        // Helicopter_Tap requires step 2, so the toy can be flown only once the popup's closing
        // has reached this callback.
        Tool_Step = 2;
        Helicopter_Toy->setVisible(true);
        Blink_On(Helicopter_Toy);
    });
}

bool ToyRoom_View::Helicopter_Tap() {
    if (!Helicopter_Toy->getBoundingBox().containsPoint(Touch_Point) || Tool_Step != 2 ||
        !Helicopter_Toy->isVisible() || Helicopter_Toy->getTag() != -1 || Helicopter_Flying)
        return false;
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    // The tag is not put back to -1 after the flight, so a second tap in the half second before
    // the toy hides does nothing.
    Helicopter_Toy->setTag(1);
    Helicopter_Flying = true;
    Helicopter_Shadow->setVisible(false);
    // This sound loops, so its id has to survive until the landing callback stops it.
    Tool_Sound_Id = Play_Sound("Helicopter_Fly_Sfx.mp3", true);
    Frame_Animation_WO_SOUND(Helicopter_Fan, 0, 1, 3, "TRV_Use_Helicopter_Fan_", -1, 0.1f);
    Helicopter_Toy->runAction(
        Sequence::create(MoveTo::create(3, {373, 781}), MoveTo::create(3, {496, 188}), CallFunc::create([this] {
                             Stop_Sound(Tool_Sound_Id);
                             // The fan was started with a repeat of -1 and would go on turning
                             // after the landing.
                             Helicopter_Fan->stopAllActions();
                             Helicopter_Shadow->setVisible(true);
                             Praise();
                             Small_Burst(Helicopter_Toy->getPosition());
                             Random_Animation();
                         }),
                         DelayTime::create(0.5f), Hide::create(), CallFunc::create([this] { Next_Toy_Step(); })));
    return true;
}

// The phone: digit keys show numbers, animal keys show animals, the call button rings; its Done
// closes it.

void ToyRoom_View::Open_Mobile_Popup() {
    if (Runs_Action(Mobile_Phone)) return;
    Mobile_Open = true;
    for (int k = 1; k <= kKeys; ++k) {
        // Scale 0 is how a screen counts as empty; Guide_Aim also reads the scales to tell whether
        // an animal or a digit is showing.
        Mobile_Animal_Screen[k]->setScale(0);
        Mobile_Num_Screen[k]->setScale(0);
    }
    Show_Mobile_Keys(1);
    Popup_In(Mobile_Phone, Mobile_Black_Screen, [this] {
        // Exactly 255 marks Done as ready to press, for both Mobile_Tap and Guide_Aim.
        Done_Btn->setOpacity(255);
        Blink_At({433, 500}, -180, 0.5f);
    });
}

// The digit keys (mode 1) or the animal keys (mode 3) show.
void ToyRoom_View::Show_Mobile_Keys(int mode) {
    Mobile_Mode = mode;
    for (int k = 1; k <= kKeys; ++k) {
        Mobile_Num_Btn[k]->setVisible(mode == 1);
        Mobile_Animal_Btn[k]->setVisible(mode == 3);
    }
}

// Tries the mode buttons first, then the keys of the current mode, then Done. The first one that
// accepts the point ends the search, and false means nothing did.
bool ToyRoom_View::Mobile_Tap(Vec2 onPhone) {
    for (int m = 1; m <= 3; ++m) {
        Sprite* button = Mobile_Mode_Btn[m];
        if (!button->getBoundingBox().containsPoint(onPhone) || Runs_Action(button)) continue;
        Hide_Hints();
        Play_Sound("Tap_Button.mp3");
        Stop_Sound(Tool_Sound_Id);
        // The pulse and the pause last 0.4 s together, during which Runs_Action makes this button
        // ignore further taps.
        button->runAction(Sequence::create(Key_Pulse(), DelayTime::create(0.1f)));
        BridgeClass::Vibrate(35);
        // The call button changes neither the mode nor the keys on show, so Show_Mobile_Keys only
        // ever gets 1 or 3 from here.
        if (m == 2) {
            Stop_Sound(Tool_Sound_Id);
            Tool_Sound_Id = Play_Sound("Call_SFX.mp3");
        } else {
            // Changing the keys leaves the last picture on the screen; it goes when a key is
            // pressed or the phone is opened again.
            Show_Mobile_Keys(m);
        }
        return true;
    }

    const bool animals = Mobile_Mode == 3;
    for (int k = 1; k <= kKeys; ++k) {
        Sprite* key = animals ? Mobile_Animal_Btn[k] : Mobile_Num_Btn[k];
        Sprite* screen = animals ? Mobile_Animal_Screen[k] : Mobile_Num_Screen[k];
        // A hidden key still has a bounding box, hence the visibility test. A screen that is still
        // growing also blocks its own key, so its growth is not restarted midway.
        if (!key->getBoundingBox().containsPoint(onPhone) || Runs_Action(key) || !key->isVisible() ||
            Runs_Action(screen))
            continue;
        Hide_Hints();
        Play_Sound("Tap_Button.mp3");
        BridgeClass::Vibrate(35);
        key->runAction(Sequence::create(Key_Pulse(), DelayTime::create(0.1f)));
        Stop_Sound(Tool_Sound_Id);
        const std::string n = std::to_string(k);
        Tool_Sound_Id = Play_Sound(animals ? "Anumal_" + n + "_SFX.mp3" : "Num_SFX_" + n + ".mp3");
        // Both sets are cleared, since a digit may follow an animal. The pressed key's own screen
        // is cleared too, so pressing the same key again makes it grow from 0 once more.
        for (int j = 1; j <= kKeys; ++j) {
            Mobile_Animal_Screen[j]->setScale(0);
            Mobile_Num_Screen[j]->setScale(0);
        }
        screen->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1)));
        // The delay does nothing but keep the gate busy while the screen grows, which
        // Guide_Settling reports as not yet settled.
        Touch_Gate->runAction(DelayTime::create(0.3f));
        return true;
    }

    if (Done_Btn->getBoundingBox().containsPoint(onPhone) && !Runs_Action(Done_Btn) && Done_Btn->isVisible() &&
        Done_Btn->getOpacity() == 255) {
        Hide_Hints();
        Play_Sound("Tap_Button.mp3");
        // One step below 255 looks the same to the eye but fails the test above, so Done cannot be
        // pressed again once its pulse is over and the phone is closing.
        Done_Btn->setOpacity(254);
        Done_Btn->runAction(Sequence::create(Key_Pulse(), CallFunc::create([this] { Close_Mobile_Popup(); })));
        return true;
    }
    return false;
}

void ToyRoom_View::Close_Mobile_Popup() {
    if (Runs_Action(Mobile_Phone)) return;
    Done_Btn->setOpacity(0);
    Popup_Out(Mobile_Phone, Mobile_Black_Screen, [this] { Next_Toy_Step(); });
}
