#pragma once
// Custom levels: Tiled maps (.tmj) a player keeps in $XDG_DATA_HOME/skyrunner/levels
// (~/.local/share/skyrunner/levels without it). They play like any level, and a
// finished one records its best time ("best_time.custom.<file name>"), but they
// open nothing: while one is played, the progress store keeps no level, zone,
// boss or coin keys (custom_level_store.hpp).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/progress_store.hpp"
#include "platform/world.hpp"

namespace game::custom_levels {

/// @brief The folder the custom levels are read from.
std::string folder();
/// @brief The .tmj files in it, by file name.
std::vector<std::string> list();
/// @brief Makes the map at `path` a custom level of `world`: its scene index, or -1
/// if there is no such file. Load it with `world.load_scene(index)`.
int open(engine::World& world, const std::string& path);
/// @brief The custom level's name (its file name without .tmj) if `scene` is one, else "".
std::string name_of(const engine::World& world, int scene);
/// @brief Whether a custom level is being played in the current world.
bool playing();
/// @brief Keys that open levels, zones or the shop: a custom level writes none of them.
bool is_progress_key(std::string_view key);

/// @brief `inner` wrapped so that a custom level being played writes no progress key.
std::unique_ptr<engine::ProgressStore> without_progress(std::unique_ptr<engine::ProgressStore> inner);

}  // namespace game::custom_levels
