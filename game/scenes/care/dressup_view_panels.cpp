// The dress-up's two panels: the main panel at the bottom with the seven categories over two pages,
// and the side panel on the right with a category's ten items over two pages of five.
#include "engine/actions.h"
#include "engine/key_value_store.h"
#include "scenes/care/dressup_view.h"
#include "scenes/scene_kit.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

// A page button at this opacity is inactive; touches need the full 255.
constexpr std::uint8_t kInactive = 150;

const char* const kThumbPrefix[Dressup_View::kCategories + 1] = {"",
                                                                 "DV_Top_Thumb_",
                                                                 "DV_Bottom_Thumb_",
                                                                 "DV_Belt_Thumb_",
                                                                 "DV_Cap_Thumb_",
                                                                 "DV_Goggles_Thumb_",
                                                                 "DV_Toy_Thumb_",
                                                                 "DV_Shoes_Thumb_"};

std::string Picture(const std::string& prefix, int item) { return prefix + std::to_string(item) + ".png"; }

// A thumbnail pops up from nothing.
void Pop_In(Node* thumb) {
    thumb->setVisible(true);
    thumb->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
}

}  // namespace

// The main panel

void Dressup_View::Main_Panel_Create() {
    for (int c = 1; c <= kCategories; ++c) Main_Item_Name[c] = "DV_Main_Item_" + std::to_string(c) + ".png";

    // Added after the puppy, so it covers it where they meet.
    Main_Panel = Add_Sprite(this, "DV_MainPanel.png", {320, -420 - Max_Gap_HEIGHT});
    Main_Panel->setVisible(false);
    // Four to the first page, 130 apart; three to the second, 170 apart.
    const float x[kCategories + 1] = {0, 118, 248, 378, 508, 145, 315, 485};
    for (int c = 1; c <= kCategories; ++c) {
        Category_Thumb[c] = Add_Sprite(Main_Panel, Main_Item_Name[c], {x[c], 65});
        Category_Thumb[c]->setScale(0);
        Category_Thumb[c]->setVisible(false);
        Category_Frame[c] = Add_Sprite(Category_Thumb[c], "DV_Selected_Item.png", Centre_Of(Category_Thumb[c]));
        Category_Frame[c]->setVisible(false);
    }
    Main_Prev_Btn = Add_Sprite(Main_Panel, "DV_Next_Btn.png", {35, 65});
    Main_Prev_Btn->setFlippedX(true);
    Main_Next_Btn = Add_Sprite(Main_Panel, "DV_Next_Btn.png", {593.5f, 65});
    Main_Panel_Entry_Exit(-1);
}

// -1 brings the panel up, with the hint on the first category once it is there; anything else takes
// it down (the scene itself only ever brings it up).
void Dressup_View::Main_Panel_Entry_Exit(int how) {
    if (how == -1) {
        Play_Sound("PanelIn.mp3");
        Main_Panel->runAction(Sequence::create(
            Show::create(), EaseBackOut::create(MoveBy::create(0.5f, {0, 500})), CallFunc::create([this] {
                Main_Panel_Next_Prev();
                if (Hand_Indication* hand = Hint())
                    hand->TapEffect(Position_In(this, Category_Thumb[1]), 0, 0.6f, -1, 180);
            })));
    } else {
        Play_Sound("PanelOut.mp3");
        Main_Panel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {0, -500})), Hide::create()));
    }
}

// Shows the categories of Main_Page; the button to the other page pulses, the other one is inactive.
void Dressup_View::Main_Panel_Next_Prev() {
    Input_Off(0.5f);
    for (int c = 1; c <= kCategories; ++c) {
        Category_Thumb[c]->stopAllActions();
        Category_Thumb[c]->setScale(0);
        Category_Thumb[c]->setVisible(false);
    }
    Main_Next_Btn->setOpacity(255);
    Main_Prev_Btn->setOpacity(255);
    Play_Sound("Tool_Exit.mp3");
    const bool first = Main_Page == 1;
    for (int c = first ? 1 : 5; c <= (first ? 4 : kCategories); ++c) Pop_In(Category_Thumb[c]);
    (first ? Main_Prev_Btn : Main_Next_Btn)->setOpacity(kInactive);
    Scale_In_out(first ? Main_Next_Btn : Main_Prev_Btn, 0, -1);
}

// The side panel

void Dressup_View::Side_Panel_Create() {
    for (int c = 1; c <= kCategories; ++c) Thumb_Prefix[c] = kThumbPrefix[c];

    Side_Panel = Add_Sprite(this, "DV_SidePanel.png", {1062, 520});
    Side_Panel->setVisible(false);
    Side_Up_Btn = Add_Sprite(Side_Panel, "DV_UP_Btn.png", {71.5f, 623.5f});
    Side_Down_Btn = Add_Sprite(Side_Panel, "DV_UP_Btn.png", {71.5f, 19.5f});
    Side_Down_Btn->setFlippedY(true);
    // The two pages share five places; the first opening gives every item its category's picture.
    const float y[6] = {0, 540, 430, 320, 210, 100};
    for (int i = 1; i <= kItems; ++i) {
        Item_Thumb[i] = Add_Sprite(Side_Panel, Picture(kThumbPrefix[4], i), {71, y[i <= 5 ? i : i - 5]});
        Item_Thumb[i]->setScale(0);
        Item_Thumb[i]->setVisible(false);
        Lock_Badge[i] = Add_Sprite(Item_Thumb[i], "Reward_Ad.png", Centre_Of(Item_Thumb[i]));
        Item_Thumb[i]->setColor(kLockedTint);
        Item_Frame[i] = Add_Sprite(Item_Thumb[i], "DV_Side_Selected_Item.png", Centre_Of(Item_Thumb[i]));
        Item_Frame[i]->setVisible(false);
    }
}

void Dressup_View::Show_Lock_Look(int item, bool unlocked) {
    Lock_Badge[item]->setVisible(!unlocked);
    Item_Thumb[item]->setColor(unlocked ? Color3B{} : kLockedTint);
}

// -1 brings the panel in with the items of Category_No, their locks read from the settings; anything
// else takes it out first and brings it in again.
void Dressup_View::Side_Panel_Entry_Exit(int how) {
    if (how != -1) {
        Play_Sound("PanelOut.mp3");
        Side_Panel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {500, 0})), Hide::create(),
                                               CallFunc::create([this] { Side_Panel_Entry_Exit(-1); })));
        return;
    }
    if (Category_No < 1 || Category_No > kCategories) return;
    Play_Sound("PanelIn.mp3");
    Side_Category = Category_No;
    KeyValueStore* store = KeyValueStore::getInstance();
    for (int i = 1; i <= kItems; ++i) {
        Item_Thumb[i]->stopAllActions();
        Item_Thumb[i]->setScale(0);
        Item_Thumb[i]->setVisible(false);
        Item_Unlocked[Side_Category][i] = store->getBoolForKey(Lock_Key(Side_Category, i));
        Show_Lock_Look(i, Item_Unlocked[Side_Category][i]);
    }
    Side_Page = 1;
    for (int i = 1; i <= kItems; ++i) Item_Thumb[i]->setTexture(Picture(Thumb_Prefix[Side_Category], i));
    Side_Panel->runAction(
        Sequence::create(Show::create(), EaseBackOut::create(MoveBy::create(0.5f, {-500, 0})), CallFunc::create([this] {
                             Side_Panel_Next_Prev();
                             // The first item's hint comes once a visit.
                             if (Background->getTag() != 1) return;
                             if (Hand_Indication* hand = Hint())
                                 hand->TapEffect(Position_In(this, Item_Thumb[1]) + Vec2{-10, 0}, 0, 0.6f, -1, 90);
                             Background->setTag(2);
                         })));
}

// Shows the items of Side_Page, the chosen one framed; the button to the page shown is inactive.
void Dressup_View::Side_Panel_Next_Prev() {
    for (int i = 1; i <= kItems; ++i) {
        Item_Thumb[i]->stopAllActions();
        Item_Thumb[i]->setScale(0);
        Item_Thumb[i]->setVisible(false);
        Item_Frame[i]->setVisible(false);
    }
    if (const int chosen = Chosen_Item[Side_Category]; chosen != 0) Item_Frame[chosen]->setVisible(true);
    Side_Up_Btn->setOpacity(255);
    Side_Down_Btn->setOpacity(255);
    Play_Sound("Tool_Exit.mp3");
    if (Side_Page == 1) {
        for (int i = 1; i <= 5; ++i) {
            Pop_In(Item_Thumb[i]);
            Show_Lock_Look(i, Item_Unlocked[Side_Category][i]);
        }
        Side_Up_Btn->setOpacity(kInactive);
    } else {
        for (int i = 6; i <= kItems; ++i) Pop_In(Item_Thumb[i]);
        Side_Down_Btn->setOpacity(kInactive);
    }
}
