#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_layer.h"
#include "scenes/play_guide.h"
#include "scenes/scene_kit.h"

class Hand_Indication;
class Setting_Panel;

// How Commom_Tool_Done swaps the held tool and the shelf's tools.
struct Tool_Swap {
    float toolMove = -1200;    // the held tool leaves by this much in x
    float oldDelay = 0.2f;     // the shelf tool that was used leaves after this
    float shelfSlide = -1000;  // by this much in x (the new one comes in by as much the other way)
    float newDelay = 0.7f;     // the next tool comes in after this
    float hintAfter = 1.21f;   // and its hint shows after this
};

// The frame every step-driven activity scene builds on: the hint layer and the overlay, a table of
// steps played one after another, one held-tool sprite that follows the finger, a vertical progress
// bar, and the common ways to pick a tool up, send it back, swap tools, praise and end the scene.
//
// A scene derives from it and builds in its initialisation, between Begin_Frame and Finish_Frame: the
// room first, then its rows in `Steps`, one per step in the order the child plays them. Each row holds
// everything its step does (see Step); the frame's step machine, hints, touch gates and fly-back look
// the current row up, so a scene never switches on the step number.
//
// Capturing `this` follows Activity_Layer's rule: only in actions and timers run on the scene's own nodes.
class Activity_Frame : public Activity_Layer, public Play_Guide {
public:
    // One step of the activity, everything it does in one place. Every member may be left empty.
    struct Step {
        // As the step begins: its tools come in, its bar opens, its first hint is scheduled.
        std::function<void()> enter{};
        // The hint that shows what to pick up or tap (shown by Tool_Indication; the hand is hidden first).
        std::function<void()> pick_hint{};
        // The hint once a tool is held (shown by Tap_Indication; the hand is hidden first).
        std::function<void()> drop_hint{};
        // A touch that got past the frame's gates: whether it hit the step's tool, and the pick-up.
        std::function<void()> began{};
        // A move while a tool is held: where the held thing goes. By default the held tool follows
        // the finger.
        std::function<void(engine::Vec2 touch)> follow{};
        // What a move does after `follow`: the step's drop test, its rubbing or sweeping.
        std::function<void()> moved{};
        // A move while nothing is held: a swipe on something the step has placed (a roller rolled up),
        // or a rub (a slider's knob or a hand moved up and down).
        std::function<void()> swipe{};
        // A release while nothing is held: the end of a swipe or a rub (its sound stops).
        std::function<void()> lifted{};
        // A release before the step is done, or the end of the holding in a step's own code (Tool_End):
        // what happens before the held tool flies home (a puppy glides back instead, a shower rises).
        std::function<void()> released{};
        // Where a released tool flies back to and shows again; by default the thumbnail it was picked
        // up from, if any (none: nothing flies).
        engine::Sprite* home = nullptr;
        // Whether a release just now leaves the held tool where `released` puts it instead of flying
        // it home (a plucker that still holds a thorn waits beside the puppy).
        std::function<bool()> stays{};
        // As the step ends, before the next one begins: its tools leave, its bar closes.
        std::function<void()> leave{};
        // For whoever plays by the hints, where the hint alone does not say, in design space: where to
        // take the held tool next (the next spot to treat), and what to tap while nothing is held (the
        // next bubble to pop).
        std::function<std::optional<engine::Vec2>()> aim{};
        std::function<std::optional<engine::Vec2>()> next_tap{};
    };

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
    // The scale a tool is held at (the frame sets it on every pick-up).
    float Tool_Scale = 0.6f;

    // --- the step machine and what steps share
    // One step further: the step that ended leaves, the next one enters; past the last row the scene's
    // Steps_Done runs.
    void Tool_Entry_Exit();
    void Click_Common_Action(engine::Sprite* thumb, const std::string& imageName, engine::Vec2 point);
    void Tool_End();
    void Reset_Began();
    void Commom_Tool_Done(engine::Node* oldTool, engine::Node* newTool, const Tool_Swap& swap = {});
    void Progress_Entry_Exit();
    void Tool_Done_Particle(engine::Vec2 point);
    void View_Done();
    // The current step's pick-up hint and its drop hint.
    void Tool_Indication();
    void Tap_Indication();
    // Plays a one-shot tool sound unless the gate node still runs the previous one's delay; with
    // `stopsLast`, the tool sound played before it is stopped first.
    bool Play_Gated_Sound(const std::string& file, float length, bool stopsLast = false);

    // --- shared step patterns
    // A tool slides in from the side by `by` (or out, and hides), `delay` seconds from now.
    void Slide_In(engine::Node* tool, float delay, engine::Vec2 by);
    void Slide_Out(engine::Node* tool, float delay, engine::Vec2 by);
    // The bar opens the first time the tool is picked up: its tag goes from -1 to 1.
    void Open_Bar_Once(engine::Node* tool);
    bool Bar_Moving() const;
    // The bar grows by `percent` over `seconds`.
    void Bar_Add(float percent, float seconds);
    // The first of `spots` tagged `state` whose box (in this layer) meets `brush`; null when none.
    engine::Sprite* Spot_Under(std::span<engine::Sprite* const> spots, int state, const engine::Rect& brush) const;
    // Where the finger goes so that the held tool's `brush` centre lands on `spot`, in design space.
    engine::Vec2 Aim_Brush_At(const engine::Node* spot, const engine::Rect& brush) const;
    // A held tool tips over `spout`: it moves there, tilts by `tilt` degrees, runs `pouring`, tilts back
    // and runs `done`, then `after` if given.
    void Pour(engine::Vec2 spout, float tilt, engine::Action* pouring, engine::Action* done,
              engine::Action* after = nullptr);

    // The thumbnail the held tool came from, until it is released.
    engine::Sprite* Held_Thumb() const { return Held_Thumb_; }

    // --- what a player by the hints reads
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    int Guide_Step() const override { return Tool_Step; }
    bool Guide_Holding() const override { return Tool_Busy; }
    bool Guide_Settling() const override { return Bar_Moving(); }
    std::optional<engine::Vec2> Guide_Aim() const override;

protected:
    // Each scene's own values for what the frame does the same way everywhere.
    struct Frame_Settings {
        int overlayZ = 3;
        float enterEffectDelay = 0.5f;
        std::optional<float> firstStepDelay = 1.0f;  // none: the scene starts its steps itself
        std::string pickUpSound = "Button_Press.mp3";
        float flyBackTime = 0.3f;
        float flyBackHold = 0;  // a delay after the hide that keeps touches away a little longer
        float hintDelay = 0.3f;
        float praiseGateTime = 10;
        bool praiseGated = true;
        std::string progressBackImage = "Common_Progress_Back.png";
        std::string progressFillImage = "Common_Progress_Up.png";
        engine::Vec2 progressOpen{620, 568};
        float progressSlide = 1000;    // parked this far to the right of its open place (negative: left)
        bool progressOutEased = true;  // the bar leaves with a back-in easing, or else at a steady speed
        bool progressRotated = true;
        // Where the fill starts and which way it grows: from the right end, which the quarter turn puts
        // at the bottom, so the bar rises. An upright bar starts at (0, 0) and grows by (0, 1).
        engine::Vec2 progressMidpoint{1, 0};
        engine::Vec2 progressChangeRate{1, 0};
        bool progressBar = true;  // false: the scene has no bar (Progress_Back and Progress_Bar stay null)
        bool isSubScene = false;
    };
    Frame_Settings Frame;
    // The scene's steps, in the order they are played.
    std::vector<Step> Steps;

    Activity_Frame() = default;
    ~Activity_Frame() override;

    // The start of the initialisation: Direction, IS_Print, the hint layer and the overlay (kept in the
    // scene's two globals as well, until the scene goes), and the praise gate.
    bool Begin_Frame(int direction, bool isPrint, Hand_Indication*& handGlobal, Setting_Panel*& overlayGlobal);
    // The end of it: progress bar, held tool, touch listener, anchor, update and the first calls.
    void Finish_Frame();

    // --- what each scene may add
    virtual void Enter_Effect() {}
    // After the last step has left.
    virtual void Steps_Done() {}
    // A touch that got past the frame's gates, after the step's own `began`, in every step.
    virtual void Scene_Touch_Began() {}
    // Nodes besides the held tool and the bar whose running slide blocks touches.
    virtual bool Scene_Busy() const { return false; }
    // What a pushed sub-scene does 2 s after its end (pop or replace itself).
    virtual void Finish_Sub_Scene() {}
    // Restarts after every release, such as the puppy's idle loops.
    virtual void After_Reset() {}

    // --- touch handlers
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::Vec2 To_Layer(engine::Touch* touch) const;
    // The current step's row; an empty one before the first step and after the last.
    const Step& Current() const;

private:
    void Progress_Create();

    engine::Sprite* Held_Thumb_ = nullptr;
    std::optional<int> Held_Touch_;
};
