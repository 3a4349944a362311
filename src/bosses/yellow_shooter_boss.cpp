/*
 * Two firing cycles run side by side, one for the blue beams and one for the purple. on_update
 * starts a cycle when its flag is up and hp is above 0; the cycle lowers the flag, fires, and
 * raises it again after its waits, so neither overlaps itself. Hits arrive in on_overlap_begin,
 * which also carries out the death.
 */
#include "bosses/yellow_shooter_boss.hpp"

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void yellow_shooter_boss::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void yellow_shooter_boss::on_start() {
    player = rules::find_player(world());
    unlocked_shot = true;
    unlocked_shot2 = true;
    destroyed = false;
    move = "plaining";
}

// It keeps turning while it dies, until its object goes.
void yellow_shooter_boss::on_update() {
    self().set_local_rotation(self().local_rotation() + kTurnRate * dt());
    if (unlocked_shot && hp > 0) start(plaining_shoting());
    if (unlocked_shot2 && hp > 0) start(purple_shot());
}

// Each beam leaves along the way the muzzle points at that moment: a turning spray.
engine::Sequence yellow_shooter_boss::plaining_shoting() {
    unlocked_shot = false;
    co_await wait(0.1f);
    rules::spawn_at_muzzle(world(), blue_beam, origin, true);
    rules::play(sfx_shot);
    co_await wait(0.2f);
    if (move == "plaining") unlocked_shot = true;
}

// The interval follows hp at the moment of the shot.
engine::Sequence yellow_shooter_boss::purple_shot() {
    unlocked_shot2 = false;
    rules::spawn_at_muzzle(world(), purple_beam, origin, true);
    float rest = 0;
    // An hp of exactly 100 rests 2 s, one of exactly 50 a random 1.5 to 2.5 s.
    if (hp > 100)
        rest = 3;
    else if (hp > 50)
        rest = 2;
    else if (hp > 0)
        rest = random().range(1.5f, 2.5f);
    else {
        // With no hp left no rest is due, and the hp test in on_update keeps a new cycle from
        // starting.
        unlocked_shot2 = true;
        co_return;
    }
    co_await wait(rest);
    unlocked_shot2 = true;
}

engine::Sequence yellow_shooter_boss::complete() {
    co_await wait(2);
    rules::mission_complete();
}

void yellow_shooter_boss::on_overlap_begin(engine::GameObject& other) {
    rules::take_shot(self(), other, hp, destroyed, sfx_hit);
    if (other.tag == "Player") rules::hurt(player, false, &self());
    // Hits that land on the dying boss end here, so the death steps run once.
    if (hp > 0 || destroyed) return;
    destroyed = true;
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "destroy", true);
    self().set_local_scale({2, 2, 0});
    rules::spawn_at(world(), explosion, self().position());
    remove_self(3);
    remove(shield);
    if (!last) return;
    rules::unlock_zones(store(), 6, false);
    store().set_int("complete6", 6);
    // The wait for the panel, 2 s, ends before the object's removal at 3 s.
    start(complete());
}

}  // namespace game
