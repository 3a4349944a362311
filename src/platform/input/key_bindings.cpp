/*
 * Translates physical keys and pad buttons into game keys through the player's settings, and edits
 * those settings when an action is rebound. Lookups go through a cached table of SDL codes,
 * refilled when the settings' revision differs from the cached one. Binding writes SDL's name for
 * the key or button into the settings and then calls settings::changed().
 */
#include "platform/input/key_bindings.hpp"

#include "platform/input/sdl_keys.hpp"

namespace engine::input {

namespace {
using settings::Action;
using settings::kActions;

// Indexed by the number of the Action, so the order here must follow that enum: action_of casts
// the index straight back.
constexpr Key kLogical[] = {Key::Left, Key::Right, Key::Up, Key::S, Key::D, Key::A, Key::Escape};
static_assert(std::size(kLogical) == kActions);

// The names resolved once per change of the settings, not on every key.
struct Resolved {
    std::uint64_t revision = 0;
    SDL_Keycode keys[kActions] = {};
    SDL_GameControllerButton pad[kActions] = {};
};

// The reference is to one shared table that a later call may refill. An edit that leaves the
// revision as it was is not seen here.
const Resolved& resolved() {
    static Resolved r;
    if (r.revision != settings::revision()) {
        const settings::Settings& s = settings::current();
        for (std::size_t a = 0; a < kActions; ++a) {
            r.keys[a] = SDL_GetKeyFromName(s.keys[a].c_str());
            r.pad[a] = SDL_GameControllerGetButtonFromString(s.pad[a].c_str());
        }
        r.revision = settings::revision();
    }
    return r;
}
}  // namespace

std::optional<Action> action_of(Key k) {
    for (std::size_t a = 0; a < kActions; ++a)
        if (kLogical[a] == k) return static_cast<Action>(a);
    return std::nullopt;
}

// Bindings are tried first, then the plain meaning of the key. With Space bound to the action
// behind Key::Up, Space gives Up, while the up arrow, if bound to nothing, gives no key at all.
std::optional<Key> bound_key(SDL_Keycode code) {
    const Resolved& r = resolved();
    // A stored name SDL does not know resolves to SDLK_UNKNOWN; without the second test, any
    // unrecognised key would trigger that action.
    for (std::size_t a = 0; a < kActions; ++a)
        if (r.keys[a] == code && code != SDLK_UNKNOWN) return kLogical[a];
    if (code == SDLK_AC_BACK) return Key::Escape;  // a phone's back button always pauses
    std::optional<Key> plain = key_from_sdl(code);
    if (plain && action_of(*plain)) return std::nullopt;  // that action is bound elsewhere
    return plain;
}

std::optional<Key> bound_pad_key(SDL_GameControllerButton button) {
    const Resolved& r = resolved();
    for (std::size_t a = 0; a < kActions; ++a)
        if (r.pad[a] == button && button != SDL_CONTROLLER_BUTTON_INVALID) return kLogical[a];
    if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) return Key::Left;
    if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return Key::Right;
    return std::nullopt;
}

void bind_key(Action a, SDL_Keycode code) {
    settings::Settings& s = settings::current();
    const std::string name = SDL_GetKeyName(code);
    if (name.empty()) return;
    const auto i = static_cast<std::size_t>(a);
    // The other action receives the old key of `a`, so this must run before `s.keys[i]` is
    // overwritten. If jump has X and dash has Z, binding jump to Z leaves dash on X.
    for (std::size_t o = 0; o < kActions; ++o)
        if (o != i && SDL_GetKeyFromName(s.keys[o].c_str()) == code) s.keys[o] = s.keys[i];
    s.keys[i] = name;
    settings::changed();
}

std::string pad_button_label(const std::string& sdl_name) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"}, {"back", "Back"}, {"guide", "Home"}, {"start", "Start"},
        {"leftstick", "Left stick"}, {"rightstick", "Right stick"}, {"leftshoulder", "LB"}, {"rightshoulder", "RB"},
        {"dpup", "D-pad up"}, {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"}, {"dpright", "D-pad right"},
        {"misc1", "Share"}, {"paddle1", "Paddle 1"}, {"paddle2", "Paddle 2"}, {"paddle3", "Paddle 3"},
        {"paddle4", "Paddle 4"}, {"touchpad", "Touchpad"},
    };
    for (const auto& [sdl, label] : kLabels)
        if (sdl_name == sdl) return label;
    return sdl_name;
}

void bind_pad(Action a, SDL_GameControllerButton button) {
    settings::Settings& s = settings::current();
    const char* name = SDL_GameControllerGetStringForButton(button);
    // SDL returns null for a button it has no name for, and a std::string must not be assigned
    // from null.
    if (!name) return;
    const auto i = static_cast<std::size_t>(a);
    for (std::size_t o = 0; o < kActions; ++o)
        if (o != i && SDL_GameControllerGetButtonFromString(s.pad[o].c_str()) == button) s.pad[o] = s.pad[i];
    s.pad[i] = name;
    settings::changed();
}

}  // namespace engine::input
