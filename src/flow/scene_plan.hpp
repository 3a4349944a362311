#pragma once
// The game's scene list: which index holds which screen, and how level scenes
// and level keys are named. Every piece of code that loads or tests a scene
// index goes through here.
#include <string>
#include <vector>

namespace game::scene_plan {

constexpr int kMainMenu = 0;
constexpr int kZoneSelect = 1;
constexpr int kShop = 2;
constexpr int kFirstLevelSelect = 3;  // "zone01" .. "zone06" at 3..8
constexpr int kLastMenu = 8;          // menu scenes are exactly 0..8
constexpr int kFirstLevel = 9;
constexpr int kLastLevel = 44;
constexpr int kZones = 6;
constexpr int kLevelsPerZone = 6;
constexpr int kSceneCount = 45;

/// @brief "zone01" .. "zone06" for zone 1..6.
std::string zone_id(int zone);
/// @brief Scene index of level `level` (1..6) of zone `zone` (1..6): 6 x Z + N + 2.
constexpr int level_index(int zone, int level) { return 6 * zone + level + 2; }
/// @brief Subtracted from a level scene's index, gives the number of the next level of its zone.
constexpr int zone_offset(int zone) { return 6 * zone + 1; }
/// @brief "zone03_level4": the scene name of a level, and the progress key that opens it.
std::string level_name(const std::string& zone_id, int level);
/// @brief Every scene name in index order.
const std::vector<std::string>& scene_names();

}  // namespace game::scene_plan
