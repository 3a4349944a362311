/*
 * Checks each frame whether the hero is in range and starts a volley from the muzzle on that side.
 * shot_free is shared by both volleys, so one side's pause also holds back the other. Hit points
 * are taken in the overlap hook, which also runs the death steps.
 */
#include "enemies/orange_shoter.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void orange_shoter::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void orange_shoter::on_start() {
    player = rules::find_player(world());
    shot_free = true;
}

void orange_shoter::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // For a cannon at x 0 the hero must be between -11 and 12, and less than 4 units above or
    // below. hp is tested only here, before a volley starts; the sequences themselves do not look
    // at it.
    if (!(own.x < pp.x + 11 && pp.x < own.x + 12 && pp.y > own.y - 4 && pp.y < own.y + 4 && hp > 0)) return;
    if (pp.x + 0.7f < own.x && shot_free) {
        start(shot_interval());
    } else if (pp.x - 0.7f > own.x && shot_free) {
        start(shot_interval2());
    } else if (pp.x == own.x) {
        // Only a volley's last step reopens the gate: with none running, the
        // cannon never fires again.
        shot_free = false;
    }
}

void orange_shoter::fire(engine::Obj muzzle) {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), red_bullet, muzzle);
}

// A full cycle lasts 0.2 + 0.2 + 1.4 = 1.8 s on this side, against 1.4 s for shot_interval2.
engine::Sequence orange_shoter::shot_interval() {
    shot_free = false;
    fire(origin);
    co_await wait(0.2f);
    fire(origin);
    co_await wait(0.2f);
    fire(origin);
    co_await wait(1.4f);
    shot_free = true;
}

engine::Sequence orange_shoter::shot_interval2() {
    shot_free = false;
    fire(origin2);
    co_await wait(0.2f);
    fire(origin2);
    co_await wait(0.2f);
    fire(origin2);
    co_await wait(1);
    shot_free = true;
}

void orange_shoter::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
}

void orange_shoter::on_overlap_begin(engine::GameObject& other) {
    // Other tags cost 0. With an "atk" of 4 the starting 10 hp goes 6, 2, -2, so the third shot
    // kills.
    hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0) {
        self().tag = "null";
        rules::set_flag(anim, "idle", false);
        rules::set_scale(self(), 2, 2);
        rules::set_flag(anim, "destroy", true);
        remove_self(0.6f);
    }
}

}  // namespace game
