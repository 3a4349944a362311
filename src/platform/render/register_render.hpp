#pragma once
// The rendering components scene data may name: "SpriteRenderer", "Animator", "Camera".
namespace engine {
class TypeRegistry;
void register_render_types(TypeRegistry& reg);
}  // namespace engine
