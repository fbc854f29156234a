// What a tap does in the dress-up (page buttons, items, categories), the item's flight onto the
// puppy, the praise, and the rewarded ad that unlocks a locked item.
#include "engine/actions.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "scenes/care/dressup_view.h"
#include "scenes/scene_kit.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/promo_hub.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

bool Runs_Action(const Node* n) { return n->getNumberOfRunningActions() > 0; }
bool Hits(const Node* n, Vec2 point) { return n->getBoundingBox().containsPoint(point); }

// The first of thumbs[1..] under the point that stands still and shows; 0 when none.
template <size_t N>
int First_Hit(Sprite* const (&thumbs)[N], Vec2 point) {
    for (size_t k = 1; k < N; ++k) {
        if (Hits(thumbs[k], point) && !Runs_Action(thumbs[k]) && thumbs[k]->isVisible()) return static_cast<int>(k);
    }
    return 0;
}

// thumbs[chosen] pulses `pulses` times (-1: until another is chosen) in its frame; the others stand
// still at scale 1, unframed.
template <size_t N>
void Choose(Sprite* const (&thumbs)[N], Sprite* const (&frames)[N], int chosen, int pulses) {
    for (size_t k = 1; k < N; ++k) {
        thumbs[k]->stopAllActions();
        thumbs[k]->setScale(1);
        frames[k]->setVisible(false);
    }
    Scale_In_out(thumbs[chosen], 0, pulses);
    frames[chosen]->setVisible(true);
}

}  // namespace

// Touches: nothing is dragged, a touch is a tap on whatever lies under it.

bool Dressup_View::onTouchBegan(Touch* touch) {
    const Vec2 world = touch->getLocation();
    const Vec2 onSide = Side_Panel->convertToNodeSpace(world);
    const Vec2 onMain = Main_Panel->convertToNodeSpace(world);
    Touch_Point = convertToNodeSpace(world);
    // A panel on its way, or the pause of a category switch, keeps every touch away.
    if (PopupOpen || Runs_Action(Main_Panel) || Runs_Action(Background) || Runs_Action(Side_Panel)) return true;
    Main_Page_Touched(onMain);
    Side_Page_Touched(onSide);
    Item_Touched(onSide);
    Category_Touched(onMain);
    return true;
}

void Dressup_View::onTouchMoved(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

void Dressup_View::onTouchEnded(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

bool Dressup_View::Main_Page_Touched(Vec2 point) {
    Sprite* button = nullptr;
    int page = 0;
    if (Hits(Main_Next_Btn, point) && Main_Next_Btn->getOpacity() == 255) {
        button = Main_Next_Btn;
        page = 2;
    } else if (Hits(Main_Prev_Btn, point) && Main_Prev_Btn->getOpacity() == 255) {
        button = Main_Prev_Btn;
        page = 1;
    }
    if (!button) return false;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Input_Off(0.5f);
    button->stopAllActions();
    button->setScale(1);
    Scale_In_out(button, 0, 1);
    Main_Page = page;
    Main_Panel_Next_Prev();
    return true;
}

bool Dressup_View::Side_Page_Touched(Vec2 point) {
    auto usable = [&](const Sprite* b) { return Hits(b, point) && !Runs_Action(b) && b->getOpacity() == 255; };
    Sprite* button = nullptr;
    int page = 0;
    if (usable(Side_Up_Btn)) {
        button = Side_Up_Btn;
        page = 1;
    } else if (usable(Side_Down_Btn)) {
        button = Side_Down_Btn;
        page = 2;
    }
    if (!button) return false;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    button->runAction(
        Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1), DelayTime::create(0.3f)));
    Side_Page = page;
    Side_Panel_Next_Prev();
    return true;
}

// A free item goes on the puppy; a locked one asks for a rewarded ad and waits for its reward.
bool Dressup_View::Item_Touched(Vec2 point) {
    if (Side_Category < 1) return false;
    const int hit = First_Hit(Item_Thumb, point);
    if (!hit) return false;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Item_No = hit;
    Chosen_Item[Side_Category] = hit;
    Choose(Item_Thumb, Item_Frame, hit, 1);
    BridgeClass::Vibrate(25);
    if (Item_Thumb[hit]->getColor() == kLockedTint) {
        // The reward belongs to the item that asked for it, whatever is tapped while the ad runs.
        Asked_Reward = Reward_Request{Side_Category, hit};
        PromoHub::setPromoHubRewardListener(this);
        BridgeClass::Show_Reward_Ad();
    } else {
        Apply_Move(Side_Category, hit);
    }
    return true;
}

// The first category of a visit opens the side panel at once; later ones swap its items after a pause.
bool Dressup_View::Category_Touched(Vec2 point) {
    const int hit = First_Hit(Category_Thumb, point);
    if (!hit) return false;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Category_No = hit;
    Choose(Category_Thumb, Category_Frame, hit, -1);
    if (Background->getTag() == -1) {
        Background->setTag(1);
        Side_Panel_Entry_Exit(-1);
    } else {
        Background->runAction(Sequence::create(
            DelayTime::create(0.5f), CallFunc::create([this] { Side_Panel_Entry_Exit(1); }), DelayTime::create(0.5f)));
    }
    return true;
}

// Dressing

void Dressup_View::Apply_Move(int category, int item) {
    const Vec2 start = Position_In(this, Item_Thumb[item]);
    const Vec2 target = Position_In(this, Outfit_Holder[category]);
    Sprite* flyer = Sprite::create();
    flyer->setPosition(start);
    flyer->setScale(0.5f);
    addChild(flyer);
    Play_Sound("Tool_Exit.mp3");
    flyer->setTexture(Use_Prefix[category] + std::to_string(item) + ".png");
    // The landing keeps the flight's own category and item, whatever is tapped meanwhile.
    flyer->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.3f, 1), MoveTo::create(0.3f, target)),
        CallFunc::create([this, category, item, target] { Landed(category, item, target); }), RemoveSelf::create()));

    Category_Dressed[category] = true;
    for (int c = 1; c <= kCategories; ++c) {
        if (!Category_Dressed[c]) return;
    }
    if (Dress_Done) return;
    Dress_Done = true;
    Particle(this, {320, 568}, 0.2f, true, 1);
    if (Setting_Panel* overlay = Overlay()) overlay->Enable_Done_Btn();
}

void Dressup_View::Landed(int category, int item, Vec2 target) {
    Sprite* holder = Outfit_Holder[category];
    holder->setTexture(Use_Prefix[category] + std::to_string(item) + ".png");
    Tool_Done_Particle(target);
    // The cap and the toy hop into place, unless they are hopping already.
    if ((category == 4 || category == 6) && !Runs_Action(holder))
        holder->runAction(JumpBy::create(0.5f, {0, 0}, 60, 2));
    Glance_At(category);
}

// A burst at every landing and a bark when the mouth is free; the voice and the jump of joy at most
// once in five seconds.
void Dressup_View::Tool_Done_Particle(Vec2 point) {
    Particle(this, point, 0.1f, false, 2);
    Mouth_Action();
    if (Runs_Action(Praise_Gate)) return;
    Praise_Gate->runAction(DelayTime::create(5));
    Appriciation();
    Rig.Character_Body->runAction(Body_Jump());
}

// The rewarded ad

void Dressup_View::onRewardAdLoaded() {}

void Dressup_View::onRewardAdFailedToLoad() {}

void Dressup_View::onUserEarnedReward() { Unlock_Item = true; }

// The item that asked for the ad is unlocked for good and put on; its thumbnail changes its look if the
// side panel still shows its category (any later opening reads the stored key).
void Dressup_View::Apply_Reward() {
    Unlock_Item = false;
    if (!Asked_Reward) {
        log("dress-up: a reward came while no item was waiting for one; ignored");
        return;
    }
    const Reward_Request asked = *Asked_Reward;
    Asked_Reward.reset();
    if (Side_Category == asked.category) Show_Lock_Look(asked.item, true);
    Apply_Move(asked.category, asked.item);
    Item_Unlocked[asked.category][asked.item] = true;
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setBoolForKey(Lock_Key(asked.category, asked.item), true);
    store->flush();
    PromoHub::removePromoHubRewardListener();
}
