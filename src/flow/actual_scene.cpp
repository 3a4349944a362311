/*
 * Keeps `scene` in step with the world through a callback run on scene loads. An instance that
 * fails the singleton claim returns before registering it.
 */
#include "flow/actual_scene.hpp"

#include "flow/singleton.hpp"

namespace game {

void actual_scene::on_create() {
    if (!claim_singleton(*this, inst)) return;
    world().on_scene_loaded(self_handle(), [this](int index) { scene_verify(index, 0); });
}

// Every launch starts with sound on.
void actual_scene::on_start() { store().set_string("mute", "false"); }

// Both arguments are ignored; the world is asked for the active index instead.
void actual_scene::scene_verify(int, int) { scene = world().active_scene(); }

void actual_scene::unlocked_zone() { store().set_int("zones_unlocked", 1); }

}  // namespace game
