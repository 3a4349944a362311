// The level checker names the scene and the problem when a level has lost a
// piece it needs; the real levels pass it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/level_check.hpp"

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets whose first level is the real one with some
// objects taken out (the other folders are linked, not copied).
class BrokenLevel {
public:
    explicit BrokenLevel(const std::string& drop) : dir_(fs::temp_directory_path() / ("level_check_" + drop)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        const fs::path real = GAME_ASSET_DIR;
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir_ / e.path().filename());
        fs::copy_file(real / "scenes" / "scenes.json", dir_ / "scenes" / "scenes.json");
        std::ifstream in(real / "scenes" / "zone01_level1.json");
        nlohmann::json scene = nlohmann::json::parse(in);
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
