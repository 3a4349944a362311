#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
/// @brief The sound behaviours that scene data may name.
void register_sound_types(engine::TypeRegistry& reg);
}
