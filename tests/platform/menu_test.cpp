/*
 * Presses, moves and releases a finger over a popup menu with two items, and checks which item
 * fires and whether the touch goes on to the scene layer behind. Item callbacks write to the
 * activated list, and touches that get past the menu are counted in layerTouches, so a swallowed
 * touch shows as a count that does not move.
 */
#include "engine/menu.h"

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"
#include "extras_fixture.h"

namespace {

using engine::Menu;
using engine::MenuItemImage;

// YES and NO in a popup, over a scene layer that claims every touch without swallowing it.
class MenuTest : public ExtrasTest {
protected:
    MenuTest() {
        watchLayerTouches();
        popup = engine::Sprite::create("Page.png");
        // Page.png is 640 x 1136, so centring it here puts its lower left corner at the origin,
        // and the item positions below equal design points on the screen.
        popup->setPosition(320, 568);
        layer->addChild(popup, 1);
        // The callback reads yes through this when it runs, so it does not matter that the member
        // is still null while the item is being created.
        yes = MenuItemImage::create("Btn.png", "Btn_Down.png",
                                    [this](engine::Ref* s) { activated.push_back(s == yes ? "yes" : "?"); });
        no = MenuItemImage::create("Btn.png", "Btn_Down.png", [this](engine::Ref*) { activated.push_back("no"); });
        yes->setPosition(160, 120);
        no->setPosition(355, 120);
        menu = Menu::create({yes, no});
        menu->setPosition(0, 0);
        popup->addChild(menu);
    }

public:
    // Public because the lambdas in a test's case table reach these through a MenuTest reference,
    // which protected access from a derived test class does not allow.
    engine::Sprite* popup = nullptr;
    MenuItemImage* yes = nullptr;
    MenuItemImage* no = nullptr;
    Menu* menu = nullptr;
    std::vector<std::string> activated;
};

using Strings = std::vector<std::string>;

TEST_F(MenuTest, ItemActivatesOnReleaseInsideAndSwallowsTheTouch) {
    h.tap(160, 120);
    // Btn.png is 100 x 60, so this is exactly the top right corner of the item, and the edge
    // counts as inside.
    h.tap(355 + 50, 120 + 30);
    EXPECT_EQ(activated, (Strings{"yes", "no"}));
    EXPECT_EQ(layerTouches, 0);
    h.tap(260, 120);  // between the items: not the menu's
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(MenuTest, SelectionFollowsTheFingerAndOnlyTheItemUnderTheReleaseActivates) {
    h.down(160, 120);
    EXPECT_TRUE(yes->isSelected());
    h.move(355, 120);
    EXPECT_FALSE(yes->isSelected());
    EXPECT_TRUE(no->isSelected());
    // Lifted far above both items: the selection is cleared and nothing fires.
    h.up(355, 300);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(no->isSelected());
    h.down(160, 120);
    h.up(355, 120);  // moved straight to another item without a move event
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, DisabledItemsHiddenOrDisabledMenusTakeNothing) {
    struct Case {
        const char* what;
        void (*setUp)(MenuTest&);
        void (*undo)(MenuTest&);
    } cases[] = {
        {"item disabled", [](MenuTest& t) { t.yes->setEnabled(false); }, [](MenuTest& t) { t.yes->setEnabled(true); }},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); },
         [](MenuTest& t) { t.menu->setEnabled(true); }},
        {"popup hidden", [](MenuTest& t) { t.popup->setVisible(false); },
         [](MenuTest& t) { t.popup->setVisible(true); }},
        {"popup closed", [](MenuTest& t) { t.popup->setScale(0); }, [](MenuTest& t) { t.popup->setScale(1); }},
    };
    for (const auto& c : cases) {
        c.setUp(*this);
        // Reset for each case, so a count of 1 means that this very tap passed the menu and
        // reached the layer.
        layerTouches = 0;
        h.tap(160, 120);
        EXPECT_TRUE(activated.empty()) << c.what;
        EXPECT_EQ(layerTouches, 1) << c.what;
        c.undo(*this);
    }
    h.tap(160, 120);
    EXPECT_EQ(activated, Strings{"yes"});
}

TEST_F(MenuTest, ItemCallBackMayRemoveTheMenu) {
    // Removes the menu while one of its items is still being called, so the rest of the tap and
    // the next frame have to cope with the menu being gone.
    yes->setCallback([this](engine::Ref*) { popup->removeAllChildren(); });
    h.tap(160, 120);
    h.frames(1);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ItemsShowTheirNormalImageInTheDump) {
    yes->setName("Yes_Item");
    yes->setEnabled(false);
    const engine::Json entry = dumpEntry("Yes_Item");
    EXPECT_EQ(entry["type"], "MenuItemImage");
    EXPECT_EQ(entry["image"], "Btn.png");
    EXPECT_EQ(entry["enabled"], false);
}

}  // namespace
