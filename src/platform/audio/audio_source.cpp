/*
 * Keeps one source's play state and tick count, and passes each change to the backend in use.
 * Playing looks the clip up and takes a voice; the update hook then follows volume changes and
 * ends a clip that does not loop. Hiding, removal and destruction all end the voice.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/volume.hpp"

namespace engine::audio {

namespace {
float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

void AudioSource::set_clip(std::string name) {
    if (name == clip) return;
    stop();
    clip = std::move(name);
}

void AudioSource::play() {
    stop();
    Clip* c = find_clip(clip);
    if (!c) return;
    length_ = c->length;
    music_ = is_music(*c);
    applied_volume_ = clamp01(volume) * group_volume(music_);
    voice_ = backend().play(*c, loop, applied_volume_);
    // Playing even if the backend gave -1: a source without a voice still counts its time and ends
    // as usual.
    state_ = State::Playing;
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    backend().pause(voice_);
}

void AudioSource::unpause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    backend().resume(voice_);
}

void AudioSource::stop() {
    if (voice_ >= 0) backend().stop(voice_);
    voice_ = -1;
    state_ = State::Stopped;
    played_ticks_ = 0;
}

void AudioSource::on_start() {
    if (play_on_start && state_ == State::Stopped) play();
}

void AudioSource::on_update() {
    if (state_ != State::Playing) return;
    // Checked before the global pause, so a slider moved while paused still reaches the voice.
    if (float v = clamp01(volume) * group_volume(music_); v != applied_volume_) {
        applied_volume_ = v;
        backend().set_volume(voice_, v);
    }
    if (paused()) return;
    ++played_ticks_;
    if (!loop && length_ >= 0 && time() >= length_) stop();
}

void AudioSource::on_active_changed(bool active) {
    if (!active) stop();
}

void AudioSource::on_removed() { stop(); }

AudioSource::~AudioSource() {
    if (voice_ >= 0) backend().stop(voice_);
}

}  // namespace engine::audio
