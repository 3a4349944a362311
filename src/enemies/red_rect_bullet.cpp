/*
 * Picks a side once in on_start and then flies straight, without following the hero. A hit does
 * not remove it; only the timer does.
 */
#include "enemies/red_rect_bullet.hpp"

#include "enemies/enemy_rules.hpp"
#include "enemies/projectile_motion.hpp"

namespace game {

void red_rect_bullet::on_create() { player = enemy_rules::find_player(world()); }

void red_rect_bullet::on_start() {
    remove_self(3.5f);
    player = enemy_rules::find_player(world());
    const engine::GameObject* p = player.get();
    speed = p && p->position().x > self().position().x ? 6 : -6;  // equal x: leftwards
    // Needs the speed chosen just above, since its sign decides the mirroring.
    projectile_motion::face_flight(self(), speed);
}

void red_rect_bullet::on_update() { projectile_motion::move_along(self(), float(speed) * dt(), 0); }

void red_rect_bullet::on_overlap_begin(engine::GameObject& other) { projectile_motion::hit(other, player); }

}  // namespace game
