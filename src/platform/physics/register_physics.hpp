#pragma once
// Registers the physics components ("Body", "BoxCollider") with their authored fields.
namespace engine {

class TypeRegistry;

void register_physics_types(TypeRegistry& reg);

}  // namespace engine
