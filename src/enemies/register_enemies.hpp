#pragma once
// Registers the enemies, their projectiles and the one-shot effect with their
// authored fields.
namespace engine {
class TypeRegistry;
}

namespace game {

void register_enemy_types(engine::TypeRegistry& reg);

}  // namespace game
