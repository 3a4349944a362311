/*
 * Builds the custom level screen once in on_create(): a title, a button per listed map or a hint
 * when there are none, and the way back. A map button opens its file as a scene and loads the
 * index it gets. on_update() only watches the import counter and reloads the scene to rebuild the
 * list.
 */
#include "experience/custom_levels_menu.hpp"

#include <filesystem>

#include "experience/ui_build.hpp"
#include "flow/custom_levels.hpp"
#include "flow/scene_plan.hpp"
#include "platform/web/level_import.hpp"

namespace game {

using engine::ui::Anchor;

void custom_levels_entry::on_create() {
    if (auto* b = self().get<engine::ui::Button>())
        b->on_click(self_handle(), [this] { world().load_scene("custom_levels"); });
}

void custom_levels_menu::on_create() {
    engine::World& w = world();
    engine::GameObject& title = ui_build::node(w, &self(), "custom_title", Anchor::Top, {0, 40}, {900, 80});
    ui_build::label(title, "Custom levels", 56, Anchor::Center, {16, 48, 26, 255});
    const std::vector<std::string> maps = custom_levels::list();
    if (maps.empty()) {
        engine::GameObject& none = ui_build::node(w, &self(), "custom_none", Anchor::Center, {0, -40}, {1100, 200});
        // The hint depends on the platform: the IMPORT button where the page can import, the
        // folder path elsewhere.
        const std::string where = engine::web::can_import_levels()
                                      ? std::string("and IMPORT its .tmj file.")
                                      : "and put its .tmj file in\n" + custom_levels::folder();
        ui_build::label(none, "No levels yet. Make one in Tiled (docs/levels.md)\n" + where, 28);
    }
    // With 9 maps and per_page at 6, rows 0 to 5 are made, at y offsets 150 to 560.
    for (std::size_t i = 0; i < maps.size() && int(i) < per_page; ++i) {
        const std::string path = maps[i];
        engine::GameObject& row = ui_build::node(w, &self(), "custom_level_" + std::to_string(i), Anchor::Top,
                                                 {0, 150 + 82 * float(i)}, {640, 72});
        // The path is captured by value because the click comes after this loop and its strings
        // are gone.
        ui_build::button(row, std::filesystem::path(path).stem().string(), 32)
            .on_click(self_handle(), [this, path] {
                const int index = custom_levels::open(world(), path);
                // A negative index means no scene to load, so the player stays on this screen.
                if (index >= 0) world().load_scene(index);
            });
    }
    engine::GameObject& back = ui_build::node(w, &self(), "custom_back", Anchor::Bottom, {0, -40}, {300, 90});
    ui_build::button(back, "BACK", 40).on_click(self_handle(), [this] { world().load_scene(scene_plan::kMainMenu); });
    // Must be taken on each build: starting from 0 after an earlier import, on_update() would
    // reload the scene again and again.
    imports_seen_ = engine::web::levels_imported();
    if (!engine::web::can_import_levels()) return;
    // On the web page the player picks map files instead of copying them.
    engine::GameObject& import = ui_build::node(w, &self(), "custom_import", Anchor::BottomRight, {-24, -40}, {300, 90});
    ui_build::button(import, "IMPORT", 40).on_click(self_handle(), [] { engine::web::pick_level_files(); });
}

// An import finished: the list is made again with the new maps.
void custom_levels_menu::on_update() {
    if (engine::web::levels_imported() != imports_seen_) world().load_scene("custom_levels");
}

}  // namespace game
