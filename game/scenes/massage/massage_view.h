#pragma once

#include <initializer_list>
#include <string>

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/care/character_rig.h"
#include "scenes/kitchen/kitchen_view.h"

// Level 4, the massage: the child treats the puppy's back, head and mouth in thirteen steps. Two
// massage oils are each made in a recipe pushed over the massage, poured onto the back and rubbed in
// with the slider at the right edge; then an ice pack over the back, a cream rubbed in by hand, a
// head brush, baby lotion rubbed in with the slider, a cleaning brush and a bone for the mouth. The
// tools come from a panel at the bottom, which twice goes down and comes back with the next three;
// the bar at the left edge shows each rub and each brushing.
//
// It plays on the kitchen's frame values (the tap sound, half-second fly-backs and hints) with the
// upright bar of its own. massage_view.cpp builds the room, massage_view_puppy.cpp the puppy with its
// care layers and its reward, massage_view_rubbing.cpp the slider, the bar's toggle and the rubs, and
// massage_view_steps.cpp the steps in the order the child plays them.
class Massage_View : public Kitchen_View {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Massage_View"; }

    // While a rub is under way, the finger on the slider (or on the back) holds it.
    bool Guide_Holding() const override;

    // What the held tool carries when it is a bowl.
    engine::Sprite* Held_Bowl_Front = nullptr;
    engine::Sprite* Held_Bowl_Oil1 = nullptr;
    engine::Sprite* Held_Bowl_Oil2 = nullptr;
    // The rubbing slider: its knob's tag is -1 free, 1 grabbed, 2 once the rub is done.
    engine::Sprite* Slider_Back = nullptr;
    engine::Sprite* Slider_Button = nullptr;
    engine::Sprite* Slider_Hand = nullptr;
    // The tool panel and its three sets of thumbs. A bowl's tag: -1 empty, 1 filled, 2 poured.
    engine::Sprite* Tool_Panel = nullptr;
    engine::Sprite* Oil1_Bowl_Thumb = nullptr;
    engine::Sprite* Oil2_Bowl_Thumb = nullptr;
    engine::Sprite* IcePack_Thumb = nullptr;
    engine::Sprite* Cream_Thumb = nullptr;
    engine::Sprite* Brush_Thumb = nullptr;
    engine::Sprite* Babylotion_Thumb = nullptr;
    engine::Sprite* Brush1_Thumb = nullptr;
    engine::Sprite* Bone_Thumb = nullptr;
    // The hand that rubs the cream in.
    engine::Sprite* Rub_Hand = nullptr;
    engine::ParticleSystem* Oil1_Particle = nullptr;
    engine::ParticleSystem* Oil2_Particle = nullptr;
    engine::ParticleSystem* Ice_Particle = nullptr;
    engine::ParticleSystem* Comb_Particle = nullptr;
    engine::ParticleSystem* Brush1_Particle = nullptr;
    // The puppy and what the care leaves on it. A rubbed layer's opacity counts the strokes, 5 each;
    // the tags hold each stage (Oil1_Layer: 1 poured, 2 head brushed, 3 cleaned; Oil2_Layer: 1 poured,
    // 2 iced; Cream_Layer: 1 dropped, 2 ready to rub, 3 rubbed in).
    Character_Rig Rig;
    engine::Sprite* Oil1_Layer = nullptr;
    engine::Sprite* Oil2_Layer = nullptr;
    engine::Sprite* Cream_Layer = nullptr;
    engine::Sprite* Babylotion_Layer = nullptr;
    engine::Sprite* Babylotion_Drop = nullptr;
    engine::Sprite* Bone_In_Mouth = nullptr;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Massage_View();
    bool init();

    // The room
    void Tool_Panel_Create();
    void Slider_Create();

    // The puppy
    void Charcter_Create();
    void Character_Animation();
    void Mouth_Action();
    void Happy_Action();
    // The reward of every step: praise at most every 10 s, a small burst at `point` and a bark.
    void Tool_Done_Particle(engine::Vec2 point);

    // The rubs
    void Slider_Entry_Exit();
    // The knob taken in a slider step.
    void Slider_Grab();
    void Slider_Rub(engine::Sprite* layer);
    void Hand_Rub();
    // One counted stroke on `layer`; whether it was counted (not while the last one's progress runs).
    bool Rub_Stroke(engine::Sprite* layer);

    // The steps, in the order they are played
    void Build_Steps();
    // A bowl tapped: its recipe is pushed over the massage, and the bowl comes back full.
    Step Recipe_Step(engine::Sprite* bowl, engine::Scene* (*recipe)(), engine::Vec2 hintAt, std::string filled,
                     engine::Vec2 praiseAt);
    void Recipe_Done(engine::Sprite* bowl, const std::string& filled, engine::Vec2 praiseAt);
    // A full bowl poured onto the back (Oil1_Action, Oil2_Action).
    Step Pour_Step(engine::Sprite* bowl, engine::Sprite* heldOil, engine::Sprite* layer, engine::ParticleSystem* stream,
                   engine::Vec2 hintFrom);
    void Oil_Action(engine::Sprite* bowl, engine::Sprite* heldOil, engine::Sprite* layer,
                    engine::ParticleSystem* stream);
    // A layer rubbed in with the slider.
    Step Slider_Step(engine::Sprite* layer);
    // A tool moved over its spot until the bar is full (IcePacke_Action, Brush_Action, Brush1_Action).
    struct Bar_Tool {
        engine::Sprite* thumb = nullptr;
        std::string image;
        engine::Rect target;
        // The stage it needs (stage's tag `from`) and leaves (`to`).
        engine::Sprite* stage = nullptr;
        int from = 1, to = 2;
        std::string sound;
        float soundLength = 0;
        float gain = 0, gainTime = 0;
        // Started again on every counted move while it has stopped (none: the ice pack's starts as
        // it is picked up).
        engine::ParticleSystem* particle = nullptr;
    };
    Step Bar_Step(const Bar_Tool& tool, engine::Vec2 hintFrom, engine::Vec2 hintTo, engine::Vec2 sweepFrom,
                  engine::Vec2 sweepTo);
    void Bar_Action(const Bar_Tool& tool);
    Step Ice_Pack_Step();
    Step Cream_Step();
    void Cream_Action();
    Step Head_Brush_Step();
    Step Lotion_Step();
    void Babyloation_Action();
    Step Cleaning_Brush_Step();
    Step Bone_Step();
    void Bone_Action();
    void Steps_Done() override;

    // What several steps share
    // Picks a thumb up as the frame does; the bowl's parts hidden.
    void Pick_Up(engine::Sprite* thumb, const std::string& image);
    // A thumb of the panel under the finger that is shown and at rest.
    bool Thumb_Ready(const engine::Sprite* thumb) const;
    // Whether the held tool's drop box (`side` square from the centre of its box) meets `target`.
    bool Held_Over(const engine::Rect& target, float side = 50) const;
    // The panel goes down and comes back with the thumbs `coming` in place of `going`.
    void Swap_Tools(std::initializer_list<engine::Sprite*> going, std::initializer_list<engine::Sprite*> coming);
    // The hint of a tool moved to and fro: between `a` and `b`, until hidden.
    void Hint_Sweep(engine::Vec2 a, engine::Vec2 b);

    // The frame's hooks
    bool Scene_Busy() const override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    bool Finger_Down_ = false;
};
