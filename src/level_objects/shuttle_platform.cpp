#include "level_objects/shuttle_platform.hpp"

#include <cmath>

namespace game {

// Set on creation: the first physics step, which may already report the hero
// standing on it, runs before on_start, and a reset there would forget that touch.
void shuttle_platform::on_create() {
    player_move = false;
    hero_parts.clear();
}

void shuttle_platform::on_start() {
    player = find("player");
    speed = 2;
    invert = 1;
}

engine::Vec3 shuttle_platform::step_along_axis(float step) const {
    const float r = self().rotation() * 3.14159265f / 180.f;
    if (axis_ == Axis::Side) return {step * std::cos(r), step * std::sin(r), 0};  // its own x axis
    return {-step * std::sin(r), step * std::cos(r), 0};                          // its own y axis
}

void shuttle_platform::on_update() {
    engine::GameObject* hero = player.get();
    // Only the hero's distance to the right freezes it; far to the left it still runs.
    if (hero && hero->position().x >= self().position().x + 15) return;

    const engine::Vec3 d = step_along_axis(float(speed) * dt());
    self().translate(d);
    if (player_move && hero) hero->translate(d);
    if (invert == 1) start(left());
}

engine::Sequence shuttle_platform::left() {
    invert = 0;
    co_await wait(3);
    speed = -speed;
    invert = 1;
}

void shuttle_platform::on_contact_begin(engine::GameObject& other) {
    if (hero_parts.begin(other)) player_move = true;
}

void shuttle_platform::on_contact_end(engine::GameObject& other) {
    if (hero_parts.end(other)) player_move = false;
}

}  // namespace game
