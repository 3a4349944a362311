#include "bosses/eyeballs.hpp"

#include <cmath>

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void eyeballs::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

// The goals are whole world x positions: 4..7 on the right, -8..-5 on the
// left (-4 only for a draw of exactly -4), both at height 1.5.
void eyeballs::on_start() {
    player = rules::find_player(world());
    start(moviment_left());
    aPosition1 = {float(engine::Random::floor_to_int(random().range(4, 7.45f))), 1.5f};
    aPositionleft = {float(engine::Random::floor_to_int(random().range(-7.45f, -4))), 1.5f};
    create_time = 5;
    create = true;
    destroyed = false;
    destroyed2 = false;
}

void eyeballs::on_update() {
    if (hp > 150) {
        speed = 4;
    } else if (hp > 60) {
        create_time = 4;
        speed = 6;
    }
    if (hp > 0 && hp <= 60) {
        create_time = 3;
        speed = 8;
    }

    const engine::Vec2* goal = randomright ? &aPosition1 : randomleft ? &aPositionleft : nullptr;
    if (goal) {
        const engine::Vec3 here = self().position();
        const engine::Vec3 next =
            engine::move_towards(engine::Vec3{here.x, here.y, 0}, engine::Vec3{goal->x, goal->y, 0}, speed * dt());
        self().set_position({next.x, next.y, 0});
    }

    if (create) {
        rules::spawn_at_muzzle(world(), eye_son, origin);
        create = false;
        start(eye_sun_timer());
    }

    // The dip, along its own y axis.
    const float d = float(speedy) * dt();
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({-d * std::sin(r), d * std::cos(r), 0});
}

// The two swing legs hand over to each other, so one of them always waits.
engine::Sequence eyeballs::moviment_left() {
    start(moviment_y());
    co_await wait(4);
    randomright = false;
    randomleft = true;
    start(moviment_right());
}

engine::Sequence eyeballs::moviment_right() {
    start(moviment_y());
    co_await wait(4);
    randomright = true;
    randomleft = false;
    start(moviment_left());
}

engine::Sequence eyeballs::moviment_y() {
    speedy = -3;
    co_await wait(0.6f);
    speedy = 0;
}

// The wait is the interval of the phase it starts in.
engine::Sequence eyeballs::eye_sun_timer() {
    co_await wait(float(create_time));
    create = true;
}

engine::Sequence eyeballs::complete() {
    co_await wait(1.5f);
    rules::mission_complete();
    rules::open_next_level(world());
    destroyed = true;
}

void eyeballs::on_overlap_begin(engine::GameObject& other) {
    rules::take_shot(self(), other, hp, destroyed2, sfx_hit);
    if (other.tag == "Player") rules::hurt(player, false, &self());
    if (hp > 0 || destroyed2) return;
    destroyed2 = true;
    self().tag = "null";
    rules::set_flag(anim, "idle", false);
    speed = 0;
    speedy = 0;
    rules::set_flag(anim, "destroy", true);
    rules::play(sfx_death);
    remove_self(2.5f);
    if (!destroyed) {
        rules::unlock_zones(store(), 2, true);
        store().set_int("complete2", 2);
        start(complete());
    }
}

}  // namespace game
