#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// A colour with float channels in 0..1, as particle colours are given.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

// A particle emitter described by a plist file. Only what the game can observe is modelled: the
// emission runs for the plist's duration (from the asset catalog's "particles" section; -1 runs
// until stopped) and counts as active from its start until then. Nothing is emitted headless;
// the desktop player draws the look. The emission clock advances with the scene's frames, so it
// stands still while the scene is paused or pushed over.
class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };

    // Starts emitting at once, as a freshly loaded emitter does.
    static ParticleSystem* create(const std::string& plistName);

    // Starts the emission again from its beginning.
    void resetSystem();
    // Ends the emission at once.
    void stopSystem();
    // Emitting: from the start until the duration has passed, or until stopped.
    bool isActive() const;
    // The plist's duration in seconds; -1 means until stopped.
    float getDuration() const { return duration_; }
    const std::string& getPlistName() const { return plist_; }
    // Seconds emitted since the last start.
    double getElapsed() const { return elapsed_; }

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setStartColor(Color4F c) { startColor_ = c; }
    void setEndColor(Color4F c) { endColor_ = c; }
    Color4F getStartColor() const { return startColor_; }
    Color4F getEndColor() const { return endColor_; }

    void update(float dt) override;
    const char* typeName() const override { return "ParticleSystem"; }
    void describe(NodeFields& out) const override;

protected:
    explicit ParticleSystem(const std::string& plistName);

private:
    std::string plist_;
    float duration_ = 0;
    double elapsed_ = 0;  // summed in double, as timers are, so 60 frames make a full second
    bool emitting_ = false;
    PositionType positionType_ = PositionType::Free;
    Color4F startColor_, endColor_;
};

}  // namespace engine
