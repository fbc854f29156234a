// What the toy room tells a player by the hints. The hand suggests each toy and shows the ball, the
// helicopter, the wind-up key and the phone's animal button; in the phone the guide goes on where the
// hand stops (an animal, the digits, a digit, then Done), and once the overlay's Done is offered it
// names that.
#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/play/toy_room_view.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

bool Runs_Action(const Node* n) { return n->getNumberOfRunningActions() > 0; }
Vec2 World_Of(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

bool Any_Shown(Sprite* const (&screens)[ToyRoom_View::kKeys + 1]) {
    for (int k = 1; k <= ToyRoom_View::kKeys; ++k) {
        if (screens[k]->getScaleX() > 0) return true;
    }
    return false;
}

}  // namespace

bool ToyRoom_View::Guide_Settling() const {
    if (Director::getInstance()->isTransitionRunning() || !Engine::current().events().isEnabled()) return true;
    // The level is over: only its popup is still to come.
    if (const Setting_Panel* overlay = Overlay(); overlay && overlay->Level_Done) return true;
    if (Runs_Action(Touch_Gate) || Runs_Action(Mobile_Phone) || Runs_Action(Helicopter_Panel) ||
        Runs_Action(Progress_Back) || Runs_Action(Progress_Bar) || Runs_Action(Ball_Toy) ||
        Runs_Action(Helicopter_Toy) || Runs_Action(Done_Btn))
        return true;
    for (int i = 1; i <= kToys; ++i) {
        if (Runs_Action(Toy_Thumb[i])) return true;
    }
    for (int m = 1; m <= 3; ++m) {
        if (Runs_Action(Mobile_Mode_Btn[m])) return true;
    }
    return false;
}

std::optional<Vec2> ToyRoom_View::Guide_Aim() const {
    if (Mobile_Open && Done_Btn->getOpacity() == 255) {
        const bool animal = Any_Shown(Mobile_Animal_Screen);
        const bool digit = Any_Shown(Mobile_Num_Screen);
        // First the animal button, where the hand points.
        if (Mobile_Mode == 1 && !animal && !digit) return std::nullopt;
        if (Mobile_Mode == 3 && !animal) return World_Of(Mobile_Animal_Btn[1]);
        if (Mobile_Mode == 3) return World_Of(Mobile_Mode_Btn[1]);
        if (!digit) return World_Of(Mobile_Num_Btn[1]);
        return World_Of(Done_Btn);
    }
    const Setting_Panel* overlay = Overlay();
    const bool rowFree = Toy_Thumb[1]->getOpacity() == 255;
    if (overlay && rowFree && !overlay->Level_Done && overlay->Done_Btn->isVisible() &&
        overlay->Done_Btn->getTag() == -1 && overlay->Done_Btn->getOpacity() == 255)
        return World_Of(overlay->Done_Btn);
    return std::nullopt;
}
