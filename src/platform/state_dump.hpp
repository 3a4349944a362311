#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class World;
/// @brief Every live object: name, tag, active, position, scale and each
/// component's type and authored fields.
nlohmann::json dump_state(const World& world);
/// @brief Writes the dump to `path` as a new file renamed into place; "" or the problem.
std::string write_state_dump(const World& world, const std::string& path);
}  // namespace engine
