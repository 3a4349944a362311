/*
 * Checks the tracked scene index every frame: up to 3 its object is kept across scene loads, above
 * that it is removed.
 */
#include "flow/zone_manager.hpp"

#include "flow/actual_scene.hpp"

namespace game {

void zone_manager::on_start() { lvl_manager = find("level_manager"); }

void zone_manager::on_update() {
    actual_scene* tracker = actual_scene::inst.get();
    if (!tracker) return;
    if (tracker->scene <= 3)
        self().make_persistent();
    else
        remove_self();
}

}  // namespace game
