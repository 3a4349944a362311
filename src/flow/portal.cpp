/*
 * Handles the hero reaching the exit: the interface shows its win panel first, then save_exit
 * records the opened level, the interstitial turn and the coins in one group, and the listeners
 * add their writes before that group closes. The two flags keep a repeated overlap from banking
 * the coins or showing the interstitial again.
 */
#include "flow/portal.hpp"

#include "flow/actual_scene.hpp"
#include "flow/ad_requests.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "platform/store/progress_store.hpp"

namespace game {

// Scene 15 is level 1 of zone02, whose offset is 13, so the result is 2: the number of the level
// to open.
int exit_level_number(int index, const std::string& zone) {
    for (int z = 1; z <= scene_plan::kZones; ++z)
        if (zone == scene_plan::zone_id(z)) return index - scene_plan::zone_offset(z);
    return index;
}

void portal::on_start() {
    coins = false;
    firstads = false;
}

void portal::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "Player") return;
    if (ui_management* ui = ui_management::inst.get()) ui->mission_complete();
    {
        engine::StoreGroup exit(store());
        save_exit();
    }
    store().backup();
}

void portal::save_exit() {
    ui_management* ui = ui_management::inst.get();

    // The zone picked on the zone-select screen, not the zone of this level: a
    // level reached across a zone boundary writes a key that opens nothing.
    if (actual_scene* tracker = actual_scene::inst.get()) {
        int number = exit_level_number(tracker->scene, tracker->zone_detect);
        store().set_int(tracker->zone_detect + "_level" + std::to_string(number), 1);
    }

    // An exit that finds 2 shows the interstitial and writes 1; one that finds another value
    // writes 2, so exits in successive levels alternate.
    if (!firstads && store().get_int("ads_portal") == 2) {
        ad_requests::show_interstitial();
        store().set_int("ads_portal", 1);
        firstads = true;
    } else {
        store().set_int("ads_portal", 2);
    }

    if (!coins && ui) {
        store().set_int("money", store().get_int("money") + ui->coins00);
        coins = true;
    }
    tell_listeners();
}

void portal::tell_listeners() {
    engine::World& w = world();
    for (engine::Obj h : w.objects())
        if (const engine::GameObject* o = w.get(h))
            for (const auto& c : o->components())
                if (auto* listener = dynamic_cast<level_exit_listener*>(c.get())) listener->on_level_exit();
}

}  // namespace game
