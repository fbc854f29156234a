#pragma once

#include <optional>
#include <vector>

#include "engine/clipping_node.h"
#include "engine/event_dispatcher.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "scenes/activity_layer.h"
#include "scenes/play_guide.h"

// The colouring scene: the child paints the page chosen in the picker (Selected_Pic) with a finger.
// Thirteen pencils sit in a sliding tray, beside an eraser, a reset that turns the page over clean
// and three brush sizes; the back arrow returns to the picker. Strokes are stamped into a render
// texture that a clipping node shows only inside the page's drawing. Nothing is kept: leaving the
// scene discards the painting. There is no end.
//
// color_view.cpp builds the scene and its tray, color_view_paint.cpp paints with the finger, and
// color_view_tools.cpp holds the pencils, the eraser, the reset, the sizes and the back arrow.
class Color_View : public Activity_Layer, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Color_View"; }

    static constexpr int kPencils = 13;

    engine::Layer* UI_Layer = nullptr;
    engine::Sprite* Background = nullptr;  // also the drawing sound's gate
    engine::MenuItemImage* Back_Btn = nullptr;
    engine::Menu* Back_Menu = nullptr;
    engine::Sprite* Paper = nullptr;
    engine::Sprite* Page_Border = nullptr;
    engine::Sprite* Page_Stencil = nullptr;
    engine::ClippingNode* Page_Clip = nullptr;
    engine::RenderTexture* Paint_Texture = nullptr;
    // The stamps of the last move, kept until the next one.
    std::vector<engine::RefPtr<engine::Sprite>> Brush_Stamps;
    engine::Sprite* Pencil_Tray = nullptr;
    engine::Button* Pencil_Btn[kPencils + 1] = {};  // 1..13, tag = the pencil's number
    engine::Sprite* Tray_Front = nullptr;
    engine::ScrollView* Pencil_Scroll = nullptr;
    int Pencil_Count = kPencils;
    int Colour_Index = 1;                    // 0 the eraser, 1..13 a pencil
    engine::Vec2 Pencil_Rest[kPencils + 1];  // 1..13, in the scroll view
    engine::Color3B Palette[kPencils + 1];   // by Colour_Index
    engine::Sprite* Eraser_Btn = nullptr;
    engine::Sprite* Eraser_Mark = nullptr;
    engine::Sprite* Reset_Btn = nullptr;
    engine::Sprite* Reset_Mark = nullptr;
    engine::ParticleSystem* Reset_Burst = nullptr;
    engine::Sprite* Size_Btn = nullptr;
    engine::Sprite* Size_Mark = nullptr;
    engine::Sprite* Size_Icon[4] = {};  // 1..3
    int Size_Index = 3;
    float Brush_Scale[4] = {};  // 1..3
    engine::Sprite* Praise_Timer = nullptr;
    unsigned Tool_Sound_Id = 0;
    engine::Vec2 Touch_Point{0, 0};

    // --- what a player by the hints reads: a step is a stroke that painted; the finger holds the
    // pencil while it paints. There is no hint and nothing to aim at.
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    int Guide_Step() const override { return Strokes_Painted; }
    bool Guide_Holding() const override { return Stroke_Painting; }
    bool Guide_Settling() const override;
    std::optional<engine::Vec2> Guide_Aim() const override { return std::nullopt; }

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Color_View() = default;
    ~Color_View() override;
    bool init();

    // The scene
    void Default_Value_Store();
    void Panel_Create();
    void Enter_Effect();
    void Scale_Tool(engine::Sprite* sprite, float delay);
    void Touch_Enable();

    // Painting
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void Move_Smooth(engine::Vec2 current, engine::Vec2 previous);

    // The tools
    void Pencil_Click(engine::Ref* sender, engine::TouchEventType type);
    void Reset_Pencil();
    void Eraser_Action();
    void Reset_Action();
    void Pencil_Size_Action();
    void Back_Button_Click(engine::Ref* sender);
    // Every pencil back in its resting place at once, whatever move it was making.
    void Pencils_Home();

private:
    int Strokes_Painted = 0;
    bool Stroke_Painting = false;
};
