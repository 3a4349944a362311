/*
 * Builds a ready world from the options in two stages. assemble_world layers the progress store,
 * hands it to the world, adds physics and scenes and works out the start index; start_world then
 * writes the granted upgrades into that store, installs the player experience and loads the scene.
 * The caller keeps the GameWorld between the two.
 */
#include "setup/world_setup.hpp"

#include <charconv>
#include <cstdio>

#include "experience/damage_scale_store.hpp"
#include "experience/player_experience.hpp"
#include "flow/upgrade_prices.hpp"
#include "setup/affordable_upgrades.hpp"
#include "flow/custom_levels.hpp"
#include "platform/physics/physics2d.hpp"
#include "setup/game_setup.hpp"
#include "setup/upgrade_grant.hpp"

namespace game {

GameWorld assemble_world(const Options& options, const StoreWrap& wrap) {
    register_all_types();
    use_player_settings(options.headless);
    std::unique_ptr<engine::ProgressStore> store;
    if (options.memory_store) {
        store = engine::make_memory_store();
    } else {
        store = engine::open_sqlite_store(options.store.empty() ? engine::default_store_path() : options.store);
        if (wrap) store = wrap(std::move(store));
    }
    store = with_damage_scale(std::move(store));  // the damage assist (off: reads pass through)
    store = custom_levels::without_progress(std::move(store));  // a custom level opens nothing
    GameWorld game;
    game.world = std::make_unique<engine::World>(std::move(store), options.seed);
    game.world->set_physics(std::make_unique<engine::Physics2D>(*game.world));
    game.scenes = make_game_scenes(*game.world);
    // Needs the scene list, so it comes after make_game_scenes; --level takes precedence over
    // --scene.
    game.start = options.level.empty() ? resolve_scene(*game.world, options.scene)
                                       : custom_levels::open(*game.world, options.level);
    return game;
}

int resolve_scene(const engine::World& world, const std::string& scene) {
    if (scene.empty()) return 0;
    int index = -1;
    auto r = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // Text that is a number as a whole is an index and is never tried as a name: '9' needs at
    // least ten scenes, while '9a' is looked up by name.
    if (r.ec == std::errc() && r.ptr == scene.data() + scene.size())
        return index >= 0 && std::size_t(index) < world.scene_names().size() ? index : -1;
    return world.scene_index(scene);
}

namespace {
// Said on stderr, so that a proof's log shows what it was played with.
void grant_affordable_upgrades(engine::ProgressStore& store, int start) {
    const int coins = affordable::coins_before(start);
    const int n = upgrades::affordable(coins);
    std::fprintf(stderr, "upgrades: the %d cheapest, which the %d coins of the levels before this one buy\n", n,
                 coins);
    // With a count of 0, grant_upgrades would still write the base attack and damage over the
    // stored ones.
    if (n > 0) grant_upgrades(store, n);
}
}  // namespace

void start_world(engine::World& world, const Options& options, int start) {
    // One source of upgrades applies: --grant-upgrades beats --upgrades, and with neither the
    // store is left as it was. The grants come before the load, so the scene starts with them in
    // the store.
    if (options.grant_upgrades)
        grant_upgrades(world.store());
    else if (options.upgrades == Options::kAffordableUpgrades)
        grant_affordable_upgrades(world.store(), start);
    else if (options.upgrades > 0)
        grant_upgrades(world.store(), options.upgrades);
    install_player_experience(world);
    world.load_scene(start);
}

}  // namespace game
