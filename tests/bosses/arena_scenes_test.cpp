// The boss arenas and templates as the game loads them from the asset files:
// each arena has its hero, camera, interface and boss; each boss shows and
// collides at a sensible size at the scale its behaviour gives it; and the
// game runs every arena headless.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "bosses/boss_tower.hpp"
#include "bosses/slime_boss.hpp"
#include "bosses/tank.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"
#include "player/hpbar.hpp"
#include "setup/game_setup.hpp"

namespace {

struct ArenaCase {
    std::string scene;
    std::string boss;
};

void PrintTo(const ArenaCase& c, std::ostream* os) { *os << c.scene; }

std::string arena_name(const testing::TestParamInfo<ArenaCase>& info) { return info.param.boss; }

class BossArena : public testing::TestWithParam<ArenaCase> {
protected:
    BossArena() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        game::register_all_types();
        world.set_physics(std::make_unique<engine::Physics2D>(world));
        files.attach(world);
    }
    void load() {
        ASSERT_EQ(files.load_list(), "");
        files.attach(world);
        world.load_scene(GetParam().scene);
        world.tick();
        ASSERT_EQ(world.load_error(), "");
    }
    engine::SceneFiles files;
    engine::World world;
};

TEST_P(BossArena, HoldsTheHeroTheCameraTheInterfaceAndTheBoss) {
    load();
    EXPECT_GE(world.active_scene(), engine::SceneFiles::kFirstExtraScene);
    engine::GameObject* hero = world.find("player").get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag, "Player");
    ASSERT_NE(hero->get<game::hpbar>(), nullptr);
    EXPECT_TRUE(hero->get<game::hpbar>()->lifebar) << "the life bar shows on the interface";
    EXPECT_TRUE(world.find_tag("MainCamera"));
    EXPECT_TRUE(world.find("ui_gerenciador"));
    EXPECT_TRUE(world.find_any("panel_complete"));
    EXPECT_TRUE(world.find("btn_shot"));
    EXPECT_TRUE(world.find("actual_scene"));
    engine::GameObject* boss = world.find(GetParam().boss).get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->tag, "enemies");
}

TEST_P(BossArena, TheBossLooksAndCollidesAtABossSize) {
    load();
    engine::GameObject* boss = world.find(GetParam().boss).get();
    ASSERT_NE(boss, nullptr);
    const auto* sprite = boss->get<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    const engine::Bounds b = sprite->bounds();
    const float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
    // The view is 10 units high and 17.8 wide; the hero is 1.5 units tall.
    EXPECT_GE(h, 3.f) << "a boss towers over the hero";
    EXPECT_LE(h, 6.5f);
    EXPECT_LE(w, 7.f);
    const auto* box = boss->get<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const engine::Vec3 s = boss->lossy_scale();
    const float bw = std::fabs(box->size.x * s.x), bh = std::fabs(box->size.y * s.y);
    EXPECT_LE(bw, w) << "the box stays within the art";
    EXPECT_LE(bh, h);
    EXPECT_GE(bw, 0.5f * w) << "and covers most of it";
    EXPECT_GE(bh, 0.5f * h);
}

TEST_P(BossArena, TheGameRunsItHeadless) {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + GAME_BINARY +
                      " --headless --scene " + GetParam().scene + " --ticks 900 --store :memory: >/dev/null 2>&1";
    // The yellow shooter boss's turning spray moves rotated beams by code: an
    // abort in b2PolygonShape::Set here comes from the physics sweep of such a
    // collider (the hull of two boxes with edges along the path).
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossArena,
                         testing::Values(ArenaCase{"arena_tank", "tank"}, ArenaCase{"arena_eyeballs", "eyeballs"},
                                         ArenaCase{"arena_boss_tower", "boss_tower"},
                                         ArenaCase{"arena_slime_boss", "slime_boss"},
                                         ArenaCase{"arena_nave_boss05", "nave_boss05"},
                                         ArenaCase{"arena_yellow_shooter_boss", "yellow_shooter_boss"}),
                         arena_name);

// A fight as a player has it: the real hero's shots on the real boss, then
// the progress and the panel. The boss is left with a few hit points.
struct FightCase {
    std::string scene;
    std::string boss;
    int walk_ticks;     // walking right first, into range
    std::string mark;
    int mark_value;
    int zones;          // "zones_unlocked" after the death, from a fresh store
    float panel_wait;
};

class BossArenaFight : public testing::TestWithParam<FightCase> {};

template <class T>
bool set_hp_of(engine::GameObject& o, float hp) {
    T* b = o.get<T>();
    if (b) b->hp = hp;
    return b != nullptr;
}

bool set_hp(engine::GameObject& o, float hp) {
    return set_hp_of<game::tank>(o, hp) || set_hp_of<game::boss_tower>(o, hp) || set_hp_of<game::slime_boss>(o, hp);
}

void PrintTo(const FightCase& c, std::ostream* os) { *os << c.scene; }

TEST_P(BossArenaFight, TheHerosShotsBeatTheBossAndThePanelOpens) {
    const FightCase& c = GetParam();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    game::register_all_types();
    engine::SceneFiles files;
    engine::World world;
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    ASSERT_EQ(files.load_list(), "");
    files.attach(world);
    world.load_scene(c.scene);
    world.run_ticks(30);  // the hero lands
    ASSERT_EQ(world.load_error(), "");
    EXPECT_FLOAT_EQ(world.store().get_float("atk"), 1.5f) << "written by the borrowed controller";

    engine::GameObject* boss = world.find(c.boss).get();
    ASSERT_NE(boss, nullptr);
    engine::Obj boss_handle = boss->handle();
    ASSERT_TRUE(set_hp(*boss, 3)) << "two plain shots' worth";

    world.input().key_down(engine::Key::Right);
    world.run_ticks(c.walk_ticks);
    world.input().key_up(engine::Key::Right);
    int shots = 0;
    while (boss_handle.alive() && boss->tag != "null" && world.store().get_int(c.mark) != c.mark_value && shots < 30) {
        world.input().key_down(engine::Key::S);
        world.tick();
        world.input().key_up(engine::Key::S);
        world.run_ticks(20);
        ++shots;
    }
    ASSERT_EQ(world.store().get_int(c.mark), c.mark_value) << "beaten after " << shots << " shots";
    EXPECT_EQ(world.store().get_int("zones_unlocked"), c.zones);
    engine::GameObject* panel = world.find_any("panel_complete").get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->active_self());
    world.run_ticks(int(c.panel_wait * 60) + 25);
    EXPECT_TRUE(panel->active_self());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossArenaFight,
                         testing::Values(FightCase{"arena_tank", "tank", 0, "complete1", 1, 3, 1.9f},
                                         FightCase{"arena_boss_tower", "boss_tower", 60, "complete3", 3, 4, 1.7f},
                                         FightCase{"arena_slime_boss", "slime_boss", 0, "complete4", 4, 5, 3}),
                         [](const testing::TestParamInfo<FightCase>& case_info) { return case_info.param.boss; });

// The tank mirrors itself to (-5, 5) as it turns: still the same size.
TEST(BossArenaTank, KeepsItsSizeWhenItTurns) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    game::register_all_types();
    engine::SceneFiles files;
    engine::World world;
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    ASSERT_EQ(files.load_list(), "");
    files.attach(world);
    world.load_scene("arena_tank");
    world.run_ticks(3);
    engine::GameObject* tank = world.find("tank").get();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->local_scale().x, -5) << "turned towards the hero on its left";
    const engine::Bounds b = tank->get<engine::SpriteRenderer>()->bounds();
    EXPECT_NEAR(b.max.x - b.min.x, 5, 1e-3f);
    EXPECT_NEAR(b.max.y - b.min.y, 3.75f, 1e-3f);
    EXPECT_NEAR(b.min.y, 1.72f - 3.75f / 2, 1e-3f) << "its treads on the ground";
}

}  // namespace
