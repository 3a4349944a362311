#include "level_objects/platform_up_down.hpp"

#include <cmath>

namespace game {

// Set on creation: the first physics step, which may already report the hero
// standing on it, runs before on_start, and a reset there would forget that touch.
void platform_up_down::on_create() {
    player_move = false;
    hero_parts.clear();
}

void platform_up_down::on_start() {
    player = find("player");
    speed = 2;
    invert = 1;
}

void platform_up_down::on_update() {
    engine::GameObject* hero = player.get();
    // Only the hero's distance to the right freezes it; far to the left it still runs.
    if (hero && hero->position().x >= self().position().x + 15) return;

    const float step = float(speed) * dt();
    const float r = self().rotation() * 3.14159265f / 180.f;
    const engine::Vec3 d{-step * std::sin(r), step * std::cos(r), 0};  // its own y axis
    self().translate(d);
    if (player_move && hero) hero->translate(d);
    if (invert == 1) start(left());
}

engine::Sequence platform_up_down::left() {
    invert = 0;
    co_await wait(3);
    speed = -speed;
    invert = 1;
}

void platform_up_down::on_contact_begin(engine::GameObject& other) {
    if (hero_parts.begin(other)) player_move = true;
}

void platform_up_down::on_contact_end(engine::GameObject& other) {
    if (hero_parts.end(other)) player_move = false;
}

}  // namespace game
