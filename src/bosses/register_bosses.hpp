#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

/// @brief The six zone bosses, the eye boss's minion and the bosses' own projectiles.
void register_boss_types(engine::TypeRegistry& reg);

}  // namespace game
