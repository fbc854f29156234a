/*
 * Plays one piece of music and up to 32 effects at once through SDL_mixer, with files looked up in
 * the asset folder. The constructor sets open_ only when the device is ready, and the playing,
 * stopping and volume calls do nothing without it. Effects are decoded once into chunks_, while
 * channelOf_ and idOn_ tie effect ids to mixer channels in both directions and must change
 * together.
 */
#include "desktop/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace desktop {

namespace {
constexpr int kChannels = 32;

int mixVolume(float volume) {
    // Clamping does not remove a NaN, and rounding one to an integer has no defined value, so it
    // becomes silence here.
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(const AssetFiles& files) : files_(files) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("no audio: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log("no audio device: %s", Mix_GetError());
        // The destructor returns early while open_ is false, so a failed start has to undo its own
        // steps here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Music and chunks must be freed while the mixer is still open; left to member destruction,
    // they would go after Mix_CloseAudio.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
    auto path = files_.find(file);
    if (!path) return;
    music_.reset(Mix_LoadMUS(path->string().c_str()));
    // The name's extension picks the decoder first; a file whose content is of another kind
    // (a WAV saved as .mp3) is then tried by what it holds.
    if (!music_) {
        // MUS_NONE makes the mixer detect the type, and SDL_TRUE hands it the stream to close,
        // even when loading fails.
        if (SDL_RWops* rw = SDL_RWFromFile(path->string().c_str(), "rb"))
            music_.reset(Mix_LoadMUSType_RW(rw, MUS_NONE, SDL_TRUE));
    }
    if (!music_) {
        engine::log("cannot load music %s: %s", path->string().c_str(), Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void MixerAudio::stopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    ChunkPtr loaded;
    if (auto path = files_.find(file)) {
        loaded.reset(Mix_LoadWAV(path->string().c_str()));
        if (!loaded) engine::log("cannot load sound %s: %s", path->string().c_str(), Mix_GetError());
    }
    Mix_Chunk* raw = loaded.get();
    // A failed load is stored as null too, so a broken file is logged once, not at each play.
    chunks_[file] = std::move(loaded);
    return raw;
}

void MixerAudio::playEffect(unsigned id, const std::string& file, bool loop) {
    if (!open_) return;
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    // The last argument counts extra repeats, so 0 plays once; Mix_PlayMusic counts plays, hence
    // its 1.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the effect is dropped, as a phone would
    // An effect that ends by itself leaves its entries behind. If effect 5 ended on channel 2 and
    // effect 9 now gets that channel, id 5 is forgotten, so a later stopEffect(5) cannot cut off
    // 9.
    if (auto old = idOn_.find(channel); old != idOn_.end()) channelOf_.erase(old->second);
    idOn_[channel] = id;
    channelOf_[id] = channel;
}

void MixerAudio::stopEffect(unsigned id) {
    if (!open_) return;
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    // The channel may have been reused since; only stop it while it still plays this effect.
    if (idOn_[it->second] == id) {
        Mix_HaltChannel(it->second);
        idOn_.erase(it->second);
    }
    channelOf_.erase(it);
}

void MixerAudio::setEffectsVolume(float volume) {
    if (open_) Mix_Volume(-1, mixVolume(volume));
}

}  // namespace desktop
