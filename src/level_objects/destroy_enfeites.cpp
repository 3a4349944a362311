/*
 * Compares its x with that of a marker looked up once on start; without a marker it stays.
 */
#include "level_objects/destroy_enfeites.hpp"

namespace game {

void destroy_enfeites::on_start() { wall = find_tag("destroyl"); }

void destroy_enfeites::on_update() {
    engine::GameObject* marker = wall.get();
    if (!marker) return;
    if (self().position().x < marker->position().x - 5) remove_self(0.01f);
}

}  // namespace game
