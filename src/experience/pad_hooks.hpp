#pragma once
// How the game answers the pad: in menus the d-pad and A move and press the
// focus, a pad gone mid-level pauses through the level interface, any pad input
// hides the touch controls and shows the focus, and a binding being chosen
// takes the next button (and the next key, for a keyboard binding).
#include "platform/input/gamepad.hpp"

namespace engine {
class World;
namespace ui {
class FocusNav;
}
}  // namespace engine

namespace game {

engine::input::Gamepad::Hooks pad_hooks(engine::World& world, engine::ui::FocusNav& focus);

/// @brief A key press while the settings wait for a key to bind: binds it
/// (Escape cancels) and returns true, so the key does nothing else. False when
/// no keyboard binding is waiting.
bool offer_key_to_capture(SDL_Keycode key, bool repeat);

}  // namespace game
