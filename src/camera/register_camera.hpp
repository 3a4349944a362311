#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
/// @brief The camera followers and the backdrop layers, by name, with their
/// authored fields.
void register_camera_types(engine::TypeRegistry& reg);
}  // namespace game
