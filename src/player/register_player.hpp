#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
/// @brief The hero's behaviours, by name, with their authored fields.
void register_player_types(engine::TypeRegistry& reg);
}  // namespace game
