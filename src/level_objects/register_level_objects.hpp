#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
/// @brief Platforms, hazards, pickups, crates and clean-up behaviours, by name,
/// with their authored fields.
void register_level_object_types(engine::TypeRegistry& reg);
}  // namespace game
