// The game's own data: the scene list follows the scene plan, and every scene
// and template file in the assets loads without a single problem.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/registry.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"
#include "setup/game_setup.hpp"

namespace {

namespace fs = std::filesystem;

// Returns file names without directory or extension, sorted because directory_iterator gives no
// fixed order and failures should come in the same order on each run. It doesn't descend into
// subfolders, and the extension must include its dot, as path::extension() does. A directory that
// doesn't exist throws instead of giving an empty list.
std::vector<std::string> stems_in(const std::string& dir, const char* extension = ".json") {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Walks an object and its children depth first. It adds to the set without clearing it, so one set
// can gather types over many files, and repeated types collapse into one entry.
void collect_types(const engine::ObjectDesc& d, std::set<std::string>& out) {
    for (const engine::ComponentDesc& c : d.components) out.insert(c.type);
    for (const engine::ObjectDesc& child : d.children) collect_types(child, out);
}

// The constructor runs again for each test, so the type registration has to stand being repeated.
// The dummy drivers replace whatever the environment holds, and the types go in before a file is
// read, because component names in the files are looked up among them.
class SceneFilesData : public testing::Test {
protected:
    SceneFilesData() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        game::register_all_types();
    }
};

TEST_F(SceneFilesData, SceneListFollowsThePlan) {
    engine::SceneFiles files;
    ASSERT_EQ(files.load_list(), "");
    const std::vector<std::string>& names = files.scene_names();
    // 3 menu scenes, 6 zones and 6 x 6 levels make 45.
    ASSERT_EQ(names.size(), 45u);
    EXPECT_EQ(names[0], "main_menu");
    EXPECT_EQ(names[1], "zone_select");
    EXPECT_EQ(names[2], "shop");
    // Zones fill indices 3 to 8, so zone z sits at z + 2. The levels follow zone by zone at 6z + n
    // + 2: zone01_level1 is 9 and zone06_level6 is 44, the last entry.
    for (int z = 1; z <= 6; ++z) {
        std::string zone = "zone0" + std::to_string(z);
        EXPECT_EQ(names[std::size_t(z + 2)], zone);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(names[std::size_t(6 * z + n + 2)], zone + "_level" + std::to_string(n));
    }
    EXPECT_EQ(files.missing_scene_files(), "");
}

TEST_F(SceneFilesData, EverySceneFileLoads) {
    engine::SceneFiles files;
    ASSERT_EQ(files.load_list(), "");
    // The names come from the directory, not from the scene list, so a scene file the list leaves
    // out must resolve to an index too.
    std::vector<std::string> scenes = stems_in(files.asset_dir() + "/scenes");
    for (const std::string& map : stems_in(files.asset_dir() + "/scenes", ".tmj")) scenes.push_back(map);
    // scenes.json is the scene list itself and not a scene, so its stem is taken out before
    // loading.
    scenes.erase(std::remove(scenes.begin(), scenes.end(), "scenes"), scenes.end());
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        // A new world for each scene, so objects or an error from one can't colour the checks on
        // the next.
        engine::World world;
        files.attach(world);
        int index = world.scene_index(name);
        ASSERT_GE(index, 0) << name;
        world.load_scene(index);
        world.tick();
        EXPECT_EQ(world.load_error(), "") << name;
        EXPECT_GT(world.object_count(), 0u) << name << " is empty";
    }
}

TEST_F(SceneFilesData, EveryTemplateFileLoadsAndBuilds) {
    engine::SceneFiles files;
    for (const std::string& name : stems_in(files.asset_dir() + "/templates")) {
        const engine::Template* t = files.find_template(name);
        ASSERT_NE(t, nullptr) << files.template_error(name);
        engine::World world;
        files.attach(world);
        // Reading a template can succeed while building it still fails, so the problems met by
        // instantiate are gathered and checked separately.
        std::vector<std::string> errors;
        world.instantiate(t->root, nullptr, &errors);
        EXPECT_THAT(errors, testing::IsEmpty()) << name;
    }
}

// A type marked as placed by no scene is one that no scene file, level map or
// template file places, and every type none places carries the mark.
TEST_F(SceneFilesData, TheTypesMarkedAsPlacedByNoSceneAreExactlyTheUnplacedOnes) {
    engine::SceneFiles files;
    ASSERT_EQ(files.load_list(), "");
    std::set<std::string> placed;
    std::vector<std::string> scenes = stems_in(files.asset_dir() + "/scenes");
    for (const std::string& map : stems_in(files.asset_dir() + "/scenes", ".tmj")) scenes.push_back(map);
    for (const std::string& name : scenes) {  // a level map's scene holds the level frame its loader adds
        if (name == "scenes") continue;
        engine::SceneDesc scene;
        ASSERT_EQ(files.load_scene_desc(name, scene), "") << name;
        for (const engine::ObjectDesc& d : scene.objects) collect_types(d, placed);
    }
    // Template files count by themselves: a type found in a template that no scene uses is still
    // placed.
    for (const std::string& name : stems_in(files.asset_dir() + "/templates")) {
        const engine::Template* t = files.find_template(name);
        ASSERT_NE(t, nullptr) << files.template_error(name);
        collect_types(t->root, placed);
    }
    for (const std::string& type : engine::registry().names()) {
        const engine::TypeInfo* info = engine::registry().find(type);
        ASSERT_NE(info, nullptr) << type;
        // Checks both directions at once. For a type found in a file count is 1, so the mark must
        // be false; for one found nowhere count is 0 and the mark must be true.
        EXPECT_EQ(info->used_by_no_scene, !placed.count(type))
            << type << (placed.count(type) ? " is placed by a file but marked used_by_no_scene"
                                           : " is placed by no file: mark it used_by_no_scene");
    }
}

TEST_F(SceneFilesData, SandboxBoxFallsOntoTheFloor) {
    engine::SceneFiles files;
    ASSERT_EQ(files.load_list(), "");
    engine::World world;
    // Physics goes in before the scene is loaded and the ticks run; without it nothing here would
    // make the box fall.
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    files.attach(world);
    world.load_scene("sandbox");
    world.run_ticks(120);
    ASSERT_EQ(world.load_error(), "");
    EXPECT_TRUE(world.find_tag("MainCamera"));
    EXPECT_TRUE(world.find("button"));
    engine::GameObject* box = world.find("box").get();
    ASSERT_NE(box, nullptr);
    // Dropped from y 6, it rests on the bottom row of floor tiles (centres at y 0).
    EXPECT_NEAR(box->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(box->position().x, 4.0f, 0.05f);
}

TEST_F(SceneFilesData, GameRunsTheSandboxHeadless) {
    // The variable assignments and the redirection are shell syntax, so this needs a POSIX shell.
    // The result is 0 when the game exits with status 0; an error exit or a crash gives something
    // else.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + GAME_BINARY +
                      " --headless --scene sandbox --ticks 120 --store :memory: 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
