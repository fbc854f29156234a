/*
 * Flattens a node tree into JSON entries. dumpTree walks down from the given root, and
 * describeNode builds a node's entry before its sorted children are visited, so a parent comes
 * before its descendants. The path in an entry climbs through all parents, above the dumped root
 * too if it has any.
 */
#include "headless/node_dump.h"

#include <cmath>
#include <variant>

namespace headless {

namespace {

// Keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
double rounded(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

engine::Json toJson(const engine::NodeFields::Value& value) {
    return std::visit([](const auto& v) { return engine::Json(v); }, value);
}

void walk(const engine::Node& node, std::vector<engine::Json>& out) {
    out.push_back(describeNode(node));
    for (const engine::Node* child : node.sortedChildren()) walk(*child, out);
}

}  // namespace

std::string nodeLabel(const engine::Node& node) {
    return node.getName().empty() ? std::string(node.typeName()) : node.getName();
}

std::string nodePath(const engine::Node& node) {
    std::string path = nodeLabel(node);
    for (const engine::Node* p = node.getParent(); p; p = p->getParent()) path = nodeLabel(*p) + "/" + path;
    return path;
}

engine::Json describeNode(const engine::Node& node) {
    engine::Json e = engine::Json::object();
    e["path"] = nodePath(node);
    e["type"] = node.typeName();
    // Set first so that the key is there even for a node that describes no image; the loop at the
    // end skips it.
    e["image"] = "";
    engine::NodeFields extra;
    node.describe(extra);
    if (const engine::NodeFields::Value* image = extra.find("image")) e["image"] = toJson(*image);
    // A position is relative to the parent, so the parent converts it; without a parent it is
    // taken as world space already.
    const engine::Vec2 world =
        node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    e["x"] = rounded(node.getPositionX());
    e["y"] = rounded(node.getPositionY());
    e["wx"] = rounded(world.x);
    e["wy"] = rounded(world.y);
    e["w"] = rounded(node.getContentSize().width);
    e["h"] = rounded(node.getContentSize().height);
    e["sx"] = rounded(node.getScaleX());
    e["sy"] = rounded(node.getScaleY());
    e["rot"] = rounded(node.getRotation());
    e["opacity"] = node.getOpacity();
    e["visible"] = node.isVisibleOnScreen();
    e["tag"] = node.getTag();
    e["name"] = node.getName();
    e["z"] = node.getLocalZOrder();
    e["actions"] = node.getNumberOfRunningActions();
    for (const auto& [key, value] : extra.items()) {
        if (key != "image") e[key] = toJson(value);
    }
    return e;
}

std::vector<engine::Json> dumpTree(const engine::Node& root) {
    std::vector<engine::Json> out;
    walk(root, out);
    return out;
}

}  // namespace headless
