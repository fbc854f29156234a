// The toy room: the room with its row of thumbnails, the two popups and the bar, and what every toy
// shares: picking its thumbnail, its end, and the puppy's reaction.
#include "scenes/play/toy_room_view.h"

#include <functional>
#include <string>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "scenes/scene_kit.h"
#include "scenes/skeleton_puppy.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

bool Runs_Action(const Node* n) { return n->getNumberOfRunningActions() > 0; }

// The thumbnails' places along the row, which they rise to.
constexpr float kThumbX[ToyRoom_View::kToys + 1] = {0, 55, 159, 263, 363, 469, 578};

}  // namespace

Scene* ToyRoom_View::createScene() { return Create_Scene<ToyRoom_View>(); }

bool ToyRoom_View::init() {
    Tool_Step = -1;
    Mobile_Open = Ball_Flying = Helicopter_Flying = false;
    Mobile_Mode = 1;
    Key_Turns = 0;
    Suggest_Index = 1;
    Begin_Overlay(1, true, TRV_Hand, TRV_STN);
    // The overlay's Done waits, transparent, where the room offers it after the sixth toy.
    if (Setting_Panel* overlay = Overlay()) overlay->Done_Btn->setPosition(50, 895);

    Praise_Gate = Sprite::create();
    addChild(Praise_Gate);
    Background = Add_Sprite(this, "TRV_BG.jpg", {320, 568});
    Touch_Gate = Sprite::create();
    addChild(Touch_Gate);
    Character_Skeleton = Add_Skeleton_Puppy(this, Character_No, {340, 251}, 0.8f, "idle_Normal");
    for (int i = 1; i <= kToys; ++i) {
        Toy_Thumb[i] = Add_Sprite(this, "TRV_Thumb_" + std::to_string(i) + ".png", {kThumbX[i], -450});
        Toy_Thumb[i]->setScale(0.8f);
    }
    Create_Mobile_Popup();
    Create_Helicopter_Popup();
    // Over the thumbnails, hidden until their thumbnail is picked.
    Ball_Toy = Add_Sprite(this, "TRV_Use_Ball_1.png", {96, 206});
    Ball_Toy->setVisible(false);
    Helicopter_Toy = Add_Sprite(this, "TRV_Use_Helicopter.png", {153, 187});
    Helicopter_Toy->setVisible(false);
    Helicopter_Fan = Add_Sprite(Helicopter_Toy, "TRV_Use_Helicopter_Fan_1.png", Centre_Of(Helicopter_Toy));
    Helicopter_Shadow = Add_Sprite(Helicopter_Toy, "TRV_Use_Helicopter_Shadow.png", Centre_Of(Helicopter_Toy), -1);
    Create_Progress_Bar();

    Listen_To_Touches();
    Fit_To_Banner();
    After(1.0f, &ToyRoom_View::Enter_Effect);
    return true;
}

// The phone lies at its place, shrunk to nothing, over a transparent dimmer. Its keys and screens are
// placed in its own space, its Done button outside its left edge, where the overlay's Done stands.
void ToyRoom_View::Create_Mobile_Popup() {
    Mobile_Black_Screen = Add_Sprite(this, "Black_Screen.png", {320, 568}, 2);
    Mobile_Black_Screen->setScaleY(1.5f);
    Mobile_Black_Screen->setOpacity(0);
    Mobile_Phone = Add_Sprite(this, "TRV_Mobile.png", {320, 518}, 2);
    Mobile_Phone->setScale(0);
    Mobile_Screen = Add_Sprite(Mobile_Phone, "TRV_Mobile_Screen.png", Centre_Of(Mobile_Phone));
    for (int k = 1; k <= kKeys; ++k) {
        const std::string n = std::to_string(k);
        Mobile_Animal_Screen[k] = Add_Sprite(Mobile_Phone, "TRV_Mobile_Animal_Screen_" + n + ".png", {203, 688.5f});
        Mobile_Animal_Screen[k]->setScale(0);
        Mobile_Num_Screen[k] = Add_Sprite(Mobile_Phone, "TRV_Mobile_Num_Screen_" + n + ".png", {203, 688.5f});
        Mobile_Num_Screen[k]->setScale(0);
    }
    Done_Btn = Add_Sprite(Mobile_Phone, "BT_Done.png", {-59, 800.5f});
    Done_Btn->setOpacity(0);
    const float modeX[4] = {0, 91, 205, 315};
    for (int m = 1; m <= 3; ++m)
        Mobile_Mode_Btn[m] =
            Add_Sprite(Mobile_Phone, "TRV_Mobile_Btn_" + std::to_string(m) + ".png", {modeX[m], 411.5f});
    // Three rows of three from the top left; a digit key and an animal key share each place.
    const float keyX[3] = {97, 206, 317};
    const float keyY[3] = {309.5f, 204.5f, 102.5f};
    for (int k = 1; k <= kKeys; ++k) {
        const Vec2 at{keyX[(k - 1) % 3], keyY[(k - 1) / 3]};
        const std::string n = std::to_string(k);
        Mobile_Num_Btn[k] = Add_Sprite(Mobile_Phone, "TRV_Mobile_Num_Btn_" + n + ".png", at);
        Mobile_Animal_Btn[k] = Add_Sprite(Mobile_Phone, "TRV_Mobile_Animal_Btn_" + n + ".png", at);
        Mobile_Animal_Btn[k]->setVisible(false);
    }
}

void ToyRoom_View::Create_Helicopter_Popup() {
    Helicopter_Black_Screen = Add_Sprite(this, "Black_Screen.png", {320, 568}, 2);
    Helicopter_Black_Screen->setScaleY(1.5f);
    Helicopter_Black_Screen->setOpacity(0);
    Helicopter_Panel = Add_Sprite(this, "TRV_HP_Panel.png", {320, 568}, 2);
    Helicopter_Panel->setScale(0);
    Helicopter_Key = Add_Sprite(Helicopter_Panel, "TRV_HP_Key_1.png", {241, 232.5f});
    Helicopter_Picture = Add_Sprite(Helicopter_Panel, "TRV_HP_Helicopter.png", {291, 287.5f});
}

// The wind-up bar waits off the right edge, named for its state; it fills from the bottom.
void ToyRoom_View::Create_Progress_Bar() {
    Progress_Back = Add_Sprite(this, "Common_Progress_Back.png", {1600, 568}, 2);
    Progress_Back->setRotation(90);
    Progress_Back->setName("CLOSE");
    Progress_Back->setVisible(false);
    Progress_Bar = ProgressTimer::create(Sprite::create("Common_Progress_Up.png"));
    Progress_Bar->setType(ProgressTimer::Type::Bar);
    Progress_Bar->setPosition(Centre_Of(Progress_Back));
    Progress_Bar->setMidpoint({1, 0});
    Progress_Bar->setBarChangeRate({1, 0});
    Progress_Bar->setPercentage(0);
    Progress_Back->addChild(Progress_Bar);
}

// The row rises one thumbnail after another; then the hand suggests the first toy.
void ToyRoom_View::Enter_Effect() {
    for (int i = 1; i <= kToys; ++i) {
        Toy_Thumb[i]->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(i)),
                                                 CallFunc::create([] { Play_Sound("Button_Scale.mp3"); }),
                                                 EaseBackOut::create(MoveBy::create(0.5f, {0, 500}))));
    }
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { Blink_On(Toy_Thumb[1]); })));
}

void ToyRoom_View::Progress_Entry_Exit() {
    if (Progress_Back->getName() == "CLOSE") {
        Progress_Bar->setPercentage(0);
        Progress_Back->setName("OPEN");
        Play_Sound("PanelIn.mp3");
        Progress_Back->setVisible(true);
        Progress_Back->runAction(EaseBackOut::create(MoveBy::create(0.5f, {-1000, 0})));
    } else {
        Progress_Back->setName("CLOSE");
        Play_Sound("PanelOut.mp3");
        Progress_Back->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {1000, 0})), Hide::create()));
    }
}

void ToyRoom_View::Touch_Enable() { Engine::current().events().setEnabled(true); }

// A popup springs open over its dimmer with every touch held back; `opened` runs once touches come back.
void ToyRoom_View::Popup_In(Sprite* popup, Sprite* dimmer, std::function<void()> opened) {
    Engine::current().events().setEnabled(false);
    popup->stopAllActions();
    dimmer->stopAllActions();
    Play_Sound("PanelIn.mp3");
    popup->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    dimmer->runAction(Sequence::create(EaseBackOut::create(FadeTo::create(0.2f, 200)), DelayTime::create(0.3f),
                                       CallFunc::create([this, opened = std::move(opened)] {
                                           Touch_Enable();
                                           opened();
                                       })));
}

// The popup shrinks away and its dimmer clears, touches held back; `closed` runs once they come back.
void ToyRoom_View::Popup_Out(Sprite* popup, Sprite* dimmer, std::function<void()> closed) {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Engine::current().events().setEnabled(false);
    popup->stopAllActions();
    dimmer->stopAllActions();
    Play_Sound("PanelOut.mp3");
    popup->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 0)));
    dimmer->runAction(Sequence::create(FadeTo::create(0.5f, 0), DelayTime::create(0.15f),
                                       CallFunc::create([this, closed = std::move(closed)] {
                                           Touch_Enable();
                                           closed();
                                       })));
}

// Touches

bool ToyRoom_View::onTouchBegan(Touch* touch) {
    const Vec2 onPhone = Mobile_Phone->convertToNodeSpace(touch->getLocation());
    const Vec2 onPanel = Helicopter_Panel->convertToNodeSpace(touch->getLocation());
    Touch_Point = convertToNodeSpace(touch->getLocation());
    if (Popup_Shown()) return true;
    if (Runs_Action(Progress_Bar) || Runs_Action(Progress_Back) || Runs_Action(Touch_Gate) ||
        Runs_Action(Mobile_Phone) || Runs_Action(Helicopter_Panel))
        return true;
    for (int i = 1; i <= kToys; ++i) {
        if (Runs_Action(Toy_Thumb[i])) return true;
    }

    // The ball's thumbnail first, the pop-it's last.
    for (int i : {2, 3, 4, 5, 6, 1}) {
        const Sprite* thumb = Toy_Thumb[i];
        if (thumb->getBoundingBox().containsPoint(Touch_Point) && thumb->getTag() == -1 && thumb->getOpacity() == 255) {
            Pick_Thumb(i);
            break;
        }
    }
    // Whether or not a thumbnail was picked, the toys on the floor and in the popups may still take it.
    Ball_Tap();
    Helicopter_Tap();
    if (Mobile_Open) Mobile_Tap(onPhone);
    if (Helicopter_Popup_Open) Helicopter_Key_Tap(onPanel);
    return true;
}

void ToyRoom_View::onTouchMoved(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }
void ToyRoom_View::onTouchEnded(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

// Picking a toy: the row waits while it is played, and its thumbnail nods before the toy begins.
void ToyRoom_View::Pick_Thumb(int thumb) {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    for (int i = 1; i <= kToys; ++i) Toy_Thumb[i]->setOpacity(254);
    Picked_Thumb = thumb;
    // The ball's thumbnail is never marked: three kicks end the ball however often it comes.
    if (thumb != 2) Toy_Thumb[thumb]->setTag(1);

    std::vector<RefPtr<Action>> nod{RefPtr<Action>(ScaleTo::create(0.1f, 0.7f)),
                                    RefPtr<Action>(ScaleTo::create(0.2f, 0.8f))};
    if (Action* follow = Toy_Follow_Up(thumb)) nod.emplace_back(follow);
    Toy_Thumb[thumb]->runAction(Sequence::create(std::move(nod)));
}

// The common end of every toy: its thumbnail is free again, the row takes taps, and the hand moves
// on to the next toy. The sixth finished toy, repeats counted, offers the overlay's Done for good.
void ToyRoom_View::Next_Toy_Step() {
    if (Picked_Thumb >= 1 && Picked_Thumb <= kToys) Toy_Thumb[Picked_Thumb]->setTag(-1);
    if (Picked_Thumb == 3) Helicopter_Flying = false;
    if (Picked_Thumb == 4) Mobile_Open = false;
    const bool afterPhone = Picked_Thumb == 4;
    Picked_Thumb = 0;
    ++Toys_Finished;
    for (int i = 1; i <= kToys; ++i) Toy_Thumb[i]->setOpacity(255);
    if (Suggest_Index == kToys) {
        Suggest_Index = 1;
        if (Setting_Panel* overlay = Overlay()) overlay->Done_Btn->setOpacity(255);
    } else {
        ++Suggest_Index;
    }
    Blink_On(Toy_Thumb[Suggest_Index], afterPhone ? 1.5f : 0);
}

// The puppy reacts with one of its two reactions, and now and then with a funny sound: at most one in
// 7 s, however often it reacts. A reaction waiting to end is dropped, so every reaction plays whole.
void ToyRoom_View::Random_Animation() {
    Cancel(&ToyRoom_View::Normal_Animation);
    Character_Skeleton->clearTrack(0);
    if (!Runs_Action(Character_Skeleton)) {
        Character_Skeleton->runAction(DelayTime::create(7));
        Tool_Sound_Id = Play_Sound("Dog_Funny_Sound_" + std::to_string(engine::arc4random() % 5 + 1) + ".mp3");
    }
    const char* reaction = engine::random_int(2, 3) == 3 ? "idle_Leg_up" : "idle_happy";
    Character_Skeleton->setAnimation(0, reaction, false);
    After(Character_Skeleton->findAnimationDuration(reaction), &ToyRoom_View::Normal_Animation);
}

void ToyRoom_View::Normal_Animation() {
    Character_Skeleton->clearTrack(0);
    Character_Skeleton->setAnimation(0, "idle_Normal", true);
}

// The hand blinks just above a toy until hidden.
void ToyRoom_View::Blink_On(const Node* node, float delay) {
    if (Hand_Indication* hand = Hint()) hand->Blink(node->getPosition() + Vec2{0, 10}, -180, delay, 0.5f, -1);
}

void ToyRoom_View::Praise() {
    if (Runs_Action(Praise_Gate)) return;
    Praise_Gate->runAction(DelayTime::create(10));
    Appriciation();
}

void ToyRoom_View::Small_Burst(Vec2 at) { Particle(this, at, 0.1f, false, 2); }
