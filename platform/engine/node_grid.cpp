/*
 * Records a ripple on a grid node as plain state. While a Waves action runs, it writes a fresh
 * GridEffectState to its target on the start and on each update, and stopping puts back the
 * inactive default. The dump names the effect only while that state is active. A target that is
 * not a NodeGrid turns start, update and stop into no-ops for the grid.
 */
#include "engine/node_grid.h"

#include <cmath>
#include <numbers>

#include "engine/log.h"

namespace engine {

NodeGrid* NodeGrid::create() { return autoreleased(new NodeGrid()); }

void NodeGrid::describe(NodeFields& out) const {
    if (!effect_.active) return;
    out.set("grid", effect_.kind);
}

Waves* Waves::create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical) {
    return autoreleased(new Waves(duration, gridSize, waves, amplitude, horizontal, vertical));
}

Action* Waves::clone() const {
    return create(static_cast<float>(duration_), grid_, waves_, amplitude_, horizontal_, vertical_);
}

NodeGrid* Waves::grid() const { return dynamic_cast<NodeGrid*>(target_); }

void Waves::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!grid()) {
        log("a waves effect needs a grid node, not a %s; it does nothing", target ? target->typeName() : "null node");
        return;
    }
    // Marks the grid active at time 0 straight away, without waiting for the first step.
    update(0);
}

void Waves::update(float t) {
    NodeGrid* g = grid();
    if (!g) return;
    GridEffectState s;
    s.active = true;
    s.kind = "waves";
    s.gridSize = grid_;
    s.time = static_cast<float>(duration_) * t;
    s.duration = static_cast<float>(duration_);
    s.waves = waves_;
    s.amplitude = amplitude_;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    g->setGridEffect(s);
}

void Waves::stop() {
    if (NodeGrid* g = grid()) g->setGridEffect({});
    ActionInterval::stop();
}

Vec2 Waves::offsetAt(Vec2 point, float t) const {
    // With 2 waves, t = 0.25 gives a phase of pi, half a cycle. The wave count is whole, so t = 1
    // matches t = 0 and repeats join smoothly.
    const float phase = t * static_cast<float>(waves_) * 2 * std::numbers::pi_v<float>;
    const float k = 0.01f;
    Vec2 d;
    if (vertical_) d.y = std::sin(phase + (point.x + point.y) * k) * amplitude_;
    if (horizontal_) d.x = std::sin(phase + (point.x + point.y) * k) * amplitude_;
    return d;
}

}  // namespace engine
