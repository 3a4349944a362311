#include "flow/register_flow.hpp"

#include "flow/actual_scene.hpp"
#include "flow/game_manager.hpp"
#include "platform/registry.hpp"

namespace game {

void register_flow_types(engine::TypeRegistry& reg) {
    reg.add<actual_scene>("actual_scene")
        .field("scene", &actual_scene::scene)
        .field("zone_detect", &actual_scene::zone_detect)
        .field("detect_lvl", &actual_scene::detect_lvl);
    reg.add<game_manager>("game_manager")
        .field("hp", &game_manager::hp)
        .field("pos", &game_manager::pos)
        .field("game_start", &game_manager::game_start);
}

}  // namespace game
