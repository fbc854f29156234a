/*
 * Play and stop calls go on to the speakers even while muted, so looping music is still running
 * when the sound returns. Volume calls are stored first and forwarded only while unmuted, which
 * lets setMuted bring back the latest values, including those set during the mute.
 */
#include "desktop/mutable_audio.h"

namespace desktop {

void MutableAudio::setMuted(bool muted) {
    muted_ = muted;
    if (!speakers_) return;
    speakers_->setMusicVolume(muted_ ? 0 : music_);
    speakers_->setEffectsVolume(muted_ ? 0 : effects_);
}

void MutableAudio::playMusic(const std::string& file, bool loop) {
    if (speakers_) speakers_->playMusic(file, loop);
}

void MutableAudio::stopMusic() {
    if (speakers_) speakers_->stopMusic();
}

void MutableAudio::setMusicVolume(float volume) {
    music_ = volume;
    if (speakers_ && !muted_) speakers_->setMusicVolume(volume);
}

void MutableAudio::playEffect(unsigned id, const std::string& file, bool loop) {
    if (speakers_) speakers_->playEffect(id, file, loop);
}

void MutableAudio::stopEffect(unsigned id) {
    if (speakers_) speakers_->stopEffect(id);
}

void MutableAudio::setEffectsVolume(float volume) {
    effects_ = volume;
    if (speakers_ && !muted_) speakers_->setEffectsVolume(volume);
}

}  // namespace desktop
