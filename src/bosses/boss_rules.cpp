/*
 * Writes zone and level progress to the store and opens the mission-complete panel, the leaf steps
 * that the bosses' death code calls.
 */
#include "bosses/boss_rules.hpp"

#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"

namespace game::boss_rules {

void unlock_zones(engine::ProgressStore& store, int at_most, bool then_next) {
    const int zones = store.get_int("zones_unlocked");
    // With at_most 3, a stored 0 to 3 becomes 4, and 4 becomes 5 only with then_next. From 5 up
    // nothing is written, so a replay never lowers the progress.
    if (zones <= at_most)
        store.set_int("zones_unlocked", at_most + 1);
    else if (then_next && zones == at_most + 1)
        store.set_int("zones_unlocked", at_most + 2);
}

std::string level_key(int scene, const std::string& zone) {
    int number = scene;
    for (int z = 1; z <= scene_plan::kZones; ++z)
        if (zone == scene_plan::zone_id(z)) {
            number = scene - scene_plan::zone_offset(z);
            break;
        }
    return zone + "_level" + std::to_string(number);
}

void open_next_level(engine::World& w) {
    if (actual_scene* tracker = actual_scene::inst.get())
        w.store().set_int(level_key(tracker->scene, tracker->zone_detect), 1);
}

void mission_complete() {
    if (ui_management* ui = ui_management::inst.get()) ui->mission_complete();
}

}  // namespace game::boss_rules
