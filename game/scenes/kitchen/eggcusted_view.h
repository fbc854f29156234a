#pragma once

#include <string>

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/kitchen/kitchen_view.h"

// The egg custard, pushed by the feeding over itself when the child taps the empty bowl: an egg,
// water, salt and a spoon go into a bowl, the child stirs until the bar is full, the bowl is baked in
// the oven for 4 s and cooled under a fan; then the scene pops back to the feeding.
//
// eggcusted_view.cpp builds the kitchen; eggcusted_view_steps.cpp holds the fourteen steps in the
// order the child plays them.
class Eggcusted_View : public Kitchen_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Eggcusted_View"; }

    // While stirring, the finger on the bowl holds the spoon.
    bool Guide_Holding() const override;

    // The bowl the custard is made in, and what goes into it.
    engine::Sprite* Mixing_Bowl = nullptr;
    engine::Sprite* Bowl_Egg = nullptr;
    engine::Sprite* Bowl_Water = nullptr;
    engine::Sprite* Bowl_Water_Front = nullptr;
    engine::Sprite* Bowl_Salt = nullptr;
    engine::Sprite* Bowl_Salt_Front = nullptr;
    // Opacity 255 while it can stir, 254 once the stirring is done.
    engine::Sprite* Bowl_Spoon = nullptr;
    engine::Sprite* Bowl_Front = nullptr;
    engine::Sprite* Bowl_Steam = nullptr;
    engine::Sprite* Bowl_Mixture = nullptr;
    engine::Sprite* Bowl_Mixture_Front = nullptr;
    engine::Sprite* Pouring_Jug = nullptr;
    // The plate and the thumbs that slide in on it.
    engine::Sprite* Plate = nullptr;
    engine::Sprite* Egg_Thumb = nullptr;
    engine::Sprite* Water_Jug_Thumb = nullptr;
    engine::Sprite* Salt_Thumb = nullptr;
    engine::Sprite* Spoon_Thumb = nullptr;
    // The fan that cools the baked custard.
    engine::Sprite* Fan = nullptr;
    engine::Sprite* Fan_Blades = nullptr;
    engine::Sprite* Fan_Front = nullptr;
    engine::Sprite* Fan_Switch = nullptr;
    // The oven, with the bowl inside it, its timer, door and switch.
    engine::Sprite* Oven = nullptr;
    engine::Sprite* Oven_Bowl = nullptr;
    engine::Sprite* Oven_Steam = nullptr;
    engine::Sprite* Oven_Timer_Back = nullptr;
    engine::ProgressTimer* Oven_Timer = nullptr;
    engine::Sprite* Oven_Door = nullptr;
    engine::Sprite* Oven_Switch = nullptr;
    engine::ParticleSystem* Salt_Particle = nullptr;
    engine::ParticleSystem* Fan_Air_Particle = nullptr;
    // The steam carried with the hot bowl.
    engine::Sprite* Held_Steam = nullptr;
    unsigned Fan_Sound_Id = 0;
    unsigned Oven_Sound_Id = 0;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Eggcusted_View();
    bool init();

    // The kitchen
    void Oven_Create();
    void Fan_Create();
    void Bowl_Create();
    void Plate_Create();

    // The steps, in the order they are played
    void Build_Steps();
    struct Thumb {
        engine::Sprite* thumb;
        float hintRise;  // where above the thumb the hand's drag starts
        const char* useImage;
        engine::Vec2 anchor;
        void (Eggcusted_View::*action)();
        bool evenSliding = false;  // taken up while it still slides in
    };
    Step Thumb_Step(const Thumb& thumb);
    void Next_Thumb_In(engine::Sprite* before, engine::Sprite* thumb);
    Step Egg_Step();
    void Egg_Action();
    Step Water_Step();
    void Waterjug_Action();
    Step Salt_Step();
    void Salt_Action();
    void Salt_Shake();
    Step Spoon_Step();
    void Spoon_Action();
    Step Stir_Step();
    void Stir(engine::Vec2 delta);
    Step Door_Open_Step();
    Step Bowl_In_Step();
    void Bowl_Action();
    Step Door_Close_Step();
    Step Oven_On_Step();
    void Oven_Ready();
    Step Oven_Off_Step();
    Step Door_Reopen_Step();
    Step Hot_Bowl_Step();
    void Bowl_Action1();
    Step Fan_On_Step();
    Step Fan_Off_Step();
    void Steps_Done() override;
    void Finish_Sub_Scene() override;

    // The frame's hooks
    void Enter_Effect() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // What several steps share
    // A tap on one of the oven's or the fan's parts: the hints go and the tap sounds.
    void Tap_Sound();
    // The door tapped open or shut into `state` (1 open, 2 shut, 3 open again).
    void Swing_Oven_Door(int state, const char* image);
    // The praise of every oven step: a voice each time, the burst at the oven, the next step.
    void Oven_Praise();
    // The end of a step done at the bowl: the gated praise with its burst, the next step.
    void Bowl_Praise(engine::Vec2 at);
    void Vibrate_Switch();
    // Picks a thumb up as the frame does; the hot bowl's steam is shown only by its own step.
    void Pick_Up(engine::Sprite* thumb, const std::string& image);
    // Whether the touch lies on a thumb that is shown and unused, and has come to rest unless
    // `evenSliding`.
    bool Thumb_Touched(engine::Sprite* thumb, bool evenSliding = false) const;
    // Whether the drop test of the thumbs' steps meets the bowl: a rectangle from the held tool's
    // box at (x, y) as wide as its right edge's x and `height` high.
    bool Meets_Bowl(engine::Vec2 corner, float height) const;
    // Whether a thumb not used yet meets the bowl by that test; if so it is used from now on and the
    // touch that took it up is spent.
    bool Lands_In_Bowl(engine::Sprite* thumb, engine::Vec2 corner, float height);
    engine::Vec2 Bowl_Point() const { return Mixing_Bowl->getPosition(); }

    bool Finger_Down_ = false;
};
