/*
 * Lowers the bolt by speedy each frame and passes overlaps to the shared projectile hit rule,
 * using the hero looked up on creation and again at the start.
 */
#include "enemies/bullet_vertical.hpp"

#include "enemies/enemy_rules.hpp"
#include "enemies/projectile_motion.hpp"

namespace game {

void bullet_vertical::on_create() { player = enemy_rules::find_player(world()); }

void bullet_vertical::on_start() {
    speedy = -3;
    player = enemy_rules::find_player(world());
    remove_self(2);
}

void bullet_vertical::on_update() { projectile_motion::move_along(self(), 0, float(speedy) * dt()); }

void bullet_vertical::on_overlap_begin(engine::GameObject& other) { projectile_motion::hit(other, player); }

}  // namespace game
