#include "engine/particle_system.h"

#include "engine/asset_catalog.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& plistName) {
    ParticleSystem* system = autoreleased(new ParticleSystem(plistName));
    system->resetSystem();
    return system;
}

ParticleSystem::ParticleSystem(const std::string& plistName) : plist_(plistName) {
    const auto duration = Engine::current().assets().requireParticle(plistName);
    if (!duration) {
        // A system that cannot be loaded emits nothing; callers waiting on its duration get 0.
        log("particle file not found: %s", plistName.c_str());
        duration_ = 0;
    } else if (*duration < 0) {
        duration_ = -1;
    } else {
        duration_ = static_cast<float>(*duration);
    }
}

void ParticleSystem::resetSystem() {
    elapsed_ = 0;
    emitting_ = duration_ != 0;
    // Removal with cleanup drops the per-frame update; a restarted system needs it again.
    scheduleUpdate();
}

void ParticleSystem::stopSystem() { emitting_ = false; }

bool ParticleSystem::isActive() const { return emitting_; }

void ParticleSystem::update(float dt) {
    if (!emitting_) return;
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ >= duration_) emitting_ = false;
}

void ParticleSystem::describe(NodeFields& out) const {
    out.set("plist", plist_);
    out.set("active", emitting_);
}

}  // namespace engine
