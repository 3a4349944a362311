#pragma once
// The player experience around the game itself, put into a world: the
// settings file, the pause and sword keys, the assists, the level timer, the
// screen layout (safe area, touch layout, pad hiding), the settings screens and
// the overlays, as behaviours on one persistent object "ux".
//
// With the default settings (no file) it changes nothing of the game's rules:
// the assists are off, the layout is as authored, the bound keys are the classic ones.
#include <string>

namespace engine {
class World;
}

namespace game {

/// @brief Loads the settings for this run: the file named by $GAME_SETTINGS,
/// else (with a window) the default file; headless runs without $GAME_SETTINGS
/// keep the defaults and write nothing, so they replay the same everywhere.
void use_player_settings(bool headless);
/// @brief Adds the persistent object "ux" with its behaviours (call before the first scene loads).
void install_player_experience(engine::World& world);

}  // namespace game
