/*
 * Turns game controller events into game keys, or into menu moves while a menu is open. handle()
 * sorts the events; button() and axis() then ask in_menu() which way to go. Keys are held under
 * two sources, one for buttons and one for the stick, and the connected pads share both, along
 * with one stick direction per axis.
 */
#include "platform/input/gamepad.hpp"

#include <cstdlib>

#include "platform/input/key_bindings.hpp"

namespace engine::input {

Gamepad::Gamepad(Input& in, KeySources& keys, Hooks hooks) : in_(in), keys_(keys), hooks_(std::move(hooks)) {}

Gamepad::~Gamepad() {
    for (Pad& p : pads_)
        if (p.device) SDL_GameControllerClose(p.device);
}

void Gamepad::connect(SDL_JoystickID id, SDL_GameController* device) {
    // An id already listed is ignored, so a pad announced twice is kept once.
    for (const Pad& p : pads_)
        if (p.id == id) return;
    pads_.push_back({id, device});
}

void Gamepad::disconnect(SDL_JoystickID id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (it->id != id) continue;
        if (it->device) SDL_GameControllerClose(it->device);
        pads_.erase(it);
        // Without this, keys held at the moment of unplugging would stay down, since their release
        // events can no longer come. It lets go of the keys of the other pads too.
        release();
        if (hooks_.unplugged) hooks_.unplugged();
        return;
    }
}

void Gamepad::release() {
    keys_.release(Source::PadButtons, in_);
    keys_.release(Source::PadStick, in_);
    stick_x_ = stick_y_ = 0;
}

bool Gamepad::in_menu() {
    const bool menu = hooks_.menu_mode && hooks_.menu_mode();
    // Keys held into a menu would stay held under it.
    if (menu && !was_menu_) release();
    // Remembering the last answer makes the release happen once on entering the menu, not on each
    // event inside it.
    was_menu_ = menu;
    return menu;
}

bool Gamepad::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);  // `which` is the device index here
            if (c) connect(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), c);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            disconnect(e.cdevice.which);  // and the instance id here
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            button(SDL_GameControllerButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(e.caxis.axis, e.caxis.value);
            return true;
        default:
            return false;
    }
}

void Gamepad::button(SDL_GameControllerButton b, bool down) {
    if (down && hooks_.used) hooks_.used();
    // A captured press goes no further, so it neither sets a key nor moves the menu.
    if (down && hooks_.capture && hooks_.capture(b)) return;
    const std::optional<Key> key = bound_pad_key(b);
    // A button bound to Escape skips the menu actions and reaches the game as a key even in a
    // menu.
    if (in_menu() && key != Key::Escape) {
        // Key releases can be dropped here, because entering the menu has already let go of the
        // held keys.
        if (!down) return;
        switch (b) {
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: if (hooks_.menu_move) hooks_.menu_move(-1, 0); break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: if (hooks_.menu_move) hooks_.menu_move(1, 0); break;
            case SDL_CONTROLLER_BUTTON_DPAD_UP: if (hooks_.menu_move) hooks_.menu_move(0, -1); break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: if (hooks_.menu_move) hooks_.menu_move(0, 1); break;
            case SDL_CONTROLLER_BUTTON_A: if (hooks_.menu_press) hooks_.menu_press(); break;
            case SDL_CONTROLLER_BUTTON_B: if (hooks_.menu_back) hooks_.menu_back(); break;
            default: break;
        }
        return;
    }
    if (key) keys_.set(Source::PadButtons, *key, down, in_);
}

void Gamepad::axis(Uint8 which, Sint16 value) {
    if (which != SDL_CONTROLLER_AXIS_LEFTX && which != SDL_CONTROLLER_AXIS_LEFTY) return;
    int& dir = which == SDL_CONTROLLER_AXIS_LEFTX ? stick_x_ : stick_y_;
    int now = dir;
    // Separate thresholds keep a stick resting near the edge from flickering: a value that meets
    // none of the three tests leaves the direction as it was.
    if (value >= kStickOn) now = 1;
    else if (value <= -kStickOn) now = -1;
    else if (std::abs(int(value)) < kStickOff) now = 0;
    // Motion events come in streams; only a change of direction goes on, so one push makes one
    // menu move.
    if (now == dir) return;
    dir = now;
    if (now != 0 && hooks_.used) hooks_.used();
    if (in_menu()) {
        if (now != 0 && hooks_.menu_move)
            which == SDL_CONTROLLER_AXIS_LEFTX ? hooks_.menu_move(now, 0) : hooks_.menu_move(0, now);
        return;
    }
    // The vertical axis serves menus only; in play the stick sets just Left and Right.
    if (which != SDL_CONTROLLER_AXIS_LEFTX) return;
    // Both keys are set on each change, so a swing from left straight to right lets go of Left in
    // the same event, and centring frees both.
    keys_.set(Source::PadStick, Key::Left, now < 0, in_);
    keys_.set(Source::PadStick, Key::Right, now > 0, in_);
}

}  // namespace engine::input
