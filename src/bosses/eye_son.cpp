/*
 * Chases the hero's current position each frame and loses hp to shots by their tag. Once hp is
 * gone, an overlap starts the death animation and schedules the removal.
 */
#include "bosses/eye_son.hpp"

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void eye_son::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void eye_son::on_start() { player = rules::find_player(world()); }

void eye_son::on_update() {
    const engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 here = self().position();
    // Only x counts: with the hero at x 10 it chases from anywhere below 25, at any height.
    if (!(here.x < p->position().x + 15)) return;
    aPosition1 = p->position().xy();
    // Both ends have z 0, so the whole step of 2 units per second is spent in the plane.
    const engine::Vec3 next =
        engine::move_towards(engine::Vec3{here.x, here.y, 0}, engine::Vec3{aPosition1.x, aPosition1.y, 0}, 2 * dt());
    self().set_position({next.x, next.y, 0});
}

// Fixed losses, no flash. No guard: every hit while dying repeats the steps;
// the first removal scheduled stands.
void eye_son::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "bullet")
        hp -= 2;
    else if (other.tag == "sbullet")
        hp -= 6;
    if (other.tag == "Player") rules::hurt(player, false, &self());
    if (hp > 0) return;
    self().tag = "null";
    rules::set_flag(anim, "idle", false);
    self().set_local_scale({1, 1, 0});
    rules::set_flag(anim, "destroy", true);
    remove_self(0.4f);
}

}  // namespace game
