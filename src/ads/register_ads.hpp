#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
/// @brief The three ad drivers, the reward message and the menu button holder,
/// with the ad operations that buttons may call.
void register_ad_types(engine::TypeRegistry& reg);
}
