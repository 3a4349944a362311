#pragma once
// The keyboard keys the game knows, from SDL key codes.
#include <SDL.h>

#include <optional>

#include "platform/input/input.hpp"

namespace engine {

/// @brief The game key for an SDL key code (by the key's label), if the game uses it.
std::optional<Key> key_from_sdl(SDL_Keycode code);

}  // namespace engine
