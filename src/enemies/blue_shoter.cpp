/*
 * Watches for the hero inside a window around the turret and answers with a volley run as a timed
 * sequence. The update hook starts the sequence and clears unlocked_shot; the sequence sets it
 * again after its closing rest, which lets the next volley begin. Overlaps lower hp, and hp at 0
 * or less keeps new volleys from starting in the update hook.
 */
#include "enemies/blue_shoter.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void blue_shoter::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void blue_shoter::on_start() {
    player = rules::find_player(world());
    unlocked_shot = true;
}

void blue_shoter::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // The window is lopsided: for a turret at x 10, y 10 the hero must stand between x 3 and 14
    // and between y 9 and 15, bounds excluded.
    if (own.x < pp.x + 7 && pp.y > own.y - 5 && own.x > pp.x - 4 && pp.y < own.y + 1 && hp > 0 && unlocked_shot) {
        start(shot_interval());
        unlocked_shot = false;
    }
}

void blue_shoter::shot() {
    start(shot_interval());
    unlocked_shot = false;
}

void blue_shoter::fire() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), blue_beam, origin);
}

// Twelve beams, 0.2 s apart, then a rest of 1 s: 3.2 s in all.
engine::Sequence blue_shoter::shot_interval() {
    for (int i = 0; i < 11; ++i) {
        fire();
        co_await wait(0.2f);
    }
    fire();
    co_await wait(1);
    unlocked_shot = true;
}

void blue_shoter::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (other.tag == "Player") rules::hurt(player, false, &self());
    if (hp <= 0) {
        self().tag = "null";
        rules::set_flag(anim, "idle", false);
        rules::set_scale(self(), 1.6f, 1.6f);
        rules::set_flag(anim, "destroy", true);
        rules::spawn_at(world(), explosion, self().position());
        remove_self(0.6f);
    }
}

}  // namespace game
