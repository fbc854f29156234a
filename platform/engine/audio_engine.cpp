/*
 * Keeps a model of what is sounding, in simulated time, and passes changes on to the trace and,
 * when one is set, to the output. Questions about what is playing are answered from this model and
 * not from the output, so the answers do not depend on having one.
 */
#include "engine/audio_engine.h"

#include "engine/asset_catalog.h"
#include "engine/engine.h"
#include "engine/trace.h"

namespace engine {

AudioEngine* AudioEngine::getInstance() { return &Engine::current().audio(); }

// An unlisted file is recorded as missing but still becomes the current music. Music has no end
// time here, so it counts as playing until stopped, even without loop.
void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    Engine& e = Engine::current();
    e.assets().requireSound(file);
    music_ = file;
    e.trace().emit("music", {{"file", file}, {"loop", loop}});
    if (output_) output_->playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic() {
    if (music_.empty()) return;
    music_.clear();
    Engine::current().trace().emit("music-stop");
    if (output_) output_->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    Engine::current().trace().emit("volume", {{"music", traceNumber(volume)}});
    if (output_) output_->setMusicVolume(volume);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    Engine::current().trace().emit("volume", {{"effects", traceNumber(volume)}});
    if (output_) output_->setEffectsVolume(volume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float, float, float) {
    Engine& e = Engine::current();
    // A sound of 1.5 seconds started at 10 ends at 11.5. An unlisted one gets length 0, so unless
    // it loops it counts as finished at the next check, though its id is a normal one.
    const double length = e.assets().requireSound(file).value_or(0);
    const unsigned id = nextId_++;
    playing_[id] = Playing{file, loop, e.now() + length};
    e.trace().emit("sound", {{"id", id}, {"file", file}, {"loop", loop}});
    if (output_) output_->playEffect(id, file, loop);
    return id;
}

// Finished effects are dropped when someone asks, not on each frame, so const queries change
// playing_.
void AudioEngine::forgetFinished() const {
    const double now = Engine::current().now();
    std::erase_if(playing_, [now](const auto& entry) { return !entry.second.loop && entry.second.endsAt <= now; });
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    forgetFinished();
    return playing_.count(id) != 0;
}

void AudioEngine::stopEffect(unsigned id) {
    // Runs first so that stopping an effect that has already ended traces nothing.
    forgetFinished();
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    playing_.erase(it);
    Engine::current().trace().emit("sound-stop", {{"id", id}});
    if (output_) output_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    forgetFinished();
    auto playing = std::move(playing_);
    // A moved-from map has unspecified contents, so it is cleared before the trace and the output
    // run.
    playing_.clear();
    for (const auto& [id, p] : playing) {
        Engine::current().trace().emit("sound-stop", {{"id", id}});
        if (output_) output_->stopEffect(id);
    }
}

}  // namespace engine
