/*
 * Fills the level-select screen with one button per authored record and opens the level behind a
 * clicked one. on_create() finds the controller that carries the picked zone, and on_start()
 * builds the list, which needs that zone for its keys. Zone, "_level" and level number form both
 * the stored key that unlocks a button and the name of the scene it loads, so the two must keep
 * the same form.
 */
#include "flow/level_manager.hpp"

#include "flow/actual_scene.hpp"
#include "flow/level_btn.hpp"
#include "flow/level_change.hpp"
#include "flow/scene_plan.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace game {

namespace {
// The caption: the first text label on the button object or below it.
engine::ui::Text* first_text(engine::GameObject& o) {
    if (auto* t = o.get<engine::ui::Text>()) return t;
    // Depth first: a label deep under the first child wins over one directly on the second.
    for (engine::Obj c : o.children())
        if (engine::GameObject* child = c.get())
            if (engine::ui::Text* t = first_text(*child)) return t;
    return nullptr;
}
}  // namespace

void level_manager::on_create() {
    // The level interface and the game flag holder of a level left by menu() end here.
    remove(world().find_any("ui_gerenciador"));
    remove(world().find_any("game_manager"));
    zone_detect = find("level_change");
}

void level_manager::on_start() {
    list_add();
    music = find("music");
}

// Read from the controller at each call; an empty result means the controller is gone or no zone
// was picked.
std::string level_manager::picked_zone() const {
    engine::GameObject* o = zone_detect.get();
    level_change* controller = o ? o->get<level_change>() : nullptr;
    return controller ? controller->zone : std::string();
}

void level_manager::list_add() {
    const engine::Template* t = btn.get();
    if (!t) return;
    const std::string zone = picked_zone();
    for (std::size_t i = 0; i < level_list.size(); ++i) {
        // A reference, so the unlocking below changes the manager's own list and not a copy.
        level& record = level_list[i];
        engine::GameObject* b = spawn(*t, t->root.position).get();
        if (!b) continue;
        auto* info = b->get<level_btn>();
        if (info) {
            if (auto* caption = info->level_txt_btn.get()) caption->set_text(record.level_txt);
            info->realLevel = record.levelReal;
        }
        // Zone "zone01" and number "2" ask for "zone01_level2"; without a zone the key is
        // "_level2". A stored 1 only ever opens a button: any other value leaves the authored
        // state, so a level authored as enabled stays open.
        if (store().get_int(zone + "_level" + record.levelReal) == 1) {
            record.unlocked = 1;
            record.enable = true;
            record.txt_active = true;
        }
        if (info) info->unlocked_btn = record.unlocked;
        auto* button = b->get<engine::ui::Button>();
        if (button) {
            button->interactable = record.enable;
            // The handler keeps the index, not the record's address, which would dangle if the
            // list were reallocated; open_level() checks the range again.
            button->on_click(self_handle(), [this, i] { open_level(i); });
        }
        if (engine::ui::Text* caption = first_text(*b)) caption->visible = record.txt_active;
        if (engine::GameObject* container = local_btn.get()) {
            b->set_parent(container);
            // The template's position is set again as a local one, because the spawn used it
            // before the button had this parent.
            b->set_local_position(t->root.position);
        }
    }
}

void level_manager::open_level(std::size_t record) const {
    if (!zone_detect || record >= level_list.size()) return;
    world().load_scene(picked_zone() + "_level" + level_list[record].levelReal);
}

void level_manager::previous_scene() {
    actual_scene* tracker = actual_scene::inst.get();
    if (!tracker) return;
    world().load_scene(tracker->scene - 1);
    if (tracker->scene == scene_plan::kZoneSelect) remove(music);
}

void level_manager::next_scene() {
    if (actual_scene* tracker = actual_scene::inst.get()) world().load_scene(tracker->scene + 1);
}

void level_manager::menu_zones() {
    // The controller makes itself persistent in the zone-select scene too, so unless removed here
    // it would carry the old zone along.
    remove(zone_detect);
    world().load_scene(scene_plan::kZoneSelect);
}

void level_manager::shop() { world().load_scene(scene_plan::kShop); }

}  // namespace game
