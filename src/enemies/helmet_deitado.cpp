/*
 * Turns a stationary shooter towards the hero and fires bursts while he is inside its range box.
 * Update starts the burst sequence and clears unlocked_shot; the sequence sets it again after its
 * rest, so bursts started by update do not overlap. Contacts hurt the hero, overlaps with shots
 * lower hp, and destroy makes the death steps run once.
 */
#include "enemies/helmet_deitado.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void helmet_deitado::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void helmet_deitado::on_start() {
    player = rules::find_player(world());
    unlocked_shot = true;
    destroy = false;
}

void helmet_deitado::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    if (!(own.x < pp.x + 11 && own.x > pp.x - 11 && hp > 0 && pp.y > own.y - 4 && pp.y < own.y + 3)) return;
    // At equal x the else branch applies, giving the same facing as a hero on the left.
    if (own.x < pp.x) rules::set_scale(self(), -1.15f, 1.15f);
    else rules::set_scale(self(), 1.15f, 1.15f);
    if (unlocked_shot) {
        start(shot_interval());
        unlocked_shot = false;
    }
}

void helmet_deitado::shot() {
    start(shot_interval());
    unlocked_shot = false;
}

void helmet_deitado::fire() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), bullet, origin);
}

// Six shots 0.14 s apart, then a rest of 1.3 s: 2 s in all.
engine::Sequence helmet_deitado::shot_interval() {
    for (int i = 0; i < 5; ++i) {
        fire();
        co_await wait(0.14f);
    }
    // The sixth shot stands outside the loop because the long rest follows it instead of 0.14 s.
    // hp is not tested between shots, only before a burst.
    fire();
    co_await wait(1.3f);
    unlocked_shot = true;
}

void helmet_deitado::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, true, &self());
}

void helmet_deitado::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0 && !destroy) {
        destroy = true;
        self().tag = "null";
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
        rules::spawn_at(world(), explosion, self().position());
        remove_self(0.5f);
    }
}

void helmet_deitado::on_overlap_stay(engine::GameObject& other) {
    // Asks for removal whatever hp is left, bypassing the death steps above.
    if (other.tag == "sbullet") remove_self();
}

}  // namespace game
