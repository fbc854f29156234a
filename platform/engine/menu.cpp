/*
 * Turns a touch into at most one activation of a menu item. onTouchBegan claims the touch by
 * returning true, and tracking_ then stays set until that touch ends, is cancelled or the menu is
 * disabled. Meanwhile selected_ follows the finger and may be null between items, so the two
 * fields are not interchangeable.
 */
#include "engine/menu.h"

#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/engine.h"

namespace engine {

namespace {
// An empty name means the item has no image for that state.
void requireImage(const std::string& name) {
    if (!name.empty()) Engine::current().assets().requireImage(name);
}
}  // namespace

// --- item

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return autoreleased(new MenuItemImage(normal, selected, "", std::move(callback)));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return autoreleased(new MenuItemImage(normal, selected, disabled, std::move(callback)));
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             Callback callback)
    : normal_(normal), selectedImage_(selected), disabled_(disabled), callback_(std::move(callback)) {
    anchor_ = {0.5f, 0.5f};
    // Only the normal image gives the size; without one from the catalog it is 0 x 0.
    if (!normal.empty()) contentSize_ = Engine::current().assets().requireImage(normal).value_or(Size{0, 0});
    requireImage(selected);
    requireImage(disabled);
}

// Enabling again does not bring the selected look back.
void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) selected_ = false;
}

// Testing in the item's own space takes in the rotation and scale of the item and its ancestors.
bool MenuItemImage::hitTest(Vec2 worldPoint) const {
    return Rect{0, 0, contentSize_.width, contentSize_.height}.containsPoint(convertToNodeSpace(worldPoint));
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    Callback callback = callback_;  // the call-back may replace itself
    callback(this);
}

void MenuItemImage::describe(NodeFields& out) const {
    out.set("image", normal_);
    if (!enabled_) out.set("enabled", false);
}

// --- menu

Menu* Menu::create() { return autoreleased(new Menu()); }

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    Menu* menu = create();
    for (MenuItemImage* item : items) menu->addItem(item);
    return menu;
}

Menu::Menu() {
    contentSize_ = Director::getInstance()->getWinSize();
    // The position then names the lower-left corner, not the anchor point.
    ignoreAnchorForPosition_ = true;
    setTouchEnabled(true);
}

// Disabling in mid-touch also ends the tracking, so the rest of that touch does nothing, even if
// the menu is enabled again before the release.
void Menu::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled) dropSelection();
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    // Front-most first: the last drawn item covers the others.
    auto items = sortedChildren();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Children of other types are passed over and do not cover an item.
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isEnabled() && item->isVisible() && item->hitTest(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!acceptsTouches()) return false;
    MenuItemImage* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    selected_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    // Null once the finger is off every item; the touch stays tracked, so sliding onto any item
    // selects that one.
    MenuItemImage* item = itemAt(touch->getLocation());
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The menu's state is reset before the call-back runs, and the local reference keeps the item
    // alive if the call-back removes it.
    RefPtr<MenuItemImage> item = selected_;
    selected_ = nullptr;
    if (!item) return;
    item->unselected();
    // The release point is tested again, as it may differ from that of the last move.
    if (isEnabled() && item->hitTest(touch->getLocation())) item->activate();
}

void Menu::onTouchCancelled(Touch*) { dropSelection(); }

void Menu::dropSelection() {
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_ = nullptr;
}

}  // namespace engine
