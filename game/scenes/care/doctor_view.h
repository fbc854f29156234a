#pragma once

#include <optional>
#include <string>

#include "engine/clipping_node.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_frame.h"
#include "scenes/care/character_rig.h"

// Level 2, the vet: the puppy comes in with a bucket stuck on its head, thorns in its body, red eyes,
// a swelling, insects in its ear, shaggy hair, lice on its tail, dirty teeth, bad breath and a broken
// leg; the child treats each in turn with tools that slide in from the right, in four close-up
// popups (ear, tail, mouth, bone) among them, and the level completes.
//
// doctor_view.cpp builds the room and the tools, doctor_view_puppy.cpp the puppy with its ailments
// and how it reacts, and doctor_view_steps.cpp holds the steps, one block each, in the order the
// child plays them. Between steps and at times within them the vet switches the whole input off.
class Doctor_View : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Doctor_View"; }

    // Switches input on again (every touch, the overlay's buttons and the back key).
    void Touch_Enable();

    // A player by the hints also waits while the input is off.
    bool Guide_Settling() const override;

    // --- what the child treats (index 0 unused where members count from 1)
    Character_Rig Rig;
    engine::Sprite* Bucket = nullptr;
    engine::Sprite* Red_Eye[2] = {};     // left, right
    engine::Sprite* Eye_Target[2] = {};  // left, right
    engine::Sprite* Swelling = nullptr;
    engine::Sprite* Face_Hair = nullptr;
    engine::Sprite* Body_Hair = nullptr;
    engine::Sprite* Wound[4] = {};
    engine::Sprite* Thorn[4] = {};
    engine::Sprite* Hand_Plate = nullptr;
    engine::Sprite* Plate_Thorn[4] = {};
    engine::Sprite* Insect[7] = {};
    engine::Sprite* Teeth_Dirt = nullptr;
    engine::NodeGrid* Gas_Grid = nullptr;
    engine::Sprite* Green_Gas = nullptr;
    engine::Sprite* Injection_Mark = nullptr;

    // --- the tools on the shelf
    engine::Sprite* Plucker = nullptr;
    engine::Sprite* Eye_Drop = nullptr;
    engine::Sprite* Ice_Pack = nullptr;
    engine::Sprite* Tablet[6] = {};
    engine::Sprite* Trimmer = nullptr;
    engine::Sprite* Gel = nullptr;
    engine::Sprite* Bandage_Roll = nullptr;
    engine::Sprite* Brush = nullptr;
    engine::Sprite* Paste = nullptr;
    engine::Sprite* Toothpaste = nullptr;
    engine::Sprite* Mouth_Freshener = nullptr;
    engine::Sprite* Injection = nullptr;
    engine::Sprite* Dog_Food = nullptr;
    engine::Sprite* Xray_Thumb = nullptr;

    // --- the popups, the bowl and the X-ray
    engine::Sprite* Black_Screen = nullptr;
    engine::Sprite* Body_Popup = nullptr;
    engine::Sprite* Falling_Drop = nullptr;
    engine::Sprite* Fish_Bowl = nullptr;
    engine::Sprite* Bowl_Louse[5] = {};
    engine::Sprite* Fish = nullptr;
    engine::Sprite* Fish_Bowl_Front = nullptr;
    engine::Sprite* Xray_Machine = nullptr;
    engine::ClippingNode* Xray_Clip = nullptr;
    engine::Sprite* Xray_Glass = nullptr;
    engine::Sprite* Xray_Leg = nullptr;
    engine::Sprite* Cracked_Bone = nullptr;
    engine::Sprite* Bone_Board = nullptr;
    engine::Sprite* Bone_Outline[5] = {};
    engine::Sprite* Bone_Piece[5] = {};

    engine::ParticleSystem* Ice_Particle = nullptr;
    engine::ParticleSystem* Trimmer_Particle = nullptr;
    engine::ParticleSystem* Brush_Particle = nullptr;
    engine::ParticleSystem* Freshener_Particle = nullptr;

    // --- where the child is
    bool Plucker_Loaded = false;
    int Plucked_Count = 0;
    int Insect_Count = 0;
    int Tablet_Index = 1;
    int Tablet_Count = 0;
    int Gel_Count = 0, Bandage_Count = 0, Unbandaged_Count = 0;
    int Bone_Index = 1;
    int Bone_Count = 0;

    // Far away: a lens or a drop parked here shows nothing.
    static constexpr engine::Vec2 kParked{1e8f, 1e8f};

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Doctor_View();
    bool init();

    // The room
    void Props_Create();
    void Xray_Create();
    void Bone_Board_Create();
    void Tool_Particles_Create();

    // The puppy
    void Character_Create();
    void Pained_Mouth();
    void Happy_Mouth();
    // The happy mouth half a second from now.
    void Happy_Mouth_Later();
    void Face_Wiggle(bool longer);
    void Chew();
    void Restart_Blink();

    // The steps, in the order they are played
    void Build_Steps();
    Step Bucket_Step();
    void Bucket_Click();
    Step Plucker_Step(const std::string& loadedImage, engine::Vec2 waitsAt);
    Step Thorn_Step();
    void Plucker_Action();
    Step Eye_Drop_Step();
    void EyeDrop_Action();
    void Treat_Eye(int side);
    Step Ice_Pack_Step();
    void Ice_Pack_Action();
    Step Ear_Step();
    void Ear_Popup();
    Step Insect_Step();
    void Insect_Click(int n);
    Step Tablet_Step();
    void Tablet_Action();
    void Swallow_Held();
    Step Trimmer_Step();
    void Trimmer_Action();
    engine::Sprite* Hair_Left() const;
    Step Tail_Step();
    void Tail_Popup();
    Step Lice_Step();
    void Lice_Action();
    Step Gel_Step();
    void Gel_Action();
    Step Bandage_Step();
    void Bandage_Set_Action();
    Step Mouth_Step();
    void Mouth_Popup();
    Step Toothpaste_Step();
    void ToothPaste_Action();
    Step Brush_Step();
    void Brush_Action();
    Step Spray_Step();
    void Sprey_Action();
    Step Injection_Step();
    void Injection_Action();
    Step Food_Step();
    void Food_Action();
    Step Unbandage_Step();
    void Bandage_Off(int n);
    Step Xray_Step();
    void Xray_Action();
    Step Leg_Step();
    void Bone_Popup();
    Step Bone_Step();
    void BoneSet_Action();
    void Steps_Done() override;
    void Finale();

    // What several steps share
    // Takes a tool in hand: the frame's pick-up, then the scale and anchor the tool is held by.
    void Pick(engine::Sprite* thumb, const std::string& image, float scale, engine::Vec2 anchor);
    // A shelf tool comes in from the right `wait` seconds from now (with the tools' sound if asked),
    // then runs `then`; and goes back out, hidden.
    void Tool_In(engine::Node* tool, float wait, bool sound, std::function<void()> then = {});
    void Tool_Out(engine::Node* tool, float wait);
    // A close-up opens over the dimmed room, showing `image` if given, the puppy barking `bark`.
    void Open_Popup(const std::optional<std::string>& image, const std::optional<std::string>& bark);
    void Close_Popup(float wait);
    void Drop_Dimmer(float wait);
    void Input_Off();
    // Input off for `seconds`, then on again (a pending switch-on is dropped first).
    void Block_Input(float seconds);
    void Burst(engine::Vec2 at);
    // Runs `then` on the layer `seconds` from now.
    void Later(float seconds, std::function<void()> then);
    // Where a finger puts the centre of `box` (a box the held tool carries) on `target`, in design
    // space; `target` in this layer.
    engine::Vec2 Finger_For(engine::Vec2 target, const engine::Rect& box) const;
    engine::Rect Held_Box() const { return Active_Tool->getBoundingBox(); }
    // A stroke of a bar step: the bar grows by `share` and the stroke's sound plays, gated.
    void Stroke(engine::ParticleSystem* particle, float share, const std::string& sound, float length);
    bool Bar_Full() const;
    // The hints the vet shows.
    void Move_Hint(engine::Vec2 from, engine::Vec2 to);
    void Arrow_At(engine::Vec2 at);
    bool Hint_Shown() const;
};
