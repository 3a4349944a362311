/*
 * Builds scene names and level keys from zone and level numbers, so both share one spelling.
 */
#include "flow/scene_plan.hpp"

namespace game::scene_plan {

std::string zone_id(int zone) { return "zone0" + std::to_string(zone); }

std::string level_name(const std::string& zone, int level) { return zone + "_level" + std::to_string(level); }

// The push order fixes the indices: zone02_level1 follows 3 menus, 6 zone screens and 6 levels, so
// it lands at 15, as level_index(2, 1) gives.
const std::vector<std::string>& scene_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"main_menu", "zone_select", "shop"};
        for (int z = 1; z <= kZones; ++z) n.push_back(zone_id(z));
        for (int z = 1; z <= kZones; ++z)
            for (int l = 1; l <= kLevelsPerZone; ++l) n.push_back(level_name(zone_id(z), l));
        return n;
    }();
    return names;
}

}  // namespace game::scene_plan
