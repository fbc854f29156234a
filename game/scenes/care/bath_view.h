#pragma once

#include <functional>
#include <string>

#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_frame.h"
#include "scenes/care/character_rig.h"

// Level 1, the bath: the child fills the tub, puts the puppy in, mops the floor, plays music, adds
// flowers and bubble bath, pops bubbles, soaps, showers, towels, adds three toys and a shower cap,
// shampoos, rubs, rinses, dries, lifts the puppy out, powders it and puts a diaper on; the puppy
// jumps three times and the level completes. Twenty-one steps (0 to 20) on the activity frame.
//
// The step handlers live in bath_view_steps_0_9.cpp and bath_view_steps_10_20.cpp; the build, the
// step machine, the hints and the touch dispatch in bath_view.cpp.
class Bath_View : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Bath_View"; }

    static constexpr int kSpots = 37;

    // --- the room
    engine::Sprite* Speaker = nullptr;
    engine::ParticleSystem* Music_Particle = nullptr;
    engine::Sprite* Carpet = nullptr;
    engine::Sprite* Tub_Back = nullptr;
    engine::Sprite* Tub_Water_Back = nullptr;
    engine::Sprite* Tub_Water_Front = nullptr;
    engine::ParticleSystem* Tub_Water_Particle[2] = {};
    engine::ParticleSystem* Tap_Particle = nullptr;
    engine::ParticleSystem* Tub_Bubble_Particle = nullptr;
    engine::Sprite* Tub_Toy[4] = {};      // 1..3
    engine::Sprite* Tub_Flower[17] = {};  // 1..16
    engine::Sprite* Tub_Front = nullptr;
    engine::Sprite* Tub_Tap = nullptr;
    engine::Sprite* Tap_Switch = nullptr;
    engine::ParticleSystem* Water_Out_Particle = nullptr;
    engine::Sprite* Shower = nullptr;
    engine::ParticleSystem* Shower_Particle = nullptr;
    engine::Sprite* Floor_Water[5] = {};  // 1..4
    engine::Layer* Bubble_Layer = nullptr;
    engine::Label* Bubble_Label = nullptr;

    // --- the shelf tools, the side plate and what the held tool carries
    engine::Sprite* Mob = nullptr;
    engine::Sprite* Soap_Bottle = nullptr;
    engine::Sprite* Soap = nullptr;
    engine::Sprite* Towel = nullptr;
    engine::Sprite* Shampoo = nullptr;
    engine::Sprite* Drayer = nullptr;
    engine::Sprite* Powder = nullptr;
    engine::Sprite* Diaper = nullptr;
    engine::Sprite* Side_Plate = nullptr;
    engine::Sprite* Plate_Item = nullptr;
    engine::ParticleSystem* Mob_Particle = nullptr;
    engine::ParticleSystem* Flower_Particle = nullptr;
    engine::ParticleSystem* Soap_Particle = nullptr;
    engine::ParticleSystem* Towel_Particle = nullptr;
    engine::ParticleSystem* Dryer_Particle = nullptr;
    engine::ParticleSystem* Powder_Particle = nullptr;
    engine::ParticleSystem* Bubble_Blast_Particle = nullptr;

    // --- the puppy and what it wears
    Character_Rig Rig;
    engine::Sprite* Extra_Hair[5] = {};  // 1..4
    engine::Sprite* Body_Dirt = nullptr;
    engine::Sprite* Face_Dirt[3] = {};  // 1..2
    engine::Sprite* Tail_Dirt = nullptr;
    engine::Sprite* Ear_Dirt = nullptr;
    engine::Sprite* Small_Face_Hair = nullptr;
    engine::Sprite* Small_Body_Hair = nullptr;
    engine::Sprite* Diaper_Use = nullptr;
    engine::Sprite* Shower_Cap_Use = nullptr;
    engine::Sprite* Shampoo_Liquid = nullptr;
    engine::Sprite* Foam_Spot[kSpots] = {};
    engine::Sprite* Water_Drop[kSpots] = {};
    engine::Sprite* Shampoo_Bubble[kSpots] = {};

    engine::Vec2 Character_Home{507, 0};
    engine::Vec2 Shower_Home{320, 1260};
    int Toy_Count = 0, Soap_Count = 0, Shower_Count = 0, Towel_Count = 0, Drayer_Count = 0, Rub_Count = 0;
    int Bubble_Count = 0, Bubble_Pop_Count = 0;

    // A spot's box in the layer: its content size centred on its position.
    engine::Rect Spot_Box(engine::Node* spot) const;

protected:
    Bath_View();
    bool init();

    // --- the build
    void Bath_Tub_Create();
    void Character_Create();
    void Foam_Position_Method();
    void Water_INIT_Action();

    // --- the frame's hooks
    void Enter_Effect() override;
    void Step_Action(int old) override;
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Step_Touch_Began() override;
    engine::Vec2 Held_Tool_Position(engine::Vec2 touch) override;
    void Step_Drop_Test() override;
    engine::Sprite* Return_Thumb() override;
    bool Scene_Busy() const override;
    void Praise_Reaction() override;
    void After_Reset() override;

    // --- slides
    void Single_Tool_Come(engine::Node* sprite, float d);
    void Single_Tool_Out(engine::Node* sprite, float d);
    void Plate_IN_Out();

    // --- steps 0 to 9
    void Bath_Tap_Action();
    void Character_Pick();
    void Character_TO_TUB();
    void Mob_Click();
    void Mob_Action();
    void Speaker_Action();
    void Flower_Plate_Click();
    void Flower_Plate_Action();
    void Soap_Bottle_Click();
    void Soap_Bottle_Action();
    void Bubble_Create();
    void Bubble_Blast_Action();
    void Soap_Click();
    void Soap_Action();
    void Shower_Click();
    void Shower_Action();
    void Towel_Click();
    void Towel_Action();

    // --- steps 10 to 20
    void Toy_Click();
    void Toy_Action();
    void Shower_Cap_Action();
    void Shampoo_Click();
    void Shampoo_Action();
    void Rub_Click();
    void Shampoorub_Action();
    void Shampoo_Shower_Action();
    void Drayer_Click();
    void Drayer_Action();
    void Ch_Tub_To_Floor();
    void Powder_Click();
    void Powder_Action();
    void Diaper_Click();
    void Diaper_Action();
    void Finale();

    // Helpers the steps share.
    void Hide_Hints();
    void Mouth_Action();
    bool Held_Meets(const engine::Rect& r) const;
    // A shelf tool under the finger that is in place (not sliding) and shown; `objectTouch` tests
    // with the shared hit test rather than the tool's box.
    bool Shelf_Touched(engine::Sprite* tool, bool objectTouch = false);
    // The end of a step that treats every spot: the tool goes back, praise, the next step.
    void Spot_Step_Done();
    bool Bar_Moving() const;
    void Bar_Add(float percent, float seconds);
    engine::Vec2 In_Layer(engine::Node* n) const;
    engine::Vec2 Tub_Point() const { return Tub_Back->getPosition(); }
    void After(float seconds, const std::string& key, std::function<void()> f);
    // Whether the touch lies on the body (its box in its parent's space) or on its face.
    bool Touches_Puppy() const;
    void Shut_Eyes();
    void Rock_Face();
    void Start_Dripping(engine::Sprite* drop);
    // Drops that fall from a bottle one after another, each with its sound, and vanish.
    void Pour_Drops(const std::string& image, engine::Vec2 from, int count, float gap);

    engine::Vec2 Last_Touch_{0, 0};
};
