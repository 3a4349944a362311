// The level objects' development scene, loaded from its file: the hero rides the
// conveyor, the camera follows it and the backdrop sits behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "level_objects/platform.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"
#include "setup/game_setup.hpp"

namespace {

// Loads the real scene rather than building one, so a change to the scene file can fail this test.
// The order matters: types are registered and the scene list read before the world loads the scene
// by name.
TEST(ObjectsSandbox, TheCameraFollowsTheHeroRidingTheConveyorWithTheBackdropBehind) {
    // SDL's dummy drivers let the test run on a machine with no display or sound device. The final
    // 1 replaces any value already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game::register_all_types();
    engine::SceneFiles files;
    ASSERT_EQ(files.load_list(), "");
    engine::World world(engine::make_memory_store());
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    files.attach(world);
    world.load_scene("sandbox_objects");
    // Two seconds at 2 units per second carry the hero at most 4 units from x = 10. The bound of
    // 13 below leaves about half a second for the landing.
    world.run_ticks(120);
    ASSERT_EQ(world.load_error(), "");

    engine::GameObject* hero = world.find("player").get();
    engine::GameObject* cam = world.find_tag("MainCamera").get();
    engine::GameObject* belt = world.find("conveyor").get();
    ASSERT_TRUE(hero && cam && belt);
    EXPECT_TRUE(belt->get<game::platform>()->free) << "the hero landed on it";
    EXPECT_GT(hero->position().x, 13.f) << "carried right from x = 10";
    EXPECT_NEAR(cam->position().x, hero->position().x, 0.1f);

    const engine::View view = engine::main_view(world);
    engine::GameObject* sky = world.find("sky").get();
    ASSERT_NE(sky, nullptr);
    // The bounds are in world units, like the view, so equal sizes mean the backdrop exactly fills
    // the picture.
    const engine::Bounds b = sky->get<engine::SpriteRenderer>()->bounds();
    EXPECT_NEAR(b.size().x, view.width(), 1e-3f);
    EXPECT_NEAR(b.size().y, view.height, 1e-3f);
    EXPECT_NEAR(b.center().x, view.center.x, 1e-3f) << "it goes with the camera";

    // The hero rides without running: the scenery holds, the clouds drift.
    EXPECT_EQ(world.find("scenery").get()->get<engine::SpriteRenderer>()->texture_offset.x, 0.f);
    EXPECT_GT(world.find("clouds").get()->get<engine::SpriteRenderer>()->texture_offset.x, 0.f);
}

}  // namespace
