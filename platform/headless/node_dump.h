#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/trace.h"

namespace headless {

// A node's name, or its class name when it has none.
std::string nodeLabel(const engine::Node& node);
// The labels from the scene down to the node, joined by '/'.
std::string nodePath(const engine::Node& node);
// One entry a node of the tree, depth first in drawing order.
std::vector<engine::Json> dumpTree(const engine::Node& root);
engine::Json describeNode(const engine::Node& node);

}  // namespace headless
