#pragma once
// The game as the benchmarks drive it: every type registered, the scene files,
// Box2D physics and a memory store, exactly as a headless run sets them up, but
// with no process start in the way.
#include <memory>
#include <string>
#include <vector>

#include "platform/world.hpp"

namespace bench {

struct GameRig {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SceneSource> scenes;

    /// @brief Loads a scene (by name) and runs its first tick; false if it is
    /// unknown or refused.
    bool load(const std::string& scene);
};

/// @brief A fresh game world (no scene loaded yet).
GameRig make_rig();

/// @brief The scene the level benchmarks use: --scene=NAME (or GAME_BENCH_SCENE),
/// else the scene file that holds the most objects after one second of play.
const std::string& bench_scene();
void set_bench_scene(std::string name);

/// @brief Every scene file's name under assets/scenes (the list file left out).
std::vector<std::string> scene_files();

/// @brief Objects alive after loading `scene` and one second of play (0: refused).
std::size_t objects_after_one_second(const std::string& scene);

/// @brief The game binary next to this one.
std::string game_binary();

/// @brief Scripted input that keeps the hero busy: run right, jump and shoot on
/// a fixed rhythm (fed before each tick, keyed on the tick count).
void feed_busy_input(engine::World& world);

}  // namespace bench
