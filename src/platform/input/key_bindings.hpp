#pragma once
// Physical keys and pad buttons to the game's keys, as the settings bind them.
//
// The hero reads the game's keys (engine::Key): Left, Right, Up (jump), S (shot),
// D (dash), A (sword), Escape (pause). The player binds a physical key to each
// of these actions; the input layer turns the physical key into the game's key,
// so the behaviours never see which key the player chose. A key of the game
// that belongs to an action comes only through its binding (an unbound arrow no
// longer runs); the others (Enter, F-keys, ...) pass as they are.
#include <SDL.h>

#include <optional>

#include "platform/input/input.hpp"
#include "platform/settings/settings.hpp"

namespace engine::input {

/// @brief The action that feeds this game's key, if any.
std::optional<settings::Action> action_of(Key k);

/// @brief The game's key for a physical key under the current bindings.
std::optional<Key> bound_key(SDL_Keycode code);
/// @brief The game's key for a pad button under the current bindings (the d-pad
/// also runs left and right whatever else it is bound to).
std::optional<Key> bound_pad_key(SDL_GameControllerButton button);

/// @brief Binds `a` to `code` (SDL key) in the current settings; an action that
/// had that key takes the one `a` had, so no key does two things.
void bind_key(settings::Action a, SDL_Keycode code);
void bind_pad(settings::Action a, SDL_GameControllerButton button);
/// @brief A pad button as players know it ("A", "LB", "D-pad left", "Start")
/// for SDL's name of it ("a", "leftshoulder", "dpleft", "start"), as the
/// settings store it; an unknown name is shown as it is.
std::string pad_button_label(const std::string& sdl_name);

}  // namespace engine::input
