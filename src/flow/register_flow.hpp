/*
 * Declares the flow registration; a forward declaration of TypeRegistry suffices here.
 */
#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
void register_flow_types(engine::TypeRegistry& reg);
}
