// The rubs: the slider at the right edge whose knob carries a rubbing hand (the oils and the lotion),
// and the hand the child moves up and down on the back (the cream). Each counted stroke takes 5 off
// the rubbed layer's opacity and fills a 51st of the bar; a stroke while the last one's fill still
// runs moves the knob or the hand but counts nothing.
#include <algorithm>
#include <cstdint>

#include "engine/actions.h"
#include "scenes/massage/massage_view.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

constexpr float kStrokeGain = 100.0f / 51;
constexpr Vec2 kRubPraise{334, 486};

}  // namespace

// In with the knob back at the top, free, and the hand on it fading in as the slider arrives; out
// again 1000 to the right, hidden.
void Massage_View::Slider_Entry_Exit() {
    if (Slider_Back->getName() == "CLOSE") {
        Slider_Hand->setOpacity(0);
        Slider_Hand->setPosition(-214, 58);
        Slider_Button->setPosition(19.5f, 216);
        Slider_Button->setTag(-1);
        Slider_Back->setName("OPEN");
        Play_Sound("PanelIn.mp3");
        Slider_Back->setVisible(true);
        Slider_Back->runAction(EaseBackOut::create(MoveBy::create(0.5f, {-1000, 0})));
        Slider_Hand->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.5f)));
    } else {
        Slider_Back->setName("CLOSE");
        Play_Sound("PanelOut.mp3");
        Slider_Back->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {1000, 0})), Hide::create()));
    }
}

// Once grabbed, the knob follows every drag of the step, wherever it starts.
void Massage_View::Slider_Grab() {
    if (Slider_Button->getTag() != -1 || !Touched(Slider_Button)) return;
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Slider_Button->setTag(1);
}

bool Massage_View::Rub_Stroke(Sprite* layer) {
    if (Bar_Moving()) return false;
    Play_Gated_Sound("Oilrub_Hand.mp3", 0.42f);
    layer->setOpacity(static_cast<std::uint8_t>(layer->getOpacity() - 5));
    Bar_Add(kStrokeGain, 0.2f);
    return true;
}

void Massage_View::Slider_Rub(Sprite* layer) {
    if (layer->getOpacity() == 0 || Slider_Button->getTag() != 1) return;
    const Vec2 at = Slider_Back->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    Slider_Button->setPositionY(std::clamp(at.y, 61.0f, 216.0f));
    if (!Rub_Stroke(layer) || layer->getOpacity() != 0) return;
    // Rubbed in: the bar and the slider leave, and the next step comes.
    Slider_Button->setTag(2);
    Tool_Done_Particle(kRubPraise);
    Slider_Hand->runAction(Sequence::create(FadeOut::create(0.5f), CallFunc::create([this] {
                                                After(0.2f, &Massage_View::Progress_Entry_Exit);
                                                After(0.2f, &Massage_View::Slider_Entry_Exit);
                                                After(0.5f, &Massage_View::Tool_Entry_Exit);
                                            })));
}

void Massage_View::Hand_Rub() {
    if (Cream_Layer->getOpacity() == 0 || Cream_Layer->getTag() != 2) return;
    if (Hint()) Hint()->HideHand();
    Rub_Hand->setPosition(335, std::clamp(Touch_Point.y, 430.0f, 530.0f));
    if (!Rub_Stroke(Cream_Layer) || Cream_Layer->getOpacity() != 0) return;
    Cream_Layer->setTag(3);
    Tool_Done_Particle(kRubPraise);
    Rub_Hand->runAction(Sequence::create(FadeOut::create(1), CallFunc::create([this] {
                                             Progress_Entry_Exit();
                                             After(0.5f, &Massage_View::Tool_Entry_Exit);
                                         })));
}
