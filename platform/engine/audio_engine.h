#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// Where sound really plays (the desktop player); the headless platform has none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(unsigned id, const std::string& file, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// Background music on one channel and sound effects with ids. Effect ids are unique and start
// at 1 (0 means none). An effect ends after its length from the catalog unless it loops;
// stopping an unknown or finished id is harmless; stopping all effects ends looping ones too.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return !music_.empty(); }
    const std::string& currentMusic() const { return music_; }
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned id);
    void stopAllEffects();
    bool isEffectPlaying(unsigned id) const;
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    void setOutput(AudioOutput* output) { output_ = output; }

private:
    struct Playing {
        std::string file;
        bool loop;
        double endsAt;  // simulated time; ignored when looping
    };
    void forgetFinished() const;

    std::string music_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextId_ = 1;
    mutable std::map<unsigned, Playing> playing_;
    AudioOutput* output_ = nullptr;
};

}  // namespace engine
