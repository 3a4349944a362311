// The one list of every type that scene data may name.
#include "ads/register_ads.hpp"
#include "audio/register_audio_behaviours.hpp"
#include "audio/register_sound.hpp"
#include "bosses/register_bosses.hpp"
#include "camera/register_camera.hpp"
#include "enemies/register_enemies.hpp"
#include "experience/custom_levels_menu.hpp"
#include "flow/level_map.hpp"
#include "flow/register_flow.hpp"
#include "level_objects/demo_walker.hpp"
#include "level_objects/register_level_objects.hpp"
#include "platform/audio/register_audio.hpp"
#include "platform/physics/register_physics.hpp"
#include "platform/registry.hpp"
#include "platform/render/register_render.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/ui/register_ui.hpp"
#include "player/register_player.hpp"
#include "setup/game_setup.hpp"

namespace game {

// Fills the engine's registry with the types that scene data can name, the first time it is
// called; later calls return at once, so both assemble_world and coins_in_level can call it
// without checking. The flag is set before the work starts, so a nested call would return too. A
// few types are added here directly, the rest by one function per group. The strings are the names
// scene data uses, so changing one breaks the scenes that hold it. It also installs
// build_level_scene as the engine's level map builder.
void register_all_types() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = engine::registry();
    reg.add<demo_walker>("demo_walker")
        .field("speed", &demo_walker::speed)
        .field("turn_every", &demo_walker::turn_every)
        .used_by_no_scene();
    register_flow_types(reg);
    reg.add<custom_levels_entry>("custom_levels_entry");
    reg.add<custom_levels_menu>("custom_levels_menu").field("per_page", &custom_levels_menu::per_page);
    engine::set_level_map_builder(build_level_scene);  // levels drawn in Tiled
    engine::register_ui_types(reg);
    engine::register_audio_types(reg);
    engine::register_render_types(reg);
    engine::register_physics_types(reg);
    register_player_types(reg);
    register_enemy_types(reg);
    register_boss_types(reg);
    register_level_object_types(reg);
    register_camera_types(reg);
    register_sound_types(reg);
    register_audio_behaviour_types(reg);
    register_ad_types(reg);
}

}  // namespace game
