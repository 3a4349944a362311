/*
 * Tries the level pause first and presses the close control only when that toggle reports false.
 */
#include "experience/pause_key.hpp"

#include "experience/level_pause.hpp"
#include "experience/ux_shared.hpp"
#include "platform/ui/focus_nav.hpp"

namespace game {

void pause_key::on_update() {
    if (!input().pressed(engine::Key::Escape) || toggle_level_pause(world())) return;
    // Null while no UxRuntime is alive.
    if (engine::ui::FocusNav* focus = ux_shared().focus) focus->press_close();
}

}  // namespace game
