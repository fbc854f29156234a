#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_frame.h"
#include "scenes/care/character_rig.h"

// Level 1, the bath: the child fills the tub, puts the puppy in, mops the floor, plays music, adds
// flowers and bubble bath, pops bubbles, soaps, showers, towels, adds three toys and a shower cap,
// shampoos, rubs, rinses, dries, lifts the puppy out, powders it and puts a diaper on; the puppy
// jumps three times and the level completes.
//
// bath_view.cpp builds the room, bath_view_puppy.cpp the puppy and what it wears, and
// bath_view_steps.cpp holds the steps, one block each, in the order the child plays them.
class Bath_View : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Bath_View"; }

    static constexpr int kSpots = 37;

    // What the washing leaves on the puppy, for whoever checks the level's end.
    engine::Sprite* Foam_Spot[kSpots] = {};
    engine::Sprite* Water_Drop[kSpots] = {};
    engine::Sprite* Shampoo_Bubble[kSpots] = {};
    engine::Sprite* Diaper_Use = nullptr;
    engine::Sprite* Tap_Switch = nullptr;
    engine::Sprite* Tub_Back = nullptr;
    engine::Sprite* Tub_Water_Front = nullptr;
    engine::Sprite* Shower = nullptr;
    engine::Layer* Bubble_Layer = nullptr;
    Character_Rig Rig;
    engine::Vec2 Character_Home{507, 0};
    engine::Vec2 Shower_Home{320, 1260};
    int Bubble_Count = 0, Bubble_Pop_Count = 0;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Bath_View();
    bool init();

    // The room
    void Bath_Tub_Create();
    void Shelf_Create();
    void Tool_Particles_Create();
    void Water_INIT_Action();
    void Plate_IN_Out();

    // The puppy
    void Character_Create();
    void Foam_Position_Method();
    void Mouth_Action();
    // Whether the touch lies on the body (its box in its parent's space) or on its face.
    bool Touches_Puppy() const;
    void Start_Dripping(engine::Sprite* drop);

    // The steps, in the order they are played
    void Build_Steps();
    Step Shelf_Step(engine::Sprite* tool, float delay, bool barCloses);
    Step Tap_Step();
    void Bath_Tap_Action();
    Step Into_The_Tub_Step();
    void Character_Pick(int fromTag);
    void Character_TO_TUB();
    Step Mop_Step();
    void Mob_Click();
    void Mob_Action();
    Step Speaker_Step();
    void Speaker_Action();
    Step Flowers_Step();
    void Flower_Plate_Click();
    void Flower_Plate_Action();
    Step Bubble_Bath_Step();
    void Soap_Bottle_Click();
    void Soap_Bottle_Action();
    Step Bubbles_Step();
    void Bubble_Create();
    void Bubble_Blast_Action();
    std::optional<engine::Vec2> Next_Bubble() const;
    Step Soap_Step();
    void Soap_Click();
    void Soap_Action();
    Step Shower_Step();
    void Shower_Click(int fromTag, int toTag);
    void Shower_Follow(engine::Vec2 touch);
    bool Shower_Over_Puppy() const;
    void Shower_Action();
    std::optional<engine::Vec2> Shower_Aim() const;
    Step Towel_Step();
    void Towel_Click();
    void Towel_Action();
    Step Plate_Step(const std::string& image);
    Step Toy_Step(int toy);
    Step Shower_Cap_Step();
    void Plate_Click(const std::string& image);
    void Toy_Action(int toy);
    void Shower_Cap_Action();
    Step Shampoo_Step();
    void Shampoo_Click();
    void Shampoo_Action();
    Step Rub_Step();
    void Rub_Click();
    void Shampoorub_Action();
    Step Rinse_Step();
    void Shampoo_Shower_Action();
    Step Dryer_Step();
    void Drayer_Click();
    void Drayer_Action();
    Step Out_Of_The_Tub_Step();
    void Ch_Tub_To_Floor();
    Step Powder_Step();
    void Powder_Click();
    void Powder_Action();
    Step Diaper_Step();
    void Diaper_Click();
    void Diaper_Action();
    void Steps_Done() override;

    // The frame's hooks
    void Enter_Effect() override;
    void Scene_Touch_Began() override;
    bool Scene_Busy() const override;
    void After_Reset() override;

    // What several steps share
    // The step's praise: the burst with a voice, and the puppy barks.
    void Praise(engine::Vec2 point);
    bool Held_Meets(const engine::Rect& r) const;
    // A shelf tool under the finger that is in place (not sliding) and shown; `objectTouch` tests
    // with the shared hit test rather than the tool's box.
    bool Shelf_Touched(engine::Sprite* tool, bool objectTouch = false);
    // The end of a step that treats every spot: the tool goes back, praise, the next step.
    void Spot_Step_Done();
    engine::Vec2 Tub_Point() const { return Tub_Back->getPosition(); }
    // Drops that fall from a bottle one after another, each with its sound, and vanish.
    void Pour_Drops(const std::string& image, engine::Vec2 from, int count, float gap);
    // The brush of the held soap, towel, rubbing hand and dryer, in the layer.
    engine::Rect Soap_Brush() const;
    engine::Rect Rub_Brush() const;
    engine::Rect Blow_Brush() const;
    // Where the finger takes the held tool's brush to the first of `spots` still tagged `state`.
    std::optional<engine::Vec2> Aim_At_Spots(std::span<engine::Sprite* const> spots, int state,
                                             const engine::Rect& brush) const;

    // The room
    engine::Sprite* Speaker = nullptr;
    engine::ParticleSystem* Music_Particle = nullptr;
    engine::Sprite* Carpet = nullptr;
    engine::Sprite* Tub_Water_Back = nullptr;
    engine::ParticleSystem* Tub_Water_Particle[2] = {};
    engine::ParticleSystem* Tap_Particle = nullptr;
    engine::ParticleSystem* Tub_Bubble_Particle = nullptr;
    engine::Sprite* Tub_Toy[4] = {};      // 1..3
    engine::Sprite* Tub_Flower[17] = {};  // 1..16
    engine::Sprite* Tub_Front = nullptr;
    engine::Sprite* Tub_Tap = nullptr;
    engine::ParticleSystem* Water_Out_Particle = nullptr;
    engine::ParticleSystem* Shower_Particle = nullptr;
    engine::Sprite* Floor_Water[5] = {};  // 1..4
    engine::Label* Bubble_Label = nullptr;

    // The shelf tools, the side plate and what the held tool carries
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

    // What the puppy wears
    engine::Sprite* Extra_Hair[5] = {};  // 1..4
    engine::Sprite* Body_Dirt = nullptr;
    engine::Sprite* Face_Dirt[3] = {};  // 1..2
    engine::Sprite* Tail_Dirt = nullptr;
    engine::Sprite* Ear_Dirt = nullptr;
    engine::Sprite* Small_Face_Hair = nullptr;
    engine::Sprite* Small_Body_Hair = nullptr;
    engine::Sprite* Shower_Cap_Use = nullptr;
    engine::Sprite* Shampoo_Liquid = nullptr;

    int Soap_Count = 0, Shower_Count = 0, Towel_Count = 0, Drayer_Count = 0, Rub_Count = 0;
    engine::Vec2 Last_Touch_{0, 0};
};
