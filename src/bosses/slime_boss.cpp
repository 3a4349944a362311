#include "bosses/slime_boss.hpp"

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void slime_boss::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

// The volley's first step clears the gate inside start(); setting it again
// right after lets the first frame start a second cycle beside the first.
void slime_boss::on_start() {
    player = rules::find_player(world());
    start(shot_interval());
    shot_free = true;
    destroyed = false;
}

void slime_boss::on_update() {
    if (!shot_free) return;
    if (hp > 110)
        start(shot_interval());
    else if (hp > 50)
        start(shot_interval2());
    else if (hp > 0)
        start(shot_interval3());
    else
        shot_free = false;
}

engine::Sequence slime_boss::shot_interval() { return volley(2, 4); }
engine::Sequence slime_boss::shot_interval2() { return volley(3, 3); }
engine::Sequence slime_boss::shot_interval3() { return volley(4, 2); }

// 0.8 s between the balls, 0.2 s after the last; the phase was chosen when it began.
engine::Sequence slime_boss::volley(int shots, float rest) {
    shot_free = false;
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "shot", true);
    co_await wait(0.1f);
    for (int i = 1; i <= shots; ++i) {
        rules::spawn_at_muzzle(world(), ball_shot, origin);
        co_await wait(i < shots ? 0.8f : 0.2f);
    }
    rules::set_flag(anim, "shot", false);
    rules::set_flag(anim, "idle", true);
    co_await wait(rest);
    shot_free = true;
}

// Seven red and seven white, ending white; a hit's flash meanwhile sets its own.
engine::Sequence slime_boss::destroy() {
    for (int i = 0; i < 14; ++i) {
        if (i > 0) co_await wait(rules::kFlashTime);
        rules::tint(self(), i % 2 == 0);
    }
}

engine::Sequence slime_boss::complete() {
    co_await wait(3);
    rules::mission_complete();
}

void slime_boss::on_overlap_begin(engine::GameObject& other) {
    rules::take_shot(self(), other, hp, destroyed, sfx_hit);
    if (other.tag == "Player") rules::hurt(player, false, &self());
    if (hp > 0 || destroyed) return;
    destroyed = true;
    self().tag = "null";
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "shot", false);
    rules::set_flag(anim, "destroy", true);
    rules::play(sfx_death);
    remove_self(4);
    rules::unlock_zones(store(), 4, true);
    store().set_int("complete4", 4);
    start(destroy());
    start(complete());
}

}  // namespace game
