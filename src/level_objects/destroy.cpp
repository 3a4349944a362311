#include "level_objects/destroy.hpp"

namespace game {

void destroy::on_start() { wall = find_tag("destroy"); }

// Asked again every frame until it is gone; the earliest request wins.
void destroy::on_update() {
    engine::GameObject* marker = wall.get();
    if (!marker) return;
    const engine::Vec3 p = self().position(), m = marker->position();
    if (p.x > m.x && p.y < m.y) remove_self(0.01f);
}

void destroy::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "enemies" || other.tag == "caixa" || other.tag == "static_enemies") remove_self();
}

}  // namespace game
