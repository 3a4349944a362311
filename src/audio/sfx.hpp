#pragma once
// The one player of one-shot effects: a new clip cuts the one still playing.
#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/behaviour.hpp"

namespace game {

class sfx : public engine::Behaviour {
public:
    static inline engine::Ref<sfx> inst;

    engine::Ref<engine::audio::AudioSource> sounds;  // the one source all effects play on

    void on_create() override;
    /// @brief Sets the clip of `sounds` and plays it from the start.
    void playaudio(const std::string& clip);
};

/// @brief Plays `clip` through the live `sfx` instance; nothing if there is none.
inline void play_sfx(const std::string& clip) {
    if (sfx* s = sfx::inst.get()) s->playaudio(clip);
}

}  // namespace game
