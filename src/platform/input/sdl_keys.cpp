/*
 * Gives the fixed meaning of SDL key codes, before any player binding; bound_key falls back on it
 * for codes bound to no action.
 */
#include "platform/input/sdl_keys.hpp"

namespace engine {

std::optional<Key> key_from_sdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_a: return Key::A;
        case SDLK_w: return Key::W;
        case SDLK_f: return Key::F;
        case SDLK_SPACE: return Key::Space;
        // Both Enter keys share one game key, so the game cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_p: return Key::P;
        case SDLK_F3: return Key::F3;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        // Keys without a game meaning yield nothing, which lets callers pass the event on.
        default: return std::nullopt;
    }
}

}  // namespace engine
