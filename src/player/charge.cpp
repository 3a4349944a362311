/*
 * Moves the effect to the hero's x and y on every update, skipped while either handle is empty.
 */
#include "player/charge.hpp"

namespace game {

void charge::on_start() { player = find("player"); }

void charge::on_update() {
    engine::GameObject* effect = charge_shot.get();
    engine::GameObject* hero = player.get();
    if (!effect || !hero) return;
    const engine::Vec3 p = hero->position();
    effect->set_local_position({p.x, p.y, 0});
}

}  // namespace game
