#pragma once
// The game's world, assembled the same way by the desktop entry (run.cpp) and
// the web page (web_main.cpp): the registered types, the player's settings,
// the progress store with the damage assist, physics and the scene list; then,
// right before the first scene, the granted upgrades and the player experience
// (pause and sword keys, assists, level timer, layout, settings screens).
// What differs per entry stays with it: the window, the loop, the sound device.
#include <functional>
#include <memory>

#include "platform/store/progress_store.hpp"
#include "platform/world.hpp"
#include "setup/options.hpp"

namespace game {

struct GameWorld {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SceneSource> scenes;  // attached to `world`
    int start = -1;  ///< the first scene's index; -1 when `--scene` names none of the list
};

/// @brief Wraps the opened store (the web page copies every write to IndexedDB).
using StoreWrap = std::function<std::unique_ptr<engine::ProgressStore>(std::unique_ptr<engine::ProgressStore>)>;

/// @brief Registers the types, loads the player's settings, opens the store
/// (`--store`, else the default path; `wrap` applies to a file store only) and
/// builds the world with its physics and scenes.
GameWorld assemble_world(const Options& options, const StoreWrap& wrap = {});

/// @brief The scene `--scene` names (by name or index; empty: the first), or -1.
int resolve_scene(const engine::World& world, const std::string& scene);

/// @brief What goes into the world before its first scene (granted upgrades,
/// the persistent "ux" object), then that scene's load.
void start_world(engine::World& world, const Options& options, int start);

}  // namespace game
