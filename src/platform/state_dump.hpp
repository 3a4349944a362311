#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
/// @brief Every live object: name, tag, active, position, scale and each
/// component's type and authored fields.
nlohmann::json dump_state(const World& world);
}  // namespace engine
