/*
 * Aims once in on_start, then moves the ball by hand each frame; an overlap goes to the shared
 * projectile rule.
 */
#include "bosses/ball_shot.hpp"

#include <algorithm>

#include "bosses/boss_rules.hpp"

namespace game {

void ball_shot::on_create() { player = boss_rules::find_player(world()); }

// The arc that reaches the hero's spot after `flight_time`: y(T) = y0 + vy T - g T^2 / 2.
void ball_shot::on_start() {
    player = boss_rules::find_player(world());
    remove_self(life);
    const engine::Vec3 here = self().position();
    const engine::GameObject* p = player.get();
    const engine::Vec2 aim = p ? p->position().xy() : here.xy();
    const float t = flight_time > 0 ? flight_time : 1.f;
    // At 1.2 s of flight, a hero 12 units away needs speed 10 but gets 7, so the ball lands short.
    velocity.x = std::clamp((aim.x - here.x) / t, -max_speed, max_speed);
    // A hero 3 units lower gives -2.5 + 7.2 = 4.7 upwards.
    velocity.y = (aim.y - here.y) / t + gravity * t / 2;
}

void ball_shot::on_update() {
    velocity.y -= gravity * dt();
    self().translate({velocity.x * dt(), velocity.y * dt(), 0});
}

void ball_shot::on_overlap_begin(engine::GameObject& other) {
    boss_rules::projectile_hit(self(), other, player);
}

}  // namespace game
