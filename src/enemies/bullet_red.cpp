/*
 * Picks a flight direction once, from the hero's side at the start, then flies straight and leaves
 * hits to the shared projectile rule.
 */
#include "enemies/bullet_red.hpp"

#include "enemies/enemy_rules.hpp"
#include "enemies/projectile_motion.hpp"

namespace game {

void bullet_red::on_create() { player = enemy_rules::find_player(world()); }

void bullet_red::on_start() {
    player = enemy_rules::find_player(world());
    if (const engine::GameObject* p = player.get()) {
        const float px = p->position().x, own_x = self().position().x;
        if (px > own_x) speed = 14;
        else if (px < own_x) speed = -14;
    }
    // Comes after the choice above because it takes the chosen speed; without a hero, speed keeps
    // its earlier value.
    projectile_motion::face_flight(self(), speed);
    remove_self(5);
}

void bullet_red::on_update() { projectile_motion::move_along(self(), float(speed) * dt(), 0); }

void bullet_red::on_overlap_begin(engine::GameObject& other) { projectile_motion::hit(other, player); }

}  // namespace game
