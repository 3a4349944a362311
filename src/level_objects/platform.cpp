#include "level_objects/platform.hpp"

#include <cmath>

namespace game {

namespace {
// A step along the object's own x axis: it follows the rotation, not the mirroring.
void move_along_x(engine::GameObject& o, float dx) {
    const float r = o.rotation() * 3.14159265f / 180.f;
    o.translate({dx * std::cos(r), dx * std::sin(r), 0});
}
}  // namespace

// The flags start on creation: the first physics step, which may already report
// a wall or the hero touching, runs before on_start, and a reset there would
// forget that touch for good (its begin does not come again).
void platform::on_create() {
    speed_player = 2;
    free = false;
    free2 = true;
    hero_parts.clear();
}

void platform::on_start() { player = find("player"); }

// The hero is pushed in every moving frame, on the platform or not: once it
// has been carried, it keeps drifting with the belt until the belt stops.
void platform::on_update() {
    if (!free || !free2) return;
    move_along_x(self(), float(speed) * dt());
    if (engine::GameObject* hero = player.get()) move_along_x(*hero, speed_player * dt());
}

void platform::on_contact_begin(engine::GameObject& other) {
    if (hero_parts.begin(other)) {
        speed_player = 2;
        free = true;
    }
    if (other.tag == "wall") {
        free2 = false;
        speed = 0;
    }
}

void platform::on_contact_end(engine::GameObject& other) {
    if (hero_parts.end(other)) speed_player = 1.6f;
}

void platform::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "wall") {
        free2 = false;
        speed = 0;
    }
}

}  // namespace game
