#pragma once
// A level drawn in Tiled (docs/levels.md) turned into the scene the game plays:
// the terrain cells merged into colliders, each placed object a copy of the
// template its class names with its custom properties as field overrides, and
// the level frame every level has (camera, hero wiring, interface, story and
// message panels, kill plane) built around them from the map's properties.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_files/tiled_map.hpp"

namespace game {

/// @brief The scene of a level map: `scene` gets {"objects": [...]}, `places` one
/// place (for messages) per object. False with every problem in `errors`.
bool build_level_scene(const engine::TiledMap& map, const std::string& display,
                       const std::function<bool(std::string_view)>& template_exists, nlohmann::json& scene,
                       std::vector<std::string>& places, std::vector<std::string>& errors);

/// @brief The terrain of a grid of cells (row 0 the top row) as collider objects:
/// a strip per stretch of walkable surface over blocks of body, ledges merged
/// sideways, water into whole pools, walls upwards.
nlohmann::json level_terrain(const std::vector<std::string>& rows, int zone, double ox, double oy);

/// @brief Text for a panel: lines at most 40 characters, broken between words.
std::string panel_text(const std::string& text);

}  // namespace game
