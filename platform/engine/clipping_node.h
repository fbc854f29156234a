#pragma once

#include "engine/node.h"

namespace engine {

// Shows its children only where its stencil node has pixels whose alpha exceeds the threshold
// (or only where it has none, when inverted). The stencil is kept by the clipping node but is not
// one of its children; it may be drawn elsewhere too. Headless the clipping node is a plain
// container that records its stencil; showsPoint() judges by the stencil's box, since image
// alpha is unknown there.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil) { stencil_ = stencil; }
    Node* getStencil() const { return stencil_.get(); }
    // Clamped to 0..1; 1 (the default) uses the stencil's shape whatever its alpha.
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    // Whether a point (design space) would show the children.
    bool showsPoint(Vec2 worldPoint) const;

    const char* typeName() const override { return "ClippingNode"; }
    void describe(NodeFields& out) const override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
