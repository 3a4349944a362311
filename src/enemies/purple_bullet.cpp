/*
 * Chases a fixed point rather than the hero: on_start stores the aim once, and on_update moves
 * towards it and shifts it on each arrival, so the orb never comes to rest.
 */
#include "enemies/purple_bullet.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

void purple_bullet::on_create() { player = enemy_rules::find_player(world()); }

void purple_bullet::on_start() {
    player = enemy_rules::find_player(world());
    remove_self(4);
    // Without a hero it aims at its own spawn point and so heads down-left.
    const engine::GameObject* p = player.get();
    aPosition1 = (p ? p->position() : self().position()).xy();
}

void purple_bullet::on_update() {
    const engine::Vec3 here = self().position();
    const engine::Vec3 next = engine::move_towards(engine::Vec3{here.x, here.y, 0},
                                                   engine::Vec3{aPosition1.x, aPosition1.y, 0}, 8 * dt());
    self().set_position({next.x, next.y, 0});
    // The exact comparison relies on move_towards ending on the target itself. An aim of (3, 2)
    // becomes (2, 1), then (1, 0).
    if (next.x == aPosition1.x && next.y == aPosition1.y) aPosition1 = aPosition1 + engine::Vec2{-1, -1};
}

void purple_bullet::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "Player") {
        enemy_rules::hurt(player, false);
        remove_self();
    } else if (other.tag == "floor") {
        remove_self();
    }
}

}  // namespace game
