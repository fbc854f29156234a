#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/node.h"
#include "engine/ui_widget.h"

namespace engine {

// One entry of a menu: an image (normal, selected while the finger is on it, disabled), sized
// by its normal image. It is activated by a release inside it, when its call-back runs.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    const std::string& getNormalImage() const { return normal_; }
    const std::string& getSelectedImage() const { return selectedImage_; }
    const std::string& getDisabledImage() const { return disabled_; }

    // Whether the point (design space) falls on the item.
    bool hitTest(Vec2 worldPoint) const;
    void selected() { selected_ = true; }
    void unselected() { selected_ = false; }
    // Runs the call-back, when the item is enabled.
    void activate();

    const char* typeName() const override { return "MenuItemImage"; }
    void describe(NodeFields& out) const override;

protected:
    MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                  Callback callback);

private:
    std::string normal_, selectedImage_, disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Holds menu items and takes the touches that begin on an enabled, visible item: that touch is
// swallowed, the item shows selected while the finger is on it, and a release on it activates it.
// Sits at (0, 0) of its parent unless placed; its size is the design size, like a layer.
class Menu : public Widget {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItemImage*> items);

    void addItem(MenuItemImage* item) { addChild(item); }
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "Menu"; }

protected:
    Menu();
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    void dropSelection();

    RefPtr<MenuItemImage> selected_;
    bool tracking_ = false;
};

}  // namespace engine
