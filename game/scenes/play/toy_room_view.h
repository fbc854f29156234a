#pragma once

#include <functional>
#include <optional>

#include "engine/action.h"
#include "engine/event_dispatcher.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/transition.h"
#include "scenes/activity_layer.h"
#include "scenes/play_guide.h"

namespace skeleton {
class SkeletonAnimation;
}

// Level 8, the toy room: the puppy stands in a room with six toys in a row of thumbnails along the
// bottom. Picking one keeps the others back until it is done: the pop-it, the shape match and the
// piano are mini-games pushed over the room; the ball is kicked three times, the helicopter wound up
// in a popup and flown, and the phone played in a popup with its digit, call and animal keys. Any
// toy may be played any number of times in any order; the hand suggests the next, the puppy reacts,
// and at the sixth finished toy the overlay's Done button ends the level.
//
// toy_room_view.cpp builds the room and holds what every toy shares (picking a thumbnail, its end,
// the puppy's reaction); toy_room_view_toys.cpp holds the toys in the order of their thumbnails;
// toy_room_view_guide.cpp what a player by the hints reads.
class ToyRoom_View : public Activity_Layer, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "ToyRoom_View"; }

    static constexpr int kToys = 6;
    static constexpr int kKeys = 9;

    engine::Sprite* Background = nullptr;
    // Praise plays only while it runs nothing, and then it waits 10 s.
    engine::Sprite* Praise_Gate = nullptr;
    engine::Sprite* Ball_Toy = nullptr;        // its tag counts the kicks: -1 ready, then 1, 2, 3
    engine::Sprite* Helicopter_Toy = nullptr;  // tag -1 ready, 1 flown
    engine::Sprite* Helicopter_Fan = nullptr;
    engine::Sprite* Helicopter_Shadow = nullptr;
    // While it runs an action every touch of the scene is ignored.
    engine::Sprite* Touch_Gate = nullptr;
    // 1..6. Tag -1 free, 1 being played; opacity 255 while the row takes taps, 254 while a toy plays.
    engine::Sprite* Toy_Thumb[kToys + 1] = {};
    skeleton::SkeletonAnimation* Character_Skeleton = nullptr;
    engine::Sprite* Progress_Back = nullptr;  // the helicopter's wind-up bar
    engine::ProgressTimer* Progress_Bar = nullptr;
    int Tool_Step = -1;  // the toy on the floor: -1 none yet, 1 the ball, 2 the helicopter
    unsigned Tool_Sound_Id = 0;

    // The phone popup
    engine::Sprite* Mobile_Black_Screen = nullptr;
    engine::Sprite* Mobile_Phone = nullptr;
    engine::Sprite* Mobile_Screen = nullptr;
    engine::Sprite* Mobile_Animal_Screen[kKeys + 1] = {};  // 1..9
    engine::Sprite* Mobile_Num_Screen[kKeys + 1] = {};     // 1..9
    engine::Sprite* Done_Btn = nullptr;                    // the phone's own
    engine::Sprite* Mobile_Mode_Btn[4] = {};               // 1 digits, 2 call, 3 animals
    engine::Sprite* Mobile_Num_Btn[kKeys + 1] = {};        // 1..9
    engine::Sprite* Mobile_Animal_Btn[kKeys + 1] = {};     // 1..9
    bool Mobile_Open = false;
    bool Ball_Flying = false;
    int Mobile_Mode = 1;  // 1 digit keys, 3 animal keys
    bool Helicopter_Flying = false;

    // The helicopter's wind-up popup
    engine::Sprite* Helicopter_Black_Screen = nullptr;
    engine::Sprite* Helicopter_Panel = nullptr;
    engine::Sprite* Helicopter_Picture = nullptr;
    engine::Sprite* Helicopter_Key = nullptr;
    bool Helicopter_Popup_Open = false;
    int Key_Turns = 0;

    int Suggest_Index = 1;  // the thumbnail the hand suggests next
    // The thumbnail of the toy being played, freed when that toy ends.
    int Picked_Thumb = 0;
    engine::Vec2 Touch_Point{0, 0};

    // --- what a player by the hints reads: a step is a finished toy. The hand shows every thumbnail,
    // the ball, the helicopter, the wind-up key and the phone's animal button; the guide names the
    // phone's keys and Done, and the overlay's Done once it is offered.
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    int Guide_Step() const override { return Toys_Finished; }
    bool Guide_Holding() const override { return false; }
    bool Guide_Settling() const override;
    std::optional<engine::Vec2> Guide_Aim() const override;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    ToyRoom_View() = default;
    bool init();

    // The room
    void Create_Mobile_Popup();
    void Create_Helicopter_Popup();
    void Create_Progress_Bar();
    void Enter_Effect();
    void Progress_Entry_Exit();
    void Touch_Enable();
    void Popup_In(engine::Sprite* popup, engine::Sprite* dimmer, std::function<void()> opened);
    void Popup_Out(engine::Sprite* popup, engine::Sprite* dimmer, std::function<void()> closed);

    // What every toy shares
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void Pick_Thumb(int thumb);
    // The pushed mini-game has popped: the room is the level again and the puppy reacts.
    void Resume_From_Mini_Game();
    void Next_Toy_Step();
    void Random_Animation();
    void Normal_Animation();
    void Blink_On(const engine::Node* node, float delay = 0);
    void Praise();
    void Small_Burst(engine::Vec2 at);

    // The toys, in the order of their thumbnails
    // What follows the picked thumbnail's nod (null: nothing on the thumbnail).
    engine::Action* Toy_Follow_Up(int thumb);
    // Pushes the mini-game over the room; paused under it, the sequence goes on once it pops.
    engine::Action* Push_Mini_Game(engine::Scene* (*createScene)(), engine::Transition transition, float resumeAfter);
    void Ball_Comes_In();
    bool Ball_Tap();
    void Ball_Action1();
    void Open_Helicopter_Popup();
    bool Helicopter_Key_Tap(engine::Vec2 onPanel);
    void Close_Helicopter_Popup();
    bool Helicopter_Tap();
    void Open_Mobile_Popup();
    bool Mobile_Tap(engine::Vec2 onPhone);
    void Show_Mobile_Keys(int mode);
    void Close_Mobile_Popup();

private:
    int Toys_Finished = 0;
};
