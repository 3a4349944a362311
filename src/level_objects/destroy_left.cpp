#include "level_objects/destroy_left.hpp"

namespace game {

void destroy_left::on_start() { wall = find_tag("destroyl"); }

// Asked again every frame until it is gone; the earliest request wins.
void destroy_left::on_update() {
    engine::GameObject* marker = wall.get();
    if (!marker) return;
    const engine::Vec3 p = self().position(), m = marker->position();
    if (p.x < m.x && p.y < m.y) remove_self(0.01f);
}

void destroy_left::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "enemies" || other.tag == "floor" || other.tag == "static_enemies") remove_self();
}

}  // namespace game
