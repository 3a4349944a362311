/*
 * Copies the tracked scene index on each update and, by it, either keeps its object persistent or
 * removes itself.
 */
#include "audio/music.hpp"

#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"

namespace game {

void music::on_update() {
    actual_scene* tracker = actual_scene::inst.get();
    if (!tracker) return;
    actual_level = tracker->scene;
    if (actual_level > scene_plan::kLastMenu)
        remove_self();
    else
        self().make_persistent();
}

}  // namespace game
