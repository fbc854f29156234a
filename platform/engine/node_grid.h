#pragma once

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

// What a grid effect is doing to a grid node's picture right now.
struct GridEffectState {
    bool active = false;
    const char* kind = "";
    Size gridSize;
    float time = 0;  // seconds into the effect's run
    float duration = 0;
    unsigned waves = 0;
    float amplitude = 0;
    bool horizontal = false, vertical = false;
};

// A container whose children are drawn through a grid that an effect action distorts. The effect
// is visual only: headless it is recorded, the desktop player may ripple the picture.
class NodeGrid : public Node {
public:
    static NodeGrid* create();

    const GridEffectState& getGridEffect() const { return effect_; }
    void setGridEffect(const GridEffectState& effect) { effect_ = effect; }

    const char* typeName() const override { return "NodeGrid"; }
    void describe(NodeFields& out) const override;

protected:
    NodeGrid() = default;

private:
    GridEffectState effect_;
};

// Ripples a grid node's picture: `waves` waves over `duration` seconds on a grid of `gridSize`
// tiles, moving the grid's points by up to `amplitude` points across (horizontal waves) and/or up
// and down (vertical waves). Repeat it for an endless ripple; stopping it flattens the grid.
class Waves : public ActionInterval {
public:
    static Waves* create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;

    // The displacement of a grid point at fraction t of the run (the desktop player uses it).
    Vec2 offsetAt(Vec2 point, float t) const;

private:
    Waves(float d, Size grid, unsigned waves, float amplitude, bool h, bool v)
        : ActionInterval(d), grid_(grid), waves_(waves), amplitude_(amplitude), horizontal_(h), vertical_(v) {}
    NodeGrid* grid() const;

    Size grid_;
    unsigned waves_;
    float amplitude_;
    bool horizontal_, vertical_;
};

}  // namespace engine
