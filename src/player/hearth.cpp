/*
 * Heals through the hpbar on the object named "player", then removes itself even when no bar is
 * found.
 */
#include "player/hearth.hpp"

#include "audio/sfx.hpp"
#include "player/hpbar.hpp"

namespace game {

void hearth::on_start() { player = find("player"); }

void hearth::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "Player") return;
    play_sfx(sfx_hearth);
    if (hpbar* bar = engine::Ref<hpbar>(player).get()) bar->lifebarup();
    remove_self();
}

}  // namespace game
