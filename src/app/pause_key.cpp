/*
 * Polls Escape on each update and leaves the pause rules to toggle_level_pause().
 */
#include "app/pause_key.hpp"

#include "app/level_pause.hpp"

namespace game {

void pause_key::on_update() {
    if (input().pressed(engine::Key::Escape)) toggle_level_pause(world());
}

}  // namespace game
