#pragma once
// Where the sound of the audio sources goes. A source holds a voice id from
// `play`; a voice whose channel has since been taken by another sound is stale
// and every call on it does nothing.
#include "platform/audio/clip_library.hpp"

namespace engine::audio {

class Backend {
public:
    virtual ~Backend() = default;
    /// @brief Starts a clip; returns a voice id, or -1 if nothing sounds.
    virtual int play(Clip& clip, bool loop, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_volume(int voice, float volume) = 0;
    /// @brief The global pause changed.
    virtual void pause_all(bool on) = 0;
};

/// @brief The backend in use (the silent one unless the device is open).
Backend& backend();

}  // namespace engine::audio
