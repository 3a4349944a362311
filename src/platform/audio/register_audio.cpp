/*
 * Binds four field names of the audio source to its members; its running state, such as the voice
 * and played ticks, is not registered.
 */
#include "platform/audio/register_audio.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/registry.hpp"

namespace engine {

void register_audio_types(TypeRegistry& reg) {
    using audio::AudioSource;
    reg.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("play_on_start", &AudioSource::play_on_start);
}

}  // namespace engine
