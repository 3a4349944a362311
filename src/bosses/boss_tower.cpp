/*
 * Runs the tower's fight. Each frame on_update may start a volley, which closes the shot_free gate
 * and opens it again at its end. Overlaps take hp through the shared shot rule, and the first one
 * to find none left runs the death steps, with destroy as the guard against a second run.
 */
#include "bosses/boss_tower.hpp"

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void boss_tower::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void boss_tower::on_start() {
    player = rules::find_player(world());
    shot_free = true;
    destroyed = false;
    destroy = false;
}

void boss_tower::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    if (self().position().x < p->position().x + 11 && hp > 0 && shot_free) start(shot_interval());
}

// Five shots once started, even if the hero walks away or the tower dies meanwhile.
engine::Sequence boss_tower::shot_interval() {
    shot_free = false;
    for (int shot = 1; shot <= 5; ++shot) {
        rules::play(sfx_shot);
        rules::spawn_at_muzzle(world(), purple_bullet, origin);
        // Four waits of 0.2 s and a last one of 1 s make up the 1.8 s.
        co_await wait(shot < 5 ? 0.2f : 1.f);
    }
    shot_free = true;
}

engine::Sequence boss_tower::complete() {
    co_await wait(1.7f);
    rules::mission_complete();
}

// A solid tower: the hero's touch is a contact, the shots' an overlap.
void boss_tower::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
}

void boss_tower::on_overlap_begin(engine::GameObject& other) {
    rules::take_shot(self(), other, hp, destroy, sfx_hit);
    // Tested after take_shot, so the killing shot itself runs the steps below.
    if (hp > 0 || destroy) return;
    destroy = true;
    self().tag = "null";
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "destroy", true);
    rules::spawn_at(world(), explosion, self().position());
    // Longer than the 1.7 s that complete() waits, so the panel opens while the tower still
    // exists.
    remove_self(3);
    if (!destroyed) {
        rules::unlock_zones(store(), 3, true);
        store().set_int("complete3", 3);
        start(complete());
        destroyed = true;
    }
}

}  // namespace game
