#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

class Hand_Indication;
class Setting_Panel;

// The frame every step-driven activity scene builds on: the hint layer and the overlay, a step
// machine, one held-tool sprite that follows the finger, a vertical progress bar, and the common
// ways to pick a tool up, send it back, swap tools, praise and end the scene.
//
// A scene derives from it, keeps its own values in `Frame` (the defaults are the common ones),
// builds in its initialisation between Begin_Frame and Finish_Frame, and supplies its step table
// (Step_Action), its hints and its touch handling.
class Activity_Frame : public engine::Layer {
public:
    // --- members every activity scene has, under these names
    engine::Sprite* Background = nullptr;
    engine::Sprite* Active_Tool = nullptr;
    engine::Vec2 Return_Point{0, 0};
    engine::Sprite* Progress_Back = nullptr;
    engine::ProgressTimer* Progress_Bar = nullptr;
    int Tool_Step = -1;
    bool Tool_Busy = false;
    unsigned Tool_Sound_Id = 0;
    engine::Vec2 Touch_Point{0, 0};
    engine::Node* Praise_Gate = nullptr;
    std::vector<engine::ParticleSystem*> Tool_Particle;

    // --- the frame's methods
    // The step machine: Tool_Step grows first, then the step that ended acts (Step_Action).
    void Tool_Entry_Exit();
    void Click_Common_Action(engine::Sprite* thumb, const std::string& imageName, engine::Vec2 point);
    void Tool_End();
    void Reset_Began();
    void Commom_Tool_Done(engine::Node* oldTool, engine::Node* newTool);
    void Progress_Entry_Exit();
    void Tool_Done_Particle(engine::Vec2 point);
    void View_Done();
    // Plays a one-shot tool sound unless the gate node still runs the previous one's delay.
    bool Play_Gated_Sound(const std::string& file, float length);

    Hand_Indication* Hint() const { return Hand_; }
    Setting_Panel* Overlay() const { return STN_; }
    // The thumbnail the held tool came from, until it is released.
    engine::Sprite* Held_Thumb() const { return Held_Thumb_; }

protected:
    // Each scene's own values for the frame.
    struct Frame_Settings {
        int overlayZ = 3;
        float enterEffectDelay = 0.5f;
        std::optional<float> firstStepDelay = 1.0f;  // none: the scene starts its steps itself
        std::string pickUpSound = "Button_Press.mp3";
        float toolScale = 0.6f;
        float flyBackTime = 0.3f;
        float flyBackHold = 0;  // a delay after the hide that keeps touches away a little longer
        float hintDelay = 0.3f;
        float praiseGateTime = 10;
        bool praiseGated = true;
        std::string progressBackImage = "Common_Progress_Back.png";
        std::string progressFillImage = "Common_Progress_Up.png";
        engine::Vec2 progressOpen{620, 568};
        float progressSlide = 1000;  // parked this far to the right of its open place (negative: left)
        bool progressRotated = true;
        // Commom_Tool_Done: held tool moves by toolMove; the old shelf tool leaves after oldDelay by
        // shelfSlide; the new one comes in after newDelay; the next hint after hintAfterSwap.
        float toolMove = -1200, oldDelay = 0.2f, shelfSlide = -1000, newDelay = 0.7f, hintAfterSwap = 1.21f;
        bool isSubScene = false;
    };
    Frame_Settings Frame;

    Activity_Frame() = default;
    ~Activity_Frame() override;

    // The start of the initialisation: Direction, IS_Print, the hint layer and the overlay (kept
    // in the scene's two globals as well), and the praise gate.
    bool Begin_Frame(int direction, bool isPrint, Hand_Indication*& handGlobal, Setting_Panel*& overlayGlobal);
    // The end of it: progress bar, held tool, touch listener, anchor, update and the first calls.
    void Finish_Frame();

    // --- what each scene supplies
    virtual void Enter_Effect() {}
    // Acts on the step that just ended (-1: the start).
    virtual void Step_Action(int old) = 0;
    virtual void Tool_Indication() {}
    virtual void Tap_Indication() {}
    // A touch that got past the frame's gates: the scene tests what was touched.
    virtual void Step_Touch_Began() {}
    // Where the held tool goes while the finger moves (the step's offset or clamp).
    virtual engine::Vec2 Held_Tool_Position(engine::Vec2 touch) { return touch; }
    // The step's drop test, run on every move while a tool is held.
    virtual void Step_Drop_Test() {}
    // The thumbnail (or point) the held tool flies back to; by default the one it was picked from.
    virtual engine::Sprite* Return_Thumb() { return Held_Thumb_; }
    // Nodes besides the held tool and the bar whose running slide blocks touches.
    virtual bool Scene_Busy() const { return false; }
    // What a pushed sub-scene does 2 s after its end (pop or replace itself).
    virtual void Finish_Sub_Scene() {}
    // The scene's own reaction to a praise (a bark, a jump).
    virtual void Praise_Reaction() {}
    // Restarts after a release, such as the puppy's idle loops.
    virtual void After_Reset() {}

    // --- touch handlers
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);

    void update(float dt) override;

    engine::Vec2 To_Layer(engine::Touch* touch) const;

private:
    Hand_Indication* Hand_ = nullptr;
    Setting_Panel* STN_ = nullptr;
    engine::Sprite* Held_Thumb_ = nullptr;
    std::optional<int> Held_Touch_;
};
