// The one assembly of the game's world that the desktop and the web page share:
// the store (and the page's wrap of a file store), the start scene from
// --scene, and what goes in before the first scene (granted upgrades, the
// persistent player-experience object).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "flow/scene_plan.hpp"
#include "platform/game_object.hpp"
#include "platform/web/synced_store.hpp"
#include "setup/world_setup.hpp"

namespace {

// The common starting point: each test changes only the fields it is about, and the memory store
// keeps progress off the disk.
game::Options headless() {
    game::Options o;
    o.headless = true;  // the default settings, no settings file written
    o.memory_store = true;
    return o;
}

TEST(WorldSetup, TheWrapHearsEveryWriteToAFileStoreAndIsNotAskedForAMemoryStore) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("world_setup_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The lambdas below hold these by reference, so they are declared before any store that may
    // call back into them.
    int wraps = 0, writes = 0;
    // Takes ownership of the store it is given and returns one that forwards to it and counts each
    // write.
    const game::StoreWrap wrap = [&](std::unique_ptr<engine::ProgressStore> inner) {
        ++wraps;
        return std::make_unique<engine::web::SyncedStore>(std::move(inner), [&] { ++writes; });
    };
    {
        // The block destroys this world before the file is opened again, so the 7 read later has
        // to come from the file.
        game::Options o = headless();
        o.memory_store = false;
        o.store = (dir / "progress.db").string();
        game::GameWorld g = game::assemble_world(o, wrap);
        ASSERT_TRUE(g.world && g.scenes);
        EXPECT_EQ(wraps, 1);
        g.world->store().set_int("money", 7);
        // Exactly one write also shows that assembling the world wrote nothing through the wrap.
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(g.world->store().get_int("money"), 7);
    }
    {
        game::Options o = headless();
        o.memory_store = false;
        o.store = (dir / "progress.db").string();
        EXPECT_EQ(game::assemble_world(o).world->store().get_int("money"), 7) << "the file kept it";
    }
    // The wrap is passed here too, yet both counters must stay at 1: neither the assembly nor the
    // write below may reach it.
    game::GameWorld memory = game::assemble_world(headless(), wrap);
    memory.world->store().set_int("money", 1);
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(writes, 1);
    fs::remove_all(dir);
}

TEST(WorldSetup, TheStartSceneComesByNameOrIndexAndAnUnknownOneIsMinusOne) {
    game::GameWorld g = game::assemble_world(headless());
    const auto& names = g.world->scene_names();
    // The cases use names[2] and index 1, so a shorter list has to stop the test here.
    ASSERT_GT(names.size(), 2u);
    const int last = int(names.size()) - 1;
    struct Case {
        std::string scene;
        int start;
    };
    // With five scenes `last` is 4: "4" gives 4 and "5" gives -1. "2x" must not pass as 2, and an
    // empty name means the first scene.
    const Case cases[] = {{"", 0},
                          {names[2], 2},
                          {"1", 1},
                          {std::to_string(last), last},
                          {std::to_string(last + 1), -1},
                          {"-1", -1},
                          {"2x", -1},
                          {"no_such_scene", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        game::Options o = headless();
        o.scene = c.scene;
        EXPECT_EQ(game::assemble_world(o).start, c.start);
    }
}

// Both runs begin with an empty memory store, so the upgrade values can only come from the grant.
TEST(WorldSetup, TheFirstSceneLoadsWithThePlayerExperienceAndUpgradesOnlyWhenGranted) {
    for (const bool grant : {false, true}) {
        SCOPED_TRACE(grant ? "granted" : "not granted");
        game::Options o = headless();
        o.grant_upgrades = grant;
        game::GameWorld g = game::assemble_world(o);
        engine::World& world = *g.world;
        game::start_world(world, o, game::scene_plan::kMainMenu);
        world.tick();
        EXPECT_EQ(world.active_scene(), game::scene_plan::kMainMenu);
        engine::GameObject* ux = world.find("ux").get();
        ASSERT_NE(ux, nullptr);
        EXPECT_TRUE(ux->persistent()) << "the settings screens and assists live through scene loads";
        // Without the grant the keys read as an empty string and 0.
        EXPECT_EQ(world.store().get_string("atk1_active"), grant ? "true" : "");
        EXPECT_EQ(world.store().get_float("atk"), grant ? 3.f : 0.f);
    }
}

}  // namespace
