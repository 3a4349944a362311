/*
 * Plays the optional sound, then schedules the object's own removal.
 */
#include "enemies/timed_effect.hpp"

#include "audio/sfx.hpp"

namespace game {

void timed_effect::on_start() {
    if (!sound.empty()) play_sfx(sound);
    remove_self(life);
}

}  // namespace game
