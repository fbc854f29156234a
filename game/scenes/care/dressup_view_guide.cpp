// What the dress-up tells a player by the hints: the hints show only the first category and the first
// item, so the guide names every later tap, in the order a child dresses the puppy.
#include "engine/director.h"
#include "engine/engine.h"
#include "scenes/care/dressup_view.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

bool Runs_Action(const Node* n) { return n->getNumberOfRunningActions() > 0; }
Vec2 World_Of(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

}  // namespace

int Dressup_View::Guide_Step() const {
    int step = 0;
    for (int c = 1; c <= kCategories; ++c) step += Category_Dressed[c] ? 1 : 0;
    const Setting_Panel* overlay = Overlay();
    return step + (overlay && overlay->Level_Done ? 1 : 0);
}

bool Dressup_View::Guide_Settling() const {
    if (Director::getInstance()->isTransitionRunning() || !Engine::current().events().isEnabled()) return true;
    if (Runs_Action(Main_Panel) || Runs_Action(Background) || Runs_Action(Side_Panel)) return true;
    if (Runs_Action(Side_Up_Btn) || Runs_Action(Side_Down_Btn)) return true;
    for (int i = 1; i <= kItems; ++i) {
        if (Item_Thumb[i]->isVisible() && Runs_Action(Item_Thumb[i])) return true;
    }
    // The chosen category pulses for as long as it stays chosen.
    for (int c = 1; c <= kCategories; ++c) {
        if (c != Category_No && Category_Thumb[c]->isVisible() && Runs_Action(Category_Thumb[c])) return true;
    }
    return false;
}

std::optional<Vec2> Dressup_View::Guide_Aim() const {
    if (Dress_Done) {
        const Setting_Panel* overlay = Overlay();
        if (!overlay || overlay->Level_Done || !overlay->Done_Btn->isVisible() ||
            overlay->Done_Btn->getOpacity() != 255)
            return std::nullopt;
        return World_Of(overlay->Done_Btn);
    }
    int next = 1;
    while (next <= kCategories && Category_Dressed[next]) ++next;
    if (next > kCategories) return std::nullopt;
    if (Side_Category != next) {
        const int page = next <= 4 ? 1 : 2;
        if (Main_Page != page) return World_Of(page == 2 ? Main_Next_Btn : Main_Prev_Btn);
        return World_Of(Category_Thumb[next]);
    }
    for (int i = 1; i <= kItems; ++i) {
        if (!Item_Unlocked[next][i]) continue;
        const int page = i <= 5 ? 1 : 2;
        if (Side_Page != page) return World_Of(page == 2 ? Side_Down_Btn : Side_Up_Btn);
        return World_Of(Item_Thumb[i]);
    }
    // Nothing in this category is free: only a rewarded ad goes on from here.
    return std::nullopt;
}
