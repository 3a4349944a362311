#pragma once
// Assembles the game: every registered type, the scene list and its source.
#include <memory>

#include "platform/world.hpp"

namespace game {

/// @brief Registers every engine component and game behaviour by name (once).
void register_all_types();

/// @brief The scenes the game runs (owned by the caller, attached to the world).
std::unique_ptr<engine::SceneSource> make_game_scenes(engine::World& world);

}  // namespace game
