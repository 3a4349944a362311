#include "enemies/red_bullet.hpp"

#include "enemies/enemy_rules.hpp"
#include "enemies/projectile_motion.hpp"

namespace game {

// Found on creation too: a shot spawned on the hero overlaps it in the physics
// step that comes before its on-start hook.
void red_bullet::on_create() { player = enemy_rules::find_player(world()); }

void red_bullet::on_start() {
    remove_self(3.5f);
    player = enemy_rules::find_player(world());
    const engine::GameObject* p = player.get();
    speed = p && p->position().x > self().position().x ? 5 : -5;  // equal x: leftwards
}

void red_bullet::on_update() { projectile_motion::move_along(self(), float(speed) * dt(), speedy * dt()); }

// It flies on after a hit and can hurt again at a later overlap begin.
void red_bullet::on_overlap_begin(engine::GameObject& other) { projectile_motion::hit(other, player); }

}  // namespace game
