// The level checker names the scene and the problem when a level has lost a
// piece it needs; the real levels pass it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_setup.hpp"
#include "app/level_check.hpp"
#include "flow/level_map.hpp"

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets whose first level is the scene the real one's map
// makes, with some objects taken out (the other folders are linked, not copied).
class BrokenLevel {
public:
    explicit BrokenLevel(const std::string& drop) : dir_(fs::temp_directory_path() / ("level_check_" + drop)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        const fs::path real = GAME_ASSET_DIR;
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir_ / e.path().filename());
        std::ifstream list_in(real / "scenes" / "scenes.json");
        nlohmann::json list = nlohmann::json::parse(list_in);
        for (auto& n : list["scenes"])
            if (n == "zone01_level1.tmj") n = "zone01_level1";
        std::ofstream(dir_ / "scenes" / "scenes.json") << list.dump();
        nlohmann::json scene = level_scene((real / "scenes" / "zone01_level1.tmj").string(), (real / "tiled").string());
        auto& objects = scene["objects"];
        for (auto it = objects.begin(); it != objects.end();) {
            const std::string name = it->value("name", it->value("template", ""));
            if (name.rfind(drop, 0) == 0)
                it = objects.erase(it);
            else
                ++it;
        }
        std::ofstream(dir_ / "scenes" / "zone01_level1.json") << scene.dump();
    }
    ~BrokenLevel() { fs::remove_all(dir_); }
    std::string dir() const { return dir_.string(); }

private:
    static nlohmann::json level_scene(const std::string& map_file, const std::string& tiled_dir) {
        game::register_all_types();
        engine::TiledMap map;
        std::vector<std::string> errors, places;
        nlohmann::json scene;
        EXPECT_TRUE(engine::read_tiled_map(map_file, map_file, tiled_dir, map, errors));
        EXPECT_TRUE(game::build_level_scene(map, map_file, [](std::string_view) { return true; }, scene, places,
                                            errors));
        return scene;
    }

    fs::path dir_;
};

bool names(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        if (p.rfind("zone01_level1: ", 0) == 0 && p.find(what) != std::string::npos) return true;
    return false;
}

TEST(LevelCheck, EveryLevelOfTheGamePasses) {
    for (int index = 9; index <= 44; ++index) {
        const auto problems = game::check_level(index);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST(LevelCheck, AMissingPieceIsNamedWithTheScene) {
    struct Case {
        const char* drop;      // objects whose name starts so are taken out
        const char* problem;   // what the checker must say
    } cases[] = {
        {"portal", "no way to finish"},
        {"level_player", "no object named 'player'"},
        {"ui_gerenciador", "no 'ui_gerenciador'"},
        {"level_camera", "no object tagged 'MainCamera'"},
        {"sfx", "no 'sfx'"},
        {"pit", "no object tagged 'life0'"},
    };
    for (const Case& c : cases) {
        BrokenLevel level(c.drop);
        EXPECT_TRUE(names(game::check_level(9, level.dir()), c.problem)) << "taking out " << c.drop;
    }
}

}  // namespace
