// The colouring scene: the page with its paint, the pencil tray, the tool buttons and their entry.
#include "scenes/play/color_view.h"

#include <string>

#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/scene_kit.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* Color_View::createScene() { return Create_Scene<Color_View>(); }

Color_View::~Color_View() = default;

// Has to run before the rest of init, which picks the visible size icon by Size_Index; the entry
// later raises the pencil of Colour_Index.
void Color_View::Default_Value_Store() {
    // Indexed by pencil number. Entry 0, white, belongs to no pencil, as the buttons are numbered
    // from 1; the starting colour, entry 1, is the red {241, 0, 0}.
    const Color3B palette[kPencils + 1] = {{255, 255, 255}, {241, 0, 0},   {0, 139, 209}, {47, 90, 180}, {200, 0, 141},
                                           {0, 134, 59},    {58, 166, 55}, {232, 66, 0},  {196, 213, 0}, {222, 0, 104},
                                           {137, 0, 192},   {40, 40, 40},  {0, 191, 216}, {234, 185, 0}};
    for (int i = 0; i <= kPencils; ++i) Palette[i] = palette[i];
    Pencil_Count = kPencils;
    Colour_Index = 1;
    Size_Index = 3;
    Brush_Scale[1] = 0.5f;
    Brush_Scale[2] = 0.9f;
    Brush_Scale[3] = 1.2f;
}

bool Color_View::init() {
    Default_Value_Store();
    // Created ahead of the overlay call, which takes it as an argument. Its order of 1 keeps the
    // tray and buttons above the paint, which is added at the default order.
    UI_Layer = Layer::create();
    addChild(UI_Layer, 1);
    Begin_Overlay(1, false, CV_Hand, CV_STN, 3, UI_Layer);

    Background = Add_Sprite(this, "CV_Background.png", {320, 568});
    Back_Btn = MenuItemImage::create("BT_Previous.png", "BT_Previous.png", [this](Ref* s) { Back_Button_Click(s); });
    Back_Menu = Menu::create({Back_Btn});
    Back_Menu->setPosition(200, 970);
    UI_Layer->addChild(Back_Menu, 1);

    // The page: the paper, the picture whose shape holds the paint, the paint, and the border above.
    const std::string page = std::to_string(Selected_Pic);
    Paper = Add_Sprite(this, "CV_Page.png", {320, 568});
    Paper->setScale(0.88f * Max_ScaleX, 0.88f * Max_ScaleY);
    // Selected_Pic was set by the picker: page 7 loads CV_Color_Page_7.png here and
    // CV_Color_Page_Border_7.png below. Both get the same place and scale, so the border lines
    // stay on the edges of the paintable shape.
    Page_Stencil = Add_Sprite(this, "CV_Color_Page_" + page + ".png", {320, 568});
    Page_Stencil->setScale(Max_ScaleX, Max_ScaleY);
    Page_Clip = ClippingNode::create(Page_Stencil);
    // Paint shows only where the picture's alpha is above 0.2, so its transparent surroundings and
    // faintest edge pixels stay clear.
    Page_Clip->setAlphaThreshold(0.2f);
    addChild(Page_Clip);
    // Centred on (320, 568), the 640 by 1136 texture spans the whole design area from (0, 0), so a
    // point there maps to the texture without an offset.
    Paint_Texture = RenderTexture::create(640, 1136);
    Paint_Texture->setPosition(320, 568);
    Page_Clip->addChild(Paint_Texture);
    Page_Border = Add_Sprite(this, "CV_Color_Page_Border_" + page + ".png", {320, 568});
    Page_Border->setScale(Max_ScaleX, Max_ScaleY);

    Panel_Create();

    Eraser_Btn = Add_Sprite(UI_Layer, "CV_Eraser.png", {130, 185});
    // The three buttons start at scale 0 and are grown to 1 by Scale_Tool during the entry.
    Eraser_Btn->setScale(0);
    Eraser_Mark = Add_Sprite(Eraser_Btn, "CV_Eraser_Selection.png", Centre_Of(Eraser_Btn));
    Eraser_Mark->setVisible(false);
    Reset_Btn = Add_Sprite(UI_Layer, "CV_Reset.png", {255, 185});
    Reset_Btn->setScale(0);
    Reset_Mark = Add_Sprite(Reset_Btn, "CV_Reset_Selected.png", Centre_Of(Reset_Btn));
    Reset_Mark->setVisible(false);
    Size_Btn = Add_Sprite(UI_Layer, "CV_Pencil_Size.png", {447, 185});
    Size_Btn->setScale(0);
    Size_Mark = Add_Sprite(Size_Btn, "CV_Pencil_Size_Selected.png", Centre_Of(Size_Btn));
    const Vec2 icons[4] = {{}, {120.5f, 49}, {157.5f, 48}, {207.5f, 48}};
    for (int k = 1; k <= 3; ++k) {
        Size_Icon[k] = Add_Sprite(Size_Btn, "CV_Pencil_Size_" + std::to_string(k) + ".png", icons[k]);
        // Shows one icon at a time, at first the third, which goes with the brush scale 1.2.
        Size_Icon[k]->setVisible(k == Size_Index);
    }
    Reset_Burst = Add_Particle(UI_Layer, "Reset_Completion.plist", {320, 568}, 1);
    Praise_Timer = Sprite::create();
    Praise_Timer->setAnchorPoint({0.5f, 0.5f});
    Praise_Timer->setScale(Item_Scale);
    UI_Layer->addChild(Praise_Timer, 2);

    Listen_To_Touches();
    Fit_To_Banner();
    // Input stays off for 3 s. The entry starts at 0.5 s and its last part, the size button, ends
    // at 0.5 + 1.0 + 0.5 = 2.0 s, so no touch can meet a half-arrived tool.
    Engine::current().events().setEnabled(false);
    After(3.0f, &Color_View::Touch_Enable);
    After(0.5f, &Color_View::Enter_Effect);
    return true;
}

// The tray holds the pencils in a scroll view that clips them; a second panel in front hides their
// lower ends, so a pencil shows its tip and rises when chosen.
void Color_View::Panel_Create() {
    // Waits below the screen at y -470; the entry lifts it by 500 to y 30, so the two numbers have
    // to change together.
    Pencil_Tray = Add_Sprite(UI_Layer, "CV_Panel.png", {320, -470});
    Pencil_Tray->setScale(Item_Scale);
    Pencil_Tray->setVisible(false);
    const Size tray = Pencil_Tray->getContentSize();

    Pencil_Scroll = ScrollView::create();
    Pencil_Scroll->setDirection(ScrollView::Direction::Horizontal);
    Pencil_Scroll->setContentSize({tray.width * 0.96f, tray.height * 0.9f});
    Pencil_Scroll->setPosition(20, 0);
    Pencil_Scroll->setBounceEnabled(false);
    Pencil_Scroll->setScrollBarEnabled(false);
    Pencil_Scroll->setClippingEnabled(true);
    Pencil_Scroll->setVisible(false);
    Pencil_Tray->addChild(Pencil_Scroll);

    for (int n = 1; n <= kPencils; ++n) {
        Button* pencil = Button::create("CV_Pencil_Thumb_" + std::to_string(n) + ".png");
        pencil->setTag(n);
        // Cancels the scale inherited from the tray, so the pencils keep the size of their images.
        pencil->setScale(1 / Item_Scale);
        pencil->setZoomScale(0);
        // Pencils stand 100 apart from x 80: the first at 80, the second at 180. The resting place
        // is kept because a chosen pencil is moved up from it.
        Pencil_Rest[n] = {80.0f + static_cast<float>(n - 1) * 100.0f, 220};
        pencil->setPosition(Pencil_Rest[n]);
        pencil->addTouchEventListener([this](Ref* s, TouchEventType t) { Pencil_Click(s, t); });
        Pencil_Scroll->addChild(pencil);
        Pencil_Btn[n] = pencil;
    }
    // The last pencil's centre is at kPencils * 100 - 20, which leaves 100 between it and the
    // right end of the container.
    Pencil_Scroll->setInnerContainerSize({static_cast<float>(kPencils * 100 + 80), tray.height * 0.9f});
    // Starts at the far end, once the inner width is known, so that the entry can sweep back to
    // the left past all the pencils.
    Pencil_Scroll->jumpToRight();

    Tray_Front = Add_Sprite(Pencil_Tray, "CV_Panel.png", {tray.width * 0.5f, tray.height * 0.5f - 160});
    Tray_Front->setScaleX(1.5f);
}

void Color_View::Enter_Effect() {
    Pencil_Scroll->setVisible(true);
    Play_Sound("PanelIn.mp3");
    // The tray rises for 0.5 s, the pencils scroll back for 0.5 s while the sequence waits, and
    // only then does the chosen pencil step up by 40, when the scrolling no longer hides the move.
    Pencil_Tray->runAction(Sequence::create(Show::create(), EaseBackOut::create(MoveBy::create(0.5f, {0, 500})),
                                            CallFunc::create([this] { Pencil_Scroll->scrollToLeft(0.5f, true); }),
                                            DelayTime::create(0.5f), CallFunc::create([this] {
                                                // The range is checked because slot 0 has no button
                                                // to run the action on.
                                                if (Colour_Index >= 1 && Colour_Index <= kPencils)
                                                    Pencil_Btn[Colour_Index]->runAction(MoveBy::create(0.12f, {0, 40}));
                                            })));
    // The delays are 0.15 s apart, so the buttons pop up one after another, each with its own
    // sound.
    Scale_Tool(Eraser_Btn, 0.7f);
    Scale_Tool(Reset_Btn, 0.85f);
    Scale_Tool(Size_Btn, 1.0f);
}

void Color_View::Scale_Tool(Sprite* sprite, float delay) {
    sprite->runAction(Sequence::create(DelayTime::create(delay),
                                       CallFunc::create([] { Play_Sound("Button_Press.mp3"); }),
                                       EaseBackOut::create(ScaleTo::create(0.5f, 1))));
}

void Color_View::Touch_Enable() { Engine::current().events().setEnabled(true); }

// With events off for the first 3 s, the whole entry counts as settling; the action tests cover
// later movement of the tray or the paper while touches are on.
bool Color_View::Guide_Settling() const {
    return !Engine::current().events().isEnabled() || Pencil_Tray->getNumberOfRunningActions() > 0 ||
           Paper->getNumberOfRunningActions() > 0;
}
