#pragma once

#include <cstring>
#include <string>

#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/scene.h"
#include "services/scene_global.h"

class Hand_Indication;
class Setting_Panel;

// What every activity scene's layer shares, step-driven or free-form: the hint layer and the overlay
// (kept in the scene's two globals until the scene goes), the fit to the banner, typed timers and the
// common hints. Step-driven scenes build on Activity_Frame, which derives from it; free-form ones
// (dress-up, toy room, playground, colouring) derive from it directly.
//
// Capturing `this`: actions and timers that call back into the scene are run on the scene's own nodes
// (its layer, its sprites), so they stop when the scene's nodes go and can never outlive it. Never hand
// a callback that captures the scene to anything else (another scene's node, a service, a global).
class Activity_Layer : public engine::Layer {
public:
    Hand_Indication* Hint() const { return Hand_; }
    Setting_Panel* Overlay() const { return STN_; }

    // Whether a popup of an overlay stands over the scene, so that the scene ignores touches.
    bool Popup_Shown() const;

    // Hides the hand, both rounds and the arrow.
    void Hide_Hints();
    // The common hint on a point: the hand blinks there until hidden.
    void Blink_At(engine::Vec2 point, int angle, float scale = 0.6f);

protected:
    Activity_Layer() = default;
    ~Activity_Layer() override;

    // The start of a scene's initialisation: Direction and IS_Print (the overlay reads them while it
    // builds), then the hint layer and the overlay at z-order `z`, bound to the scene's globals. They
    // hang on the scene's layer, or on `parent` (a layer of the scene's own above its content).
    void Begin_Overlay(int direction, bool isPrint, Hand_Indication*& handGlobal, Setting_Panel*& overlayGlobal,
                       int z = 3, engine::Node* parent = nullptr);
    // Scaled from the bottom edge every frame, so the banner takes its room from the top.
    void Fit_To_Banner();
    // One finger at a time to the three handlers below, in the scene's drawing order; a cancelled touch
    // ends the gesture the same way a lifted finger does.
    void Listen_To_Touches();
    virtual bool onTouchBegan(engine::Touch*) { return true; }
    virtual void onTouchMoved(engine::Touch*) {}
    virtual void onTouchEnded(engine::Touch*) {}
    void update(float dt) override;

    // Runs a method of the scene once, `seconds` from now. The method is the timer's key: asking again
    // while one is pending keeps the pending one and its due time.
    template <class S>
    void After(float seconds, void (S::*method)()) {
        scheduleOnce([this, method](float) { (static_cast<S*>(this)->*method)(); }, seconds, Timer_Key(method));
    }
    // Runs a method every `interval` seconds, the first time after `delay`, until cancelled.
    template <class S>
    void Every(float interval, float delay, void (S::*method)()) {
        schedule([this, method](float) { (static_cast<S*>(this)->*method)(); }, interval, engine::Node::kRepeatForever,
                 delay, Timer_Key(method));
    }
    template <class S>
    void Cancel(void (S::*method)()) {
        unschedule(Timer_Key(method));
    }

private:
    template <class M>
    static std::string Timer_Key(M method) {
        std::string key(sizeof method, '\0');
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Hand_Indication* Hand_ = nullptr;
    Setting_Panel* STN_ = nullptr;
    Scene_Global<Hand_Indication> Hand_Global_;
    Scene_Global<Setting_Panel> STN_Global_;
};
