// Custom levels: a map in the player's levels folder shows on the "Custom levels"
// screen of the main menu, plays, and once finished keeps its best time and opens
// nothing; `--level FILE.tmj` starts one directly.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/autoplay.hpp"
#include "flow/custom_levels.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/ui/ui_system.hpp"
#include "setup/options.hpp"
#include "setup/world_setup.hpp"

namespace {

namespace fs = std::filesystem;
using namespace game;

// A short run east to the exit over flat ground.
const char* kShortRun = R"({"type": "map", "orientation": "orthogonal", "infinite": false,
 "width": 30, "height": 6, "tilewidth": 32, "tileheight": 32,
 "properties": [{"name": "zone", "type": "int", "value": 3}],
 "tilesets": [{"firstgid": 1, "source": "../tiled/tilesets/zone03.tsj"}],
 "layers": [
  {"name": "terrain", "type": "tilelayer", "width": 30, "height": 6, "data": [
   9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,
   9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,
   9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,
   9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,
   1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
   5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5]},
  {"name": "objects", "type": "objectgroup", "objects": [
   {"id": 1, "template": "../tiled/templates/level_player.tj", "x": 64, "y": 128},
   {"id": 2, "template": "../tiled/templates/coin.tj", "x": 320, "y": 120},
   {"id": 3, "template": "../tiled/templates/portal.tj", "x": 800, "y": 128}]}]})";

// Gives each test a data home of its own in the temp directory, so maps and finished runs of one
// test never reach another or the player's real folder. The constructor sets XDG_DATA_HOME before
// it first asks custom_levels::folder() for a path; a test then writes its maps with add_level and
// assembles a world.
class CustomLevels : public testing::Test {
protected:
    CustomLevels() {
        // SDL's dummy drivers need no display and no sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and
        // afterwards it holds the real path.
        std::string pattern = (fs::path(testing::TempDir()) / "custom_levels_XXXXXX").string();
        home_ = mkdtemp(pattern.data()) ? pattern : std::string();
        // Copied into a string now, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        setenv("XDG_DATA_HOME", home_.c_str(), 1);
        fs::create_directories(custom_levels::folder());
    }
    ~CustomLevels() override {
        // An empty old_ stands for a variable that was unset or empty at the start; both end up
        // unset.
        if (old_.empty()) unsetenv("XDG_DATA_HOME");
        else setenv("XDG_DATA_HOME", old_.c_str(), 1);
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(home_, ec);
    }
    // Returns the path for tests that hand it to the level option; a second call with the same
    // name overwrites the first map.
    std::string add_level(const std::string& name, const std::string& text) {
        const std::string path = custom_levels::folder() + "/" + name + ".tmj";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    // Press and release each get a tick, so the world sees them as two separate states. A failed
    // ASSERT here only leaves this helper: the test is marked as failed but runs on.
    static void click(engine::World& world, const char* button) {
        ASSERT_TRUE(engine::ui::press_button(world, button, true)) << button;
        world.tick();
        engine::ui::press_button(world, button, false);
        world.tick();
    }
    // The built-in player plays on until the level is won (or the time is up).
    static bool play_to_the_end(engine::World& world) {
        // The input goes in before each tick so that this tick acts on it. The 3600 ticks are a
        // minute at 60 a second, far more than the short flat map needs.
        Autoplayer player;
        for (int t = 0; t < 3600; ++t) {
            player.before_tick(world);
            world.tick();
            if (level_finished(world)) return true;
        }
        return false;
    }
    // Results go to a store in memory, so a key found later can only come from this run.
    static Options memory_options() {
        Options o;
        o.headless = true;
        o.store = ":memory:";
        o.memory_store = true;
        return o;
    }

    std::string home_, old_;
};

TEST_F(CustomLevels, AMapInTheFolderIsPlayedFromTheMenuAndKeepsOnlyItsBestTime) {
    add_level("short_run", kShortRun);
    const Options options = memory_options();
    GameWorld game = assemble_world(options);
    engine::World& world = *game.world;
    // Scene 0 is the main menu, the same scene the back button of the custom screen returns to.
    start_world(world, options, 0);
    world.tick();

    click(world, "custom_levels");
    // The custom screen is itself an extra scene, numbered at or above kFirstExtraScene.
    ASSERT_GE(world.active_scene(), engine::SceneFiles::kFirstExtraScene);
    // Buttons are numbered from 0, and the folder holds a single map.
    ASSERT_NE(world.find("custom_level_0").get(), nullptr) << "the map has its button";
    click(world, "custom_level_0");
    ASSERT_EQ(world.load_error(), "");
    ASSERT_TRUE(custom_levels::playing());

    ASSERT_TRUE(play_to_the_end(world));
    // A few more ticks let the finish do its writing before the store is read.
    world.run_ticks(10);
    engine::ProgressStore& store = world.store();
    // The key ends in the map's file name without .tmj.
    EXPECT_TRUE(store.has_key("best_time.custom.short_run"));
    EXPECT_GT(store.get_float("best_time.custom.short_run"), 0.f);
    // The exit would open a level and bank the coins: in a custom level it writes neither.
    EXPECT_FALSE(store.has_key("money"));
    // The map says zone 3, so a level key would most likely be zone03 with this scene's number;
    // the loop rules out zones 0 to 6 alike.
    for (int scene = world.active_scene(), z = 0; z <= 6; ++z)
        EXPECT_FALSE(store.has_key("zone0" + std::to_string(z) + "_level" + std::to_string(scene)));
    EXPECT_FALSE(store.has_key("zones_unlocked"));
}

// The fixture makes the folder but puts nothing in it, so this is the empty folder, not a missing
// one.
TEST_F(CustomLevels, TheScreenSaysWhereToPutMapsWhenThereAreNone) {
    const Options options = memory_options();
    GameWorld game = assemble_world(options);
    start_world(*game.world, options, 0);
    game.world->tick();
    click(*game.world, "custom_levels");
    EXPECT_NE(game.world->find("custom_none").get(), nullptr);
    click(*game.world, "custom_back");
    EXPECT_EQ(game.world->active_scene(), 0);
}

TEST_F(CustomLevels, TheLevelOptionStartsAMap) {
    Options options = memory_options();
    options.level = add_level("from_the_command_line", kShortRun);
    GameWorld game = assemble_world(options);
    // With a level given, assemble_world reports the scene to start in; it has to be passed on to
    // start_world.
    ASSERT_GE(game.start, engine::SceneFiles::kFirstExtraScene);
    start_world(*game.world, options, game.start);
    game.world->tick();
    EXPECT_EQ(game.world->load_error(), "");
    EXPECT_EQ(custom_levels::name_of(*game.world, game.world->active_scene()), "from_the_command_line");

    // A path with no file behind it gives -1 as the start, not the main menu's 0.
    options.level = home_ + "/missing.tmj";
    EXPECT_EQ(assemble_world(options).start, -1);
}

}  // namespace
