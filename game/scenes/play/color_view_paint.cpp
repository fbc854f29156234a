// Painting with the finger: a touch on the eraser, the reset or a brush size uses it; every move
// stamps the brush along the way the finger went; lifting the finger ends the stroke's sound and its
// praise.
#include <cmath>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "scenes/play/color_view.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {
bool Idle(const Node* n) { return n->getNumberOfRunningActions() == 0; }
}  // namespace

bool Color_View::onTouchBegan(Touch* touch) {
    Touch_Point = convertToNodeSpace(touch->getLocation());
    if (Popup_Shown()) return true;
    if (Eraser_Btn->getBoundingBox().containsPoint(Touch_Point) && Idle(Eraser_Btn)) {
        Eraser_Action();
    } else if (Reset_Btn->getBoundingBox().containsPoint(Touch_Point) && Idle(Reset_Btn)) {
        Reset_Action();
    }
    // The sizes answer whether their icon shows or not; the current one does nothing.
    const Vec2 inSizes = Size_Btn->convertToNodeSpace(touch->getLocation());
    for (int k = 1; k <= 3; ++k) {
        if (Size_Icon[k]->getBoundingBox().containsPoint(inSizes) && k != Size_Index) {
            Size_Index = k;
            Pencil_Size_Action();
            break;
        }
    }
    return true;
}

// The paint lives in the scene's layer, which the banner squeezes from the top: the finger's points
// are taken into the layer, so the paint lands under the finger.
void Color_View::onTouchMoved(Touch* touch) {
    if (Popup_Shown()) return;
    Touch_Point = convertToNodeSpace(touch->getLocation());
    Move_Smooth(Touch_Point, convertToNodeSpace(touch->getPreviousLocation()));
}

void Color_View::onTouchEnded(Touch*) {
    Hide_Hints();
    // The praise and the sound gate start again with the next stroke.
    Praise_Timer->stopAllActions();
    Background->stopAllActions();
    AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
    if (Setting_Panel* overlay = Overlay()) overlay->Show_All_Btn();
    if (Stroke_Painting) ++Strokes_Painted;
    Stroke_Painting = false;
}

// One stamp per point of the way from the current point back towards the previous one, each drawn
// into the texture at once; only the last move's stamps are kept.
void Color_View::Move_Smooth(Vec2 current, Vec2 previous) {
    Paint_Texture->begin();
    const float d = current.distance(previous);
    if (d > 1) {
        Brush_Stamps.clear();
        const int n = static_cast<int>(std::floor(d));
        Brush_Stamps.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Sprite* stamp = Sprite::create("CV_Dummy.png");
            stamp->setPosition(current + (previous - current) * (static_cast<float>(i) / d));
            stamp->setColor(Palette[Colour_Index]);
            stamp->setScale(Brush_Scale[Size_Index]);
            Brush_Stamps.emplace_back(stamp);
            Paint_Texture->draw(stamp);
        }
        Stroke_Painting = true;
    }
    Paint_Texture->end();
    Paint_Texture->renderNow();

    if (Idle(Background)) {
        const bool erasing = Colour_Index == 0;
        Background->runAction(DelayTime::create(erasing ? 11.81f : 0.97f));
        Tool_Sound_Id = Play_Sound(erasing ? "Eraser_sfx.mp3" : "Pencil_Drawing_sfx.mp3");
    }
    if (Idle(Praise_Timer))
        Praise_Timer->runAction(Sequence::create(DelayTime::create(8), CallFunc::create([] { Appriciation(); })));
}
