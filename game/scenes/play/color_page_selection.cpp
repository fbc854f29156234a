/*
 * Shows sixteen colouring pages on a strip two screens wide and leads from a tap on one of them to
 * the colouring scene. Building the scene reads each page's stored lock into its thumb's tag, and
 * a lifted finger branches on that tag: an open page is opened at once, a locked one asks for a
 * rewarded ad and opens only after the reward has been stored. The page travels in Selected_Pic,
 * which must be set before either path starts, as Color_View builds its picture names from it.
 * Actions running on the strip or on the scene hold off page taps.
 */
#include "scenes/play/color_page_selection.h"

#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "scenes/play/color_view.h"
#include "scenes/scene_kit.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/promo_hub.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

// Taps and the guide both take a running action to mean busy, so an endless action on the strip or
// on the scene itself would block the pages for good.
bool Runs_Action(const Node* n) { return n->getNumberOfRunningActions() > 0; }

std::string Lock_Key(int page) { return "Color_Page_Lock_" + std::to_string(page); }

// Rejects 0 too: slot 0 of the page arrays is never filled, so indexing with it would give a null
// sprite.
bool Is_Page(int page) { return page >= 1 && page <= ColorPage_Selection::kPages; }

// Where each page sits in the strip: screen 1 (pages 1..9) when the strip is at (0, 0), screen 2
// (pages 10..16) when it is at (-645, 0).
constexpr Vec2 kPagePlace[ColorPage_Selection::kPages + 1] = {
    {},         {107, 677}, {321, 677}, {535, 677},  {107, 439}, {321, 439}, {535, 439},  {107, 201}, {321, 201},
    {535, 201}, {749, 677}, {963, 677}, {1177, 677}, {749, 439}, {963, 439}, {1177, 439}, {963, 201}};

constexpr Vec2 kScreenOne{0, 0};
// Page 10 lies at x 749 in the strip and shows at 749 - 645 = 104 here, while page 3 moves from
// 535 to -110, off the screen.
constexpr Vec2 kScreenTwo{-645, 0};

}  // namespace

Scene* ColorPage_Selection::createScene() { return Create_Scene<ColorPage_Selection>(); }

ColorPage_Selection::~ColorPage_Selection() = default;

// Leaves open pages on both screens: 1, 3, 5, 7 and 9 on the first, 10, 12 and 14 on the second.
int ColorPage_Selection::First_Run_Lock(int page) {
    switch (page) {
        case 2:
        case 4:
        case 6:
        case 8:
        case 11:
        case 13:
        case 15:
        case 16:
            return -1;
        default:
            return 1;
    }
}

bool ColorPage_Selection::init() {
    Direction = 3;
    STN = Setting_Panel::create();
    STN_Global.Bind(CPS_STN, STN);
    if (STN) addChild(STN, 3);

    KeyValueStore* store = KeyValueStore::getInstance();
    // An unset flag reads as false, so the first-run locks are written once. This comes before the
    // thumbs are built, since they read those values.
    if (!store->getBoolForKey("Page_Lock")) {
        store->setBoolForKey("Page_Lock", true);
        store->flush();
        First_Time_Lock();
    }

    Background = Add_Sprite(this, "CLS_Background.png", {320, 568});
    Page_Title = Add_Sprite(this, "CLS_Title.png", {310, 863});
    Page_Title->setScale(0.85f);
    Scale_In_out(Page_Title, 0, -1);
    Next_Arrow = Add_Sprite(this, "CLS_Next.png", {932, 48});
    Next_Arrow->setVisible(false);
    Previous_Arrow = Add_Sprite(this, "CLS_Next.png", {-279, 48});
    Previous_Arrow->setFlippedX(true);
    Previous_Arrow->setOpacity(150);
    Previous_Arrow->setVisible(false);
    Page_Strip = Layer::create();
    // Starts on the second screen so that the entry slide to the first one shows the child that
    // there are more pages.
    Page_Strip->setPosition(kScreenTwo);
    addChild(Page_Strip);

    for (int page = 1; page <= kPages; ++page) {
        Sprite* thumb = Add_Sprite(Page_Strip, "CLS_Page_" + std::to_string(page) + ".png", kPagePlace[page]);
        // The tag is what taps and the guide go by later; the store is not read again during the
        // visit.
        thumb->setTag(Stored_Lock(page));
        Lock_Cover[page] = Add_Sprite(thumb, "CLS_Lock_Black.png", Centre_Of(thumb));
        Lock_Icon[page] = Add_Sprite(thumb, "CLS_Lock.png", Centre_Of(thumb));
        if (thumb->getTag() == 1) {
            Lock_Cover[page]->setVisible(false);
            Lock_Icon[page]->setVisible(false);
        } else {
            // The second argument grows with the page number, from 0.4 for page 2 to 3.2 for page
            // 16, so the locks do not all get the same value.
            Jelly_effect(Lock_Icon[page], static_cast<float>(page) * 0.2f, -1);
        }
        Page_Thumb[page] = thumb;
    }
    Page_Frame = Add_Sprite(Page_Strip, "CLS_Selected_Page.png", {0, 0});
    Page_Frame->setVisible(false);
    Select_Burst = Add_Particle(Page_Strip, "Tool_Complete.plist", {0, 0}, 1);
    Unlock_Burst = Add_Particle(Page_Strip, "Unlock_Particle.plist", {0, 0}, 1);

    Listen_To_Touches();
    Fit_To_Banner();
    After(0.5f, &ColorPage_Selection::Enter_Effect);
    return true;
}

// The marker is stored first, as the picker always has; a visit cut short before the sixteen values
// are in leaves them missing, and Stored_Lock reads a missing one as its first-run value.
void ColorPage_Selection::First_Time_Lock() {
    KeyValueStore* store = KeyValueStore::getInstance();
    for (int page = 1; page <= kPages; ++page) {
        store->setIntegerForKey(Lock_Key(page), First_Run_Lock(page));
        store->flush();
    }
}

int ColorPage_Selection::Stored_Lock(int page) {
    const KeyValueStore* store = KeyValueStore::getInstance();
    const std::string key = Lock_Key(page);
    const int firstRun = First_Run_Lock(page);
    // Presence is tested first because a default returned for a missing key would look the same as
    // a stored value, and the gap would go unlogged.
    if (!store->hasKey(key)) {
        log("colouring pages: no %s stored; page %d keeps its first-run lock %d", key.c_str(), page, firstRun);
        return firstRun;
    }
    const int stored = store->getIntegerForKey(key, firstRun);
    // A stored 0, for example, gives -1 for page 2 and 1 for page 3. The bad value is only passed
    // over, not rewritten.
    if (stored != 1 && stored != -1) {
        log("colouring pages: %s holds %d, neither open (1) nor locked (-1); page %d keeps its first-run lock %d",
            key.c_str(), stored, page, firstRun);
        return firstRun;
    }
    return stored;
}

void ColorPage_Selection::Enter_Effect() {
    Play_Sound("Page_Vocal.mp3");
    Page_Strip->runAction(MoveTo::create(0.5f, kScreenOne));
    // The arrow waits 0.2 s and moves for 0.3 s, so it settles together with the strip's 0.5 s
    // slide, at x 932 - 500 = 432; the other ends at -279 + 500 = 221.
    Next_Arrow->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), MoveBy::create(0.3f, {-500, 0})));
    Previous_Arrow->runAction(
        Sequence::create(DelayTime::create(0.2f), Show::create(), MoveBy::create(0.3f, {500, 0})));
}

// Touches: the arrows react as the finger comes down, the pages as it lifts.

bool ColorPage_Selection::onTouchBegan(Touch* touch) {
    Touch_Point = convertToNodeSpace(touch->getLocation());
    // Returns true even when the tap is ignored, so that the touch stays claimed and its lift
    // still reaches onTouchEnded.
    if (Popup_Shown() || Runs_Action(Page_Strip)) return true;
    if (!Arrow_Tap(Next_Arrow, Previous_Arrow, kScreenTwo)) Arrow_Tap(Previous_Arrow, Next_Arrow, kScreenOne);
    return true;
}

// Opacity is the state here: 255 marks the arrow that can be used, 150 the one whose screen is
// already shown. A successful tap swaps the two, so the arrows take turns.
bool ColorPage_Selection::Arrow_Tap(Sprite* arrow, Sprite* other, Vec2 stripTo) {
    if (!arrow->getBoundingBox().containsPoint(Touch_Point) || arrow->getOpacity() != 255 || Runs_Action(arrow))
        return false;
    Play_Sound("Button_Press.mp3");
    Scale_In_out(arrow, 0, 1);
    arrow->setOpacity(150);
    other->setOpacity(255);
    Play_Sound("Tool_Exit.mp3");
    // The strip is busy for this whole second, so lifting the same finger within it cannot open a
    // page.
    Page_Strip->runAction(EaseBackInOut::create(MoveTo::create(1, stripTo)));
    return true;
}

void ColorPage_Selection::onTouchMoved(Touch* touch) { Touch_Point = convertToNodeSpace(touch->getLocation()); }

void ColorPage_Selection::onTouchEnded(Touch* touch) {
    if (Popup_Shown() || Runs_Action(Page_Strip)) return;
    // Thumbs are children of the strip, so the point has to be in strip coordinates: with the
    // strip at x -645, a finger at x 104 in the layer becomes 749 and hits page 10.
    const Vec2 inStrip = Page_Strip->convertToNodeSpace(touch->getLocation());
    for (int page = 1; page <= kPages; ++page) {
        if (!Page_Thumb[page]->getBoundingBox().containsPoint(inStrip) || Runs_Action(this)) continue;
        // Set before the branch because the reward callback carries no page number and has to find
        // it here.
        Selected_Pic = page;
        if (Page_Thumb[page]->getTag() == -1) {
            Play_Sound("Button_Press.mp3");
            BridgeClass::Vibrate(30);
            PromoHub::setPromoHubRewardListener(this);
            BridgeClass::Show_Reward_Ad();
        } else {
            Page_Action();
        }
        return;
    }
}

// Opening a page

void ColorPage_Selection::Page_Action() {
    if (!Is_Page(Selected_Pic)) return;
    Page_Chosen = true;
    Play_Sound("Button_Press.mp3");
    // The picker does not turn events back on after this; Color_View does so in Touch_Enable, once
    // its own entry is over.
    Engine::current().events().setEnabled(false);
    Play_Sound("Sparkle.mp3");
    Sprite* page = Page_Thumb[Selected_Pic];
    Scale_In_out(page, 0, 1);
    Page_Frame->setPosition(page->getPosition());
    Page_Frame->setVisible(true);
    Select_Burst->setPosition(page->getPosition());
    Select_Burst->resetSystem();
    // Running this on the scene also makes Runs_Action(this) true, which keeps page taps out and
    // the guide settling for the 2 s.
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([] {
                                   Director::getInstance()->replaceScene(Color_View::createScene(),
                                                                         Transition::fadeTiledDown(1));
                               })));
}

void ColorPage_Selection::onUserEarnedReward() {
    if (!Is_Page(Selected_Pic)) {
        log("colouring pages: a reward for page %d, which does not exist; nothing unlocked", Selected_Pic);
        return;
    }
    Unlock_Item = true;
    PromoHub::removePromoHubRewardListener();
    KeyValueStore* store = KeyValueStore::getInstance();
    // Stored and flushed before the animation starts, so the unlock does not depend on the
    // animation finishing.
    store->setIntegerForKey(Lock_Key(Selected_Pic), 1);
    store->flush();
    Unlock_Action();
    // The unlock effect takes 0.6 s of shaking, 0.3 s of growing and 0.25 s of fading, 1.15 s in
    // all, so it is over before the page opens at 2 s.
    After(2.0f, &ColorPage_Selection::Page_Action);
    Unlock_Item = false;
}

void ColorPage_Selection::Unlock_Action() {
    Engine::current().events().setEnabled(false);
    Sprite* page = Page_Thumb[Selected_Pic];
    Sprite* lock = Lock_Icon[Selected_Pic];
    Sprite* cover = Lock_Cover[Selected_Pic];
    // The idle wobble must stop first, or it would fight the shake over the icon; it may stop at
    // any size, hence the fixed scale that follows.
    lock->stopAllActions();
    lock->setScale(1.2f);
    Play_Sound("Lock_Action_1.mp3");
    Unlock_Burst->setPosition(page->getPosition());
    ParticleSystem* burst = Unlock_Burst;
    lock->runAction(
        Sequence::create(Repeat::create(Sequence::create(RotateTo::create(0.1f, 5), RotateTo::create(0.1f, -5)), 3),
                         CallFunc::create([burst] {
                             Play_Sound("Lock_Action_2.mp3");
                             burst->resetSystem();
                         }),
                         RotateTo::create(0, 0), ScaleTo::create(0.3f, 1.7f), Hide::create(), CallFunc::create([cover] {
                             Play_Sound("Unlock_Level_SFX.mp3");
                             cover->runAction(FadeOut::create(0.25f));
                         })));
}

// What a player by the hints reads

bool ColorPage_Selection::Guide_Settling() const {
    // The arrow is hidden until 0.2 s into the entry, so this also covers the wait before
    // Enter_Effect has started anything.
    return !Next_Arrow->isVisible() || Runs_Action(Page_Strip) || Runs_Action(Next_Arrow) ||
           Runs_Action(Previous_Arrow) || Runs_Action(this);
}

std::optional<Vec2> ColorPage_Selection::Guide_Aim() const {
    if (Page_Chosen || Guide_Settling()) return std::nullopt;
    for (int page = 1; page <= kPages; ++page) {
        // World coordinates take the strip's shift into account, so the range test below keeps
        // just the pages on the screen shown: on the first screen page 10, at 749, fails it.
        const Vec2 at = Page_Strip->convertToWorldSpace(Page_Thumb[page]->getPosition());
        if (Page_Thumb[page]->getTag() == 1 && at.x > 0 && at.x < 640) return at;
    }
    return std::nullopt;
}
