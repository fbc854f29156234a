#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "scenes/activity_frame.h"
#include "scenes/care/character_rig.h"
#include "scenes/care/clock_overlay.h"

// Level 3, the hair salon: the child sprays long hair onto the puppy's head, washes it in the close-up
// hair wash (a scene pushed over this one), dries ten drops, puts six rollers in and rolls them up,
// lowers the hood heater for the five-second clock (the hair comes out curly), combs it, colours it
// with the spray, puts pins in it and gives the puppy a bone.
//
// The tools are twenty thumbnails on one panel at the bottom; a thumbnail can be picked only while it
// is white (the others are grey), and each stage turns its own white.
//
// hair_salon.cpp builds the room (the panel, the pin panel, the heater, the clock) and holds what the
// steps share; hair_salon_puppy.cpp the puppy and what hangs on its face; hair_salon_paint.cpp the
// picture of the hair that the spray erases; hair_salon_steps.cpp the steps, one block each, in the
// order the child plays them.
class HairSalon : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "HairSalon"; }

    static constexpr int kThumbs = 20;
    static constexpr int kCheckpoints = 15;
    static constexpr int kDrops = 10;
    static constexpr int kRollers = 6;
    static constexpr int kPins = 11;
    static constexpr int kColours = 9;
    static constexpr engine::Color3B kWhite{255, 255, 255};
    static constexpr engine::Color3B kGrey{166, 166, 166};

    // The tool panel and its thumbnails, 1..20 (0 unused).
    engine::Sprite* Tool_Panel = nullptr;
    engine::Sprite* Tool_Thumb[kThumbs + 1] = {};
    // The pin panel and its eleven pins, 1..11.
    engine::Sprite* Pin_Panel = nullptr;
    engine::ScrollView* Pin_Scroll = nullptr;
    engine::Button* Pin_Button[kPins + 1] = {};
    engine::Sprite* Heater = nullptr;
    engine::Sprite* Heater_Switch = nullptr;
    engine::ParticleSystem* Heater_Particle = nullptr;
    Clock_Overlay Clock;
    // The scene's own Done button of the colour and pin stages (not the overlay's).
    engine::Sprite* Done_Btn = nullptr;

    // The painting: the picture the spray erases, the colour that lies under it and the stamp of the
    // colour shown before.
    engine::RenderTexture* Hair_Texture = nullptr;
    engine::Sprite* Colour_Shown = nullptr;
    engine::Sprite* Colour_Stamp = nullptr;
    engine::Sprite* Hair_Checkpoint[kCheckpoints + 1] = {};

    // The puppy and what hangs on its face.
    Character_Rig Rig;
    engine::Sprite* Hair_Sprite = nullptr;
    engine::Sprite* Hair_Colour_Layer = nullptr;
    engine::Sprite* Mouth_Bone = nullptr;
    engine::Sprite* Head_Pin = nullptr;
    engine::Sprite* Water_Drop[kDrops + 1] = {};
    engine::Sprite* Water_Shine = nullptr;
    engine::Sprite* Roller_Slot[kRollers + 1] = {};

    int Unlock_Index = 1;
    int Tool_No = 0;
    int Growth_Count = 0, Colour_Count = 0;
    bool Colour_Pending = true;
    int Drop_Count = 0, Roller_Count = 0;
    bool Roller_Placed = false, Swipe_Armed = false;
    float Swipe_Start_Y = 0;
    int Pin_No = 0;

    // The fingers' guide: a swipe on a placed roller is a finger held down too.
    bool Guide_Holding() const override { return Tool_Busy || Swipe_Armed; }
    // The child waits while the heater moves, the clock runs or the pin panel rests.
    bool Guide_Settling() const override { return Bar_Moving() || Scene_Busy(); }

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    HairSalon();
    bool init();

    // The room
    void Tool_Panel_Create();
    void Hair_Pin_Panel_Create();
    void Heater_Create();
    void Tool_Particles_Create();
    void Enter_Effect() override;
    bool Scene_Busy() const override;
    void After_Reset() override;
    void Steps_Done() override;
    void update(float dt) override;
    void Touch_Enable();

    // The puppy
    void Character_Create();
    void Character_Animation();
    void Restart_Character_Animation();
    void Stop_Character_Animation();
    void Mouth_Action();
    void Open_Eyes_And_Settle(float seconds);

    // The painting
    void Move_Smooth(engine::Vec2 start, engine::Vec2 end);
    void Render_Visit_Call();
    void Color_Hair_Visit();
    void Color_Complete_Call();
    void Clear_Texture_Call();
    // The first checkpoint the held spray's nozzle meets that carries `tag`; null if none.
    engine::Sprite* Checkpoint_Under(int tag) const;
    engine::Rect Nozzle_Box() const;
    std::optional<engine::Vec2> Aim_At_Checkpoint(int tag) const;

    // The steps, in the order they are played
    void Build_Steps();
    Step Thumb_Step(int first, int last, std::function<void()> pick);
    void Stage_Done(float nextAfter);
    Step Growth_Step();
    void Spray_Pick();
    void Hair_Growth_Move_Action();
    Step Wash_Step();
    void Shampoo_Tool();
    void Wash_Resume();
    Step Dryer_Step();
    void Dryer_Pick();
    void Dryer_Action();
    engine::Rect Dryer_Nozzle() const;
    void Drying_Done();
    Step Roller_Step();
    void Roller_Touch();
    void Roller_Action();
    void Roller_Move_Action();
    Step Heater_Step();
    void Heater_Touch();
    void Enter_Clock();
    void Heater_Alarm();
    void Heater_Results();
    void Clock_Done();
    Step Comb_Step();
    void Comb_Pick();
    void Comb_Action();
    Step Colour_Step();
    void Colour_Pick(int k);
    void Colour_Final();
    Step Pin_Step();
    void Pin_Panel_Entry();
    void Pin_Panel_Exit();
    void Pin_Thumb_Click(engine::Ref* sender, engine::TouchEventType type);
    void Pin_Landed(int pin);
    Step Bone_Step();
    void Bone_Action();

    // What the steps share
    void Unlock_Tool();
    // The first of thumbnails first..last under the touch that is visible, white and idle (its number
    // in Tool_No); null if none.
    engine::Sprite* Thumb_Touched(int first, int last);
    // A thumbnail picked as the held tool `image`; the tool goes back to it when let go.
    void Pick_Thumb(int n, const std::string& image);
    // The tap on the scene's Done button; `stageEnd` runs between its bounce and the input pause.
    bool Done_Touched(const std::function<void()>& stageEnd);
    std::optional<engine::Vec2> Done_Tap() const;
    // Where a thumbnail, a pin or a part of the puppy stands in the layer.
    engine::Vec2 Layer_Point(const engine::Node* node) const { return Position_In(this, node); }
    void Pick_Thumb_Hint();
    void Head_Sweep_Hint();
    void Praise_At(engine::Vec2 point);
    bool Held_Meets(const engine::Rect& r) const;
    bool Runs_Action(const engine::Node* node) const;

    engine::ParticleSystem* Spray_Particle = nullptr;
    engine::ParticleSystem* Dryer_Particle = nullptr;
    engine::ParticleSystem* Comb_Particle = nullptr;
    engine::ParticleSystem* Colour_Particle = nullptr;
    // Where the held spray stood before the finger's last move; it erases from there.
    engine::Vec2 Paint_From{0, 0};
};
