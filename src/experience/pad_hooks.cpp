/*
 * Connects gamepad events and key captures to the menus, the level pause and the bindings. The
 * hooks hold references to the world and the focus, so both must outlive them. Everything else
 * passes through ux_shared(), where one capture record serves pad and keyboard alike and its pad
 * flag says which of the two may answer.
 */
#include "experience/pad_hooks.hpp"

#include "experience/level_pause.hpp"
#include "experience/texts.hpp"
#include "experience/ux_runtime.hpp"
#include "experience/ux_shared.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/ui/focus_nav.hpp"
#include "platform/world.hpp"

namespace game {

engine::input::Gamepad::Hooks pad_hooks(engine::World& world, engine::ui::FocusNav& focus) {
    engine::input::Gamepad::Hooks h;
    h.menu_mode = [&world] { return menu_mode(world); };
    h.menu_move = [&focus](int dx, int dy) {
        ux_shared().focus_visible = true;
        focus.move(dx, dy);
    };
    h.menu_press = [&focus] { focus.press(); };
    h.menu_back = [&focus] { focus.press_close(); };
    h.unplugged = [&world] {
        if (!pause_level(world)) return;
        ux_shared().toast = tr("hud.pad_unplugged");
        ux_shared().toast_until = world.tick_count() + 180;
    };
    h.used = [] {
        ux_shared().pad_active = true;
        ux_shared().focus_visible = true;
    };
    h.capture = [](SDL_GameControllerButton b) {
        UxShared::Capture& c = ux_shared().capture;
        if (!c.active || !c.pad) return false;
        engine::input::bind_pad(c.action, b);
        // One button ends the wait, so the next press is ordinary input again.
        c.active = false;
        return true;
    };
    return h;
}

bool offer_key_to_capture(SDL_Keycode key, bool repeat) {
    UxShared::Capture& c = ux_shared().capture;
    if (!c.active || c.pad) return false;
    // Auto-repeats are swallowed while waiting, so a key still held from opening the capture does
    // not bind itself.
    if (repeat) return true;
    if (key != SDLK_ESCAPE) engine::input::bind_key(c.action, key);
    c.active = false;
    return true;
}

}  // namespace game
