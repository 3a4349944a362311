#include "bosses/tank.hpp"

#include <cmath>

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void tank::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void tank::on_start() {
    player = rules::find_player(world());
    shot_free = true;
    destroyed = false;
    first_shot = true;
    start(first_shot_time());
}

// Driving speed by hp: 5 above 100, 6 above 50, 7 at 50 and below.
int tank::band() const { return hp > 100 ? 5 : hp > 50 ? 6 : 7; }

void tank::on_update() {
    engine::GameObject* p = player.get();
    if (p) {
        const float px = p->position().x, tx = self().position().x;
        // The heading changes only 20 units past the hero: in between it drives on.
        if (tx > px + 20 && hp > 0) {
            speed = -band();
            right = true;
            left = false;
            self().set_local_scale({-kScale, kScale, 0});
        } else if (tx < px - 20 && hp > 0) {
            speed = band();
            right = false;
            left = true;
            self().set_local_scale({kScale, kScale, 0});
        }

        // The muzzle turns with the scale, so it is read after the turn.
        const engine::GameObject* m = origin.get();
        const float ox = m ? m->position().x : tx;
        const bool in_front = (px < ox - 2 && right) || (px > ox + 2 && left);
        if (in_front && hp > 0 && shot_free) {
            if (hp > 110 && !first_shot)
                start(shot_interval());
            else if (hp > 30 && hp <= 110)
                start(shot_interval2());
            else if (hp <= 30)
                start(shot_interval3());
        }
    }

    // Along its own x axis: a mirrored scale does not turn the way it drives.
    const float d = float(speed) * dt();
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({d * std::cos(r), d * std::sin(r), 0});
}

engine::Sequence tank::first_shot_time() {
    co_await wait(2.4f);
    first_shot = false;
}

void tank::shot() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), purple_bullet, origin);
}

engine::Sequence tank::shot_interval() {
    shot_free = false;
    shot();
    co_await wait(2.8f);
    shot_free = true;
}

engine::Sequence tank::shot_interval2() {
    shot_free = false;
    shot();
    co_await wait(0.2f);
    shot();
    co_await wait(2.6f);
    shot_free = true;
}

engine::Sequence tank::shot_interval3() {
    shot_free = false;
    shot();
    co_await wait(0.2f);
    shot();
    co_await wait(2);
    shot_free = true;
}

engine::Sequence tank::complete() {
    co_await wait(1.9f);
    rules::mission_complete();
    rules::open_next_level(world());
}

void tank::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
    // Its armour gives way more to a charged shot than other bosses' do.
    rules::take_shot(self(), other, hp, destroyed, sfx_hit, 5.f);
    if (hp > 0 || destroyed) return;
    destroyed = true;
    rules::set_flag(anim, "move", false);
    rules::set_flag(anim, "destroy", true);
    rules::spawn_at(world(), explosion, self().position());
    remove_self(3);
    speed = 0;
    self().tag = "null";
    rules::unlock_zones(store(), 2, false);
    store().set_int("complete1", 1);
    start(complete());
}

}  // namespace game
