// The colouring scene's tools: the pencils, the eraser, the brush sizes, the reset and the back arrow.
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/play/color_page_selection.h"
#include "scenes/play/color_view.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

// A pencil is chosen as the finger lifts on it; a drag along the tray scrolls and chooses none.
void Color_View::Pencil_Click(Ref* sender, TouchEventType type) {
    if (Popup_Shown() || type != TouchEventType::Ended) return;
    const int pencil = static_cast<Node*>(sender)->getTag();
    if (pencil < 1 || pencil > kPencils || pencil == Colour_Index) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Colour_Index = pencil;
    Reset_Pencil();
}

void Color_View::Pencils_Home() {
    for (int n = 1; n <= kPencils; ++n) {
        Pencil_Btn[n]->stopAllActions();
        Pencil_Btn[n]->setPosition(Pencil_Rest[n]);
    }
}

void Color_View::Reset_Pencil() {
    Reset_Mark->setVisible(false);
    Eraser_Mark->setVisible(false);
    Pencils_Home();
    if (Colour_Index >= 1 && Colour_Index <= kPencils)
        Pencil_Btn[Colour_Index]->runAction(MoveBy::create(0.12f, {0, 40}));
    BridgeClass::Vibrate(25);
}

void Color_View::Eraser_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Scale_In_out(Eraser_Btn, 0, 1);
    BridgeClass::Vibrate(25);
    Colour_Index = 0;
    Eraser_Mark->setVisible(true);
    Pencils_Home();
}

void Color_View::Pencil_Size_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    BridgeClass::Vibrate(25);
    for (int k = 1; k <= 3; ++k) Size_Icon[k]->setVisible(k == Size_Index);
}

// The page turns over, comes back clean, and the red pencil is raised again.
void Color_View::Reset_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    BridgeClass::Vibrate(25);
    Play_Sound("Reset_Data.mp3");
    Colour_Index = 1;
    Reset_Mark->setVisible(true);

    RenderTexture* paint = Paint_Texture;
    ParticleSystem* burst = Reset_Burst;
    Paper->runAction(
        Sequence::create(ScaleTo::create(0.3f, -0.88f, 0.88f), CallFunc::create([paint] { paint->clear(0, 0, 0, 0); }),
                         ScaleTo::create(0.3f, 0.88f), CallFunc::create([burst] { burst->resetSystem(); })));
    for (Sprite* picture : {Page_Border, Page_Stencil})
        picture->runAction(Sequence::create(ScaleTo::create(0.3f, -1, 1), ScaleTo::create(0.3f, 1)));
    Reset_Btn->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1),
                                          CallFunc::create([this] { Reset_Pencil(); }), DelayTime::create(0.5f)));
}

// While one of the overlay's popups is open the arrow stays where it is, as every other touch does.
void Color_View::Back_Button_Click(Ref*) {
    if (Popup_Shown()) return;
    Engine::current().events().setEnabled(false);
    Play_Sound("Button_Press.mp3");
    Back_Btn->runAction(Sequence::create(
        ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1), DelayTime::create(0.2f), CallFunc::create([] {
            Director::getInstance()->replaceScene(ColorPage_Selection::createScene(), Transition::fade(0.3f));
        })));
}
