// The enemy templates and the enemy sandbox as the game loads them from the
// asset files: every enemy is there, shows its art at 32 px per unit and
// collides with a sensible box at the scale its behaviour gives it, meets the
// hero's real shots, and every projectile and effect removes itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <memory>
#include <string>

#include "enemies/alien.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"
#include "player/hpbar.hpp"
#include "setup/game_setup.hpp"

namespace {

struct Look {
    const char* name;
    float scale;  // the magnitude its behaviour keeps (or its placed one)
};

// Magnitudes only: some behaviours mirror the enemy by a negative x scale, so the sign is dropped
// before comparing.
const Look kEnemies[] = {
    {"alien", 1},        {"wolf", 2},           {"rabbit", 3},          {"fish_bot", 2},       {"eyeball", 3},
    {"frog", 1.6f},      {"bot_enemy", 1.5f},   {"red_shoter", 4},      {"enemy_ball_shot", 2.5f},
    {"blue_shoter", 1.6f}, {"helmet_deitado", 1.15f}, {"orange_shoter", 2}, {"tower", 1},       {"bird", 1},
    {"kamikaze", 0.6f},  {"kamikaze2", 3},      {"zig", 0.8f},          {"machine_beam", 1},
};

class EnemiesAssets : public ::testing::Test {
protected:
    // The order matters: the SDL variables have to be set before SDL starts, so that no display or
    // sound device is needed, and the types have to be registered before a template or scene names
    // them.
    EnemiesAssets() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        game::register_all_types();
        world.set_physics(std::make_unique<engine::Physics2D>(world));
        files.attach(world);
    }
    // Spawning single templates works with the constructor's attach alone. The scene needs the
    // list loaded, and attached to the world, before load_scene is called. load_list gives an
    // empty text when it succeeds.
    void load_sandbox() {
        ASSERT_EQ(files.load_list(), "");
        files.attach(world);
        world.load_scene("sandbox_enemies");
        // One tick runs before the error is read and before a test searches the world, so both see
        // the scene after its first step.
        world.tick();
        ASSERT_EQ(world.load_error(), "");
    }
    // Declared before the world and so destroyed after it, which keeps the files alive for as long
    // as the world they are attached to.
    engine::SceneFiles files;
    engine::World world;
};

TEST_F(EnemiesAssets, TheSandboxHoldsTheHeroTheCameraAndEveryEnemyInItsTemplate) {
    load_sandbox();
    engine::GameObject* hero = world.find("player").get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_TRUE(world.find_tag("MainCamera"));
    for (const Look& e : kEnemies) {
        SCOPED_TRACE(e.name);
        engine::GameObject* o = world.find(e.name).get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag, "enemies");
        // Takes the last component as the behaviour, so the templates have to list it after the
        // renderer, collider and the like.
        EXPECT_NE(engine::registry().name_of(*o->components().back()), "") << "its behaviour is registered";
    }
}

TEST_F(EnemiesAssets, EachEnemyShowsItsArtAt32PixelsPerUnitAndCollidesWithABoxInsideItAtItsScale) {
    for (const Look& e : kEnemies) {
        SCOPED_TRACE(e.name);
        const engine::Template* t = world.find_template(e.name);
        ASSERT_NE(t, nullptr);
        engine::Obj o = world.spawn(*t, {0, 0});
        ASSERT_TRUE(o.get());
        EXPECT_FLOAT_EQ(std::fabs(o->local_scale().x), e.scale);
        EXPECT_FLOAT_EQ(o->local_scale().y, e.scale);
        auto* r = o->get<engine::SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->sheet(), nullptr);
        // A frame 64 pixels wide has to appear 2 units wide. The quad is compared without the
        // scale, so the art keeps this size whatever scale the behaviour sets.
        const engine::Vec2 frame{float(r->sheet()->frame_w) / 32.f, float(r->sheet()->frame_h) / 32.f};
        const engine::SpriteQuad q = r->quad();
        EXPECT_NEAR(q.size.x, frame.x, 1e-3f);
        EXPECT_NEAR(q.size.y, frame.y, 1e-3f);
        auto* box = o->get<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The box, unlike the quad, is multiplied by the scale. For a frame 2 units wide at scale
        // 2, its own width has to lie between 0.4 and 1.
        const float w = box->size.x * e.scale, h = box->size.y * e.scale;
        EXPECT_GE(w, 0.4f * frame.x);
        EXPECT_LE(w, frame.x);
        EXPECT_GE(h, 0.4f * frame.y);
        EXPECT_LE(h, frame.y);
        // Removed, with a tick to carry it out, so that the next enemy does not spawn on top of
        // this one.
        world.remove(o);
        world.tick();
    }
}

TEST_F(EnemiesAssets, EveryProjectileAndTheExplosionRemoveThemselves) {
    struct Life {
        const char* name;
        float seconds;
    };
    const Life lives[] = {{"red_bullet", 3.5f},     {"red_bullet_down", 3.5f}, {"red_rect_bullet", 3.5f},
                          {"bullet_red", 5},        {"blue_beam", 2},          {"machine_beam_shot", 2},
                          {"bullet_vertical", 2},   {"purple_bullet", 4},      {"explosion", 0.44f}};
    for (const Life& l : lives) {
        SCOPED_TRACE(l.name);
        const engine::Template* t = world.find_template(l.name);
        ASSERT_NE(t, nullptr);
        engine::Obj o = world.spawn(*t, {0, 50});
        // For 3.5 s this is 209 ticks, with the object still there, and three more make 212, past
        // the 210 of its lifetime. For 0.44 s it is 25 and then 28, around 26.4.
        world.run_ticks(int(l.seconds * 60) - 1);
        EXPECT_TRUE(o.get());
        world.run_ticks(3);
        EXPECT_FALSE(o.get());
    }
}

TEST_F(EnemiesAssets, TheHerosRealShotsHurtAnEnemyAndAnEnemysRealShotHurtsTheHero) {
    load_sandbox();
    // Both values are set after the scene has loaded and before a shot is fired. They are the
    // numbers expected below: the alien goes from 10 to 8.5 and the hero from 100 to 75.
    world.store().set_float("atk", 1.5f);
    world.store().set_int("damage", 25);
    engine::GameObject* alien = world.find("alien").get();
    ASSERT_NE(alien, nullptr);
    // Spawned right on the alien, so two ticks are enough for the hit and neither aim nor flight
    // plays a part.
    world.spawn(engine::TemplateRef(world.find_template("shot_left")), alien->position());
    world.run_ticks(2);
    EXPECT_FLOAT_EQ(alien->get<game::alien>()->hp, 10 - 1.5f);

    engine::GameObject* hero = world.find("player").get();
    world.spawn(engine::TemplateRef(world.find_template("red_bullet")), hero->position());
    world.run_ticks(2);
    EXPECT_EQ(hero->get<game::hpbar>()->hp, 75);
}

}  // namespace
