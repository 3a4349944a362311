/*
 * Counts coins by loading each level into a throwaway world with a memory store, which keeps the
 * count apart from the player's progress file, and sums the counts to find how many upgrades they
 * buy. A level that fails to load adds zero.
 */
#include "setup/affordable_upgrades.hpp"

#include "setup/game_setup.hpp"
#include "flow/scene_plan.hpp"
#include "flow/upgrade_prices.hpp"
#include "level_objects/coin.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"

namespace game::affordable {

int coins_in_level(int index) {
    register_all_types();
    engine::World world(engine::make_memory_store(), 1);
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    auto source = std::make_unique<engine::SceneFiles>(GAME_ASSET_DIR);
    if (!source->load_list().empty()) return 0;
    source->attach(world);
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || std::size_t(index) >= world.scene_names().size()) return 0;
    world.load_scene(index);
    world.tick();  // the objects a scene spawns on its first tick count too
    if (!world.load_error().empty()) return 0;
    int n = 0;
    world.for_each<coin>([&](coin&) { ++n; });
    return n;
}

int coins_before(int index) {
    int total = 0;
    // Stops short of index itself, so at kFirstLevel or below the total is 0.
    for (int i = scene_plan::kFirstLevel; i < index; ++i) total += coins_in_level(i);
    return total;
}

int upgrades_before(int index) { return upgrades::affordable(coins_before(index)); }

}  // namespace game::affordable
