#pragma once

#include <map>
#include <string>

#include "desktop/asset_files.h"
#include "desktop/sdl_handles.h"
#include "engine/audio_engine.h"

namespace desktop {

// Plays the game's music and effects through SDL_mixer when their files lie in the asset folder;
// a sound without a file stays silent. The engine keeps the game's view of what plays (ids,
// lengths); this only makes it heard.
class MixerAudio : public engine::AudioOutput {
public:
    explicit MixerAudio(const AssetFiles& files);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False (logged) when no audio device could be opened; the player then stays silent.
    bool isOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(unsigned id, const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;

private:
    Mix_Chunk* chunk(const std::string& file);

    const AssetFiles& files_;
    bool open_ = false;
    MusicPtr music_;
    std::map<std::string, ChunkPtr> chunks_;  // null entries: no file, do not look again
    std::map<unsigned, int> channelOf_;       // effect id to the channel it was started on
    std::map<int, unsigned> idOn_;            // channel to the effect id last started there
};

}  // namespace desktop
