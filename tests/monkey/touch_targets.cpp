/*
 * Turns a scene into points to tap, and those points into script lines. The node tree is walked
 * from parent to child, gathering centres, image names and hint hands. The probe repeats that walk
 * before each tap and keeps only an index between calls, so a target is chosen by its place in the
 * list at that moment.
 */
#include "touch_targets.h"

#include <sstream>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_widget.h"
#include "services/hand_indication.h"

using engine::Node;
using engine::Vec2;

namespace {

// A hidden node ends the walk for its whole subtree, while a fully transparent one loses only its
// own point and its children are still visited.
void Collect(Node* node, Touch_Targets& out) {
    if (!node->isVisible()) return;
    if (auto* hint = dynamic_cast<const Hand_Indication*>(node)) out.hints.push_back(hint);
    const engine::Size size = node->getContentSize();
    const std::string* image = nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) image = &sprite->getImageName();
    if (auto* button = dynamic_cast<engine::Button*>(node)) image = &button->getNormalImage();
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node)) image = &item->getNormalImage();
    static const std::string kNone;
    // Other widgets get an empty name, which keeps images and points the same length.
    if (!image && dynamic_cast<engine::Widget*>(node)) image = &kNone;
    // Full-screen backdrops and dimmers are not something a child aims at.
    if (image && size.width > 0 && size.height > 0 && size.width < 600 && node->getOpacity() > 0) {
        const Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
        if (centre.x >= 0 && centre.x <= 640 && centre.y >= 0 && centre.y <= 1136) {
            out.points.push_back(centre);
            out.images.push_back(*image);
        }
    }
    for (Node* child : node->sortedChildren()) Collect(child, out);
}

}  // namespace

Touch_Targets Collect_Touch_Targets(Node* root) {
    Touch_Targets out;
    if (root) Collect(root, out);
    return out;
}

std::string Script_Point(Vec2 p) {
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << p.x << " " << p.y;
    return s.str();
}

std::string Button_Probe::Next(Node* scene, bool inBackground) {
    if (!active_) return {};
    // Touches do not reach an app in the background, and what it shows there is frozen mid-way.
    if (inBackground) {
        // Clearing this makes the one-second wait come again after each return to the foreground.
        settled_ = false;
        return "foreground";
    }
    if (!settled_) {
        settled_ = true;
        return "wait 1.0";
    }
    // Started in the foreground with two targets, the probe gives wait, tap, wait, tap, wait, then
    // an empty line.
    if (tapped_) {
        tapped_ = false;
        return "wait 1.0";
    }
    const Touch_Targets targets = Collect_Touch_Targets(scene);
    if (next_ >= targets.points.size()) {
        active_ = false;
        return {};
    }
    tapped_ = true;
    return "tap " + Script_Point(targets.points[next_++]);
}
