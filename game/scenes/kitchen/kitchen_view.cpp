#include "scenes/kitchen/kitchen_view.h"

#include "services/hand_indication.h"

using namespace engine;

Kitchen_View::Kitchen_View(bool subScene) {
    Tool_Scale = 1;
    Frame.pickUpSound = "Tap_Button.mp3";
    Frame.flyBackTime = 0.5f;
    Frame.hintDelay = 0.5f;
    Frame.progressBar = false;
    if (!subScene) return;
    Frame.enterEffectDelay = 1;
    Frame.firstStepDelay.reset();
    Frame.isSubScene = true;
}

bool Kitchen_View::Touched(const Node* node) const {
    const Node* parent = node->getParent();
    if (!parent) return false;
    const Vec2 at = parent == this ? Touch_Point : parent->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    return node->getBoundingBox().containsPoint(at);
}

void Kitchen_View::Hint_Drag(Vec2 from, Vec2 to, int angle) {
    if (Hint()) Hint()->OneWayMove(from, to, angle, 0, 0.5f, -1);
}

void Kitchen_View::Hint_Tap(Vec2 at) {
    if (Hint()) Hint()->TapEffect(at, 0, 0.5f, -1, -180);
}

std::optional<Vec2> Kitchen_View::Aim_Tool_Centre(Vec2 target) const {
    const Rect box = Active_Tool->getBoundingBox();
    return convertToWorldSpace(target - (Vec2{box.midX(), box.midY()} - Touch_Point));
}
