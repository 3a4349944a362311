#pragma once
// A sound player on a scene object: one clip at a time.
//
// State is kept here, the same whichever backend makes the sound: `play` starts
// the clip from its beginning, `pause`/`unpause` hold and continue it, `stop`
// ends it. A clip that does not loop ends once its length has played, counted
// in ticks (unscaled: a frozen game still hears its jingle to the end, as the
// device would play it); a clip of unknown length plays until stopped. The global
// pause holds every source without changing its state. Hiding or removing the
// object stops its sound. A clip name with no file plays nothing (reported once).
#include <cstdint>
#include <string>

#include "platform/behaviour.hpp"

namespace engine::audio {

class AudioSource : public Behaviour {
public:
    std::string clip;  ///< a name from assets/sounds or assets/music (.wav or .ogg)
    bool loop = false;
    float volume = 1;  ///< 0..1
    bool play_on_start = false;

    /// @brief Takes a new clip; a different clip stops what is playing.
    void set_clip(std::string name);
    const std::string& clip_name() const { return clip; }

    void play();
    void pause();
    void unpause();
    void stop();
    /// @brief Playing (or held only by the global pause).
    bool is_playing() const { return state_ == State::Playing; }
    /// @brief Held by `pause()`.
    bool is_paused() const { return state_ == State::Paused; }
    /// @brief Seconds of the clip played so far.
    double time() const { return double(played_ticks_) / World::kTicksPerSecond; }
    /// @brief The volume the sound plays at: its own times its group's (music or effects).
    float applied_volume() const { return applied_volume_; }

    void on_start() override;
    void on_update() override;
    void on_active_changed(bool active) override;
    void on_removed() override;
    ~AudioSource() override;

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    std::int64_t played_ticks_ = 0;
    double length_ = -1;
    int voice_ = -1;
    float applied_volume_ = 1;
    bool music_ = false;  // the clip is music (the music volume applies)
};

}  // namespace engine::audio
