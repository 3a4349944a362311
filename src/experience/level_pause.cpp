/*
 * Decides from the level interface's present state whether a pause request may go through, then
 * hands it to uipause(). It keeps no state of its own.
 */
#include "experience/level_pause.hpp"

#include "flow/ui_management.hpp"
#include "platform/world.hpp"

namespace game {

namespace {
// In a level whose pause button still works (mission complete disables it).
ui_management* pausable() {
    ui_management* ui = ui_management::inst.get();
    if (!ui || !ui->pause.get() || ui->game_over || ui->gameover_pending()) return nullptr;
    engine::ui::Button* b = ui->pause_btn.get();
    return b && b->interactable ? ui : nullptr;
}
}  // namespace

bool level_running(engine::World& world) {
    ui_management* ui = pausable();
    return ui && !ui->pause_control && world.time_scale() > 0;
}

bool pause_level(engine::World& world) {
    if (!level_running(world)) return false;
    ui_management::inst.get()->uipause();
    return true;
}

bool toggle_level_pause(engine::World& world) {
    ui_management* ui = pausable();
    // Time stopped without pause_control means something else froze the level, so the key is
    // refused. With pause_control set, the same uipause() call ends the pause.
    if (!ui || (!ui->pause_control && world.time_scale() <= 0)) return false;
    ui->uipause();
    return true;
}

}  // namespace game
