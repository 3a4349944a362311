#include <cstdio>

#include "platform/scene_files/scene_files.hpp"
#include "setup/game_setup.hpp"

namespace game {

// The scene list and every scene come from assets/scenes (docs/scene-format.md);
// development scenes such as "sandbox" load by name outside the list.
std::unique_ptr<engine::SceneSource> make_game_scenes(engine::World& world) {
    auto scenes = std::make_unique<engine::SceneFiles>();
    std::string error = scenes->load_list();
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
#ifndef __EMSCRIPTEN__
    // In a web page the later zones come after the start: platform/web/later_zones.cpp checks then.
    std::string missing = scenes->missing_scene_files();
    if (!missing.empty()) std::fprintf(stderr, "game: %s\n", missing.c_str());
#endif
    scenes->attach(world);
    // A level that cannot be built leads back to the main menu, not to an empty screen.
    world.set_fallback_scene(0);
    return scenes;
}

}  // namespace game
