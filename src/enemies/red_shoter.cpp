/*
 * Walks and shoots while the hero is in range, with unlocked_shot spacing the shots. The overlap
 * hook only lowers hp; on_update notices hp <= 0 and runs the death, where sound keeps the
 * explosion to one.
 */
#include "enemies/red_shoter.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void red_shoter::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void red_shoter::on_start() {
    unlocked_shot = true;
    sound = true;
    player = rules::find_player(world());
}

void red_shoter::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // No lower bound on the hero's height.
    if (own.x < pp.x + 11 && own.x > pp.x - 12 && pp.y < own.y + 3 && hp > 0) {
        rules::turn_and_walk(self(), *p, 5, 3.5f, 4, speed, dt());
        if (unlocked_shot) {
            // The gate opens again 0.4 s later, at the end of the sequence, and the next frame in
            // range fires anew.
            start(shot_interval());
            unlocked_shot = false;
        }
    } else if (hp <= 0) {
        // Repeated every frame until the removal; only the explosion is guarded.
        self().tag = "null";
        speed = 0;
        rules::set_flag(anim, "idle", false);
        rules::set_scale(self(), 1, 1);
        rules::set_flag(anim, "destroy", true);
        if (sound) sfx_explosion();
        remove_self(0.6f);
    }
}

void red_shoter::sfx_explosion() {
    rules::spawn_at(world(), explosion, self().position());
    sound = false;
}

// Does not test the gate, so it can overlap a running shot; whichever sequence ends first then
// opens the gate.
void red_shoter::shot() {
    start(shot_interval());
    unlocked_shot = false;
}

engine::Sequence red_shoter::shot_interval() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), bullet_red_down, origin);
    co_await wait(0.4f);
    unlocked_shot = true;
}

void red_shoter::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
}

// Fixed losses: it does not read "atk".
void red_shoter::on_overlap_begin(engine::GameObject& other) {
    // From 4 hp, two plain shots kill (4, 2, 0), or a single charged one (4 to -1).
    if (other.tag == "bullet") hp -= 2;
    if (other.tag == "sbullet") hp -= 5;
    if (other.tag == "Player") rules::hurt(player, false, &self());
}

}  // namespace game
