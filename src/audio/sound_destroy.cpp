/*
 * Counts game time down each frame, then calls remove_self at zero.
 */
#include "audio/sound_destroy.hpp"

namespace game {

void sound_destroy::on_update() {
    time -= dt();
    if (time <= 0) remove_self();
}

}  // namespace game
