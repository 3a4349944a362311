/*
 * Moves the beam down by speedy each frame and hands whatever it overlaps to the shared projectile
 * hit rule; its removal is requested once, at the start.
 */
#include "enemies/blue_beam.hpp"

#include "enemies/enemy_rules.hpp"
#include "enemies/projectile_motion.hpp"

namespace game {

void blue_beam::on_create() { player = enemy_rules::find_player(world()); }

void blue_beam::on_start() {
    speedy = -7;
    player = enemy_rules::find_player(world());
    remove_self(2);
}

void blue_beam::on_update() { projectile_motion::move_along(self(), 0, float(speedy) * dt()); }

void blue_beam::on_overlap_begin(engine::GameObject& other) { projectile_motion::hit(other, player); }

}  // namespace game
