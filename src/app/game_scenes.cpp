/*
 * Builds a scene source with one scene, "placeholder", attaches it to the world and hands
 * ownership to the caller.
 */
#include "app/demo_walker.hpp"
#include "app/game_setup.hpp"
#include "platform/code_scenes.hpp"

namespace game {

std::unique_ptr<engine::SceneSource> make_game_scenes(engine::World& world) {
    auto scenes = std::make_unique<engine::CodeScenes>();
    scenes->add_scene("placeholder", [](engine::World& w) {
        for (int i = 0; i < 3; ++i) {
            // Gives walker0 to walker2 at x 0, 2 and 4, with speeds 1, 2 and 3.
            engine::GameObject& o = w.create("walker" + std::to_string(i));
            o.set_position({float(i) * 2, 0, 0});
            o.add<demo_walker>().speed = 1.f + float(i);
        }
    });
    scenes->attach(world);
    return scenes;
}

}  // namespace game
