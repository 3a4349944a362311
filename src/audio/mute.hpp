#pragma once
// The mute switch: two buttons at the same place, "sound" (shown while sound is
// on, mutes) and "sound_off" (shown while muted, unmutes). Both invert the
// engine's global audio pause rather than set it.
#include "platform/behaviour.hpp"

namespace game {

class mute : public engine::Behaviour {
public:
    engine::Obj soundoff;  // "sound_off", found on start
    engine::Obj sound;     // "sound", found on start

    void on_start() override;
    void mute_game();
    void desmute();

private:
    void show_icons(bool sound_on);
};

}  // namespace game
