#pragma once

#include "engine/audio_engine.h"

namespace desktop {

// The player's mute key between the engine and the speakers: while muted, music and effects play
// at volume 0; unmuted, at the volumes the game last asked for. The game's own settings never change.
class MutableAudio : public engine::AudioOutput {
public:
    // `speakers` may be null (no sound device): then muting only changes what muted() says.
    explicit MutableAudio(engine::AudioOutput* speakers) : speakers_(speakers) {}

    void setMuted(bool muted);
    bool muted() const { return muted_; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(unsigned id, const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;

private:
    engine::AudioOutput* speakers_;
    bool muted_ = false;
    float music_ = 1, effects_ = 1;  // what the game asked for
};

}  // namespace desktop
