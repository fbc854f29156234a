/*
 * Stores the stencil and its settings and judges, from the stencil's box alone, whether a point
 * would show the children.
 */
#include "engine/clipping_node.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sprite.h"

namespace engine {

ClippingNode* ClippingNode::create() { return autoreleased(new ClippingNode()); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* clip = create();
    clip->setStencil(stencil);
    return clip;
}

void ClippingNode::setAlphaThreshold(float threshold) {
    // clamp would let NaN through, since comparisons with it are false, so it is refused here and
    // the old threshold stays.
    if (std::isnan(threshold)) {
        log("clipping node: ignoring an alpha threshold that is not a number");
        return;
    }
    alphaThreshold_ = std::clamp(threshold, 0.0f, 1.0f);
}

// Without a visible stencil, or with one whose transform cannot be inverted (a scale of 0), no
// point is inside: nothing shows, or everything does when inverted.
bool ClippingNode::showsPoint(Vec2 worldPoint) const {
    bool inside = false;
    if (stencil_ && stencil_->isVisible()) {
        // A stencil outside the tree is placed in this node's space, as it is drawn.
        const Size s = stencil_->getContentSize();
        const Affine toWorld = stencil_->getParent() ? stencil_->nodeToWorldTransform()
                                                     : nodeToWorldTransform() * stencil_->nodeToParentTransform();
        Affine toStencil;
        if (toWorld.invert(toStencil))
            inside = Rect{0, 0, s.width, s.height}.containsPoint(toStencil.apply(worldPoint));
    }
    return inside != inverted_;
}

void ClippingNode::describe(NodeFields& out) const {
    std::string stencil;
    if (const auto* sprite = dynamic_cast<const Sprite*>(stencil_.get())) {
        stencil = sprite->getImageName();
    } else if (stencil_) {
        stencil = stencil_->typeName();
    }
    out.set("stencil", stencil);
    // Rounding to three decimals hides float noise: 0.1f widens to about 0.1000000015 and is
    // written as 0.1.
    out.set("alphaThreshold", std::round(static_cast<double>(alphaThreshold_) * 1000.0) / 1000.0);
    out.set("inverted", inverted_);
}

}  // namespace engine
