// The level checker names the scene and the problem when a level has lost a
// piece it needs; the real levels pass it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

#include "devtools/coin_curve.hpp"
#include "devtools/level_check.hpp"
#include "flow/level_map.hpp"
#include "setup/game_setup.hpp"

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets whose first level is the scene the real one's map
// makes, with some objects taken out or otherwise edited (the other folders are
// linked, not copied).
class BrokenLevel {
public:
    using Edit = std::function<void(nlohmann::json& objects)>;
    // The `drop` text is both the name prefix of the objects to remove and the end of the
    // temporary folder's name, so two live instances with the same `drop` would share one folder.
    explicit BrokenLevel(const std::string& drop, const Edit& edit = {})
        : dir_(fs::temp_directory_path() / ("level_check_" + drop)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        const fs::path real = GAME_ASSET_DIR;
        // "scenes" is left out because its files are rewritten here: through a link, the writes
        // below would land in the real assets.
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir_ / e.path().filename());
        std::ifstream list_in(real / "scenes" / "scenes.json");
        nlohmann::json list = nlohmann::json::parse(list_in);
        // The list entry loses its extension so that it names the generated scene written below
        // instead of the map.
        for (auto& n : list["scenes"])
            if (n == "zone01_level1.tmj") n = "zone01_level1";
        std::ofstream(dir_ / "scenes" / "scenes.json") << list.dump();
        nlohmann::json scene = level_scene((real / "scenes" / "zone01_level1.tmj").string(), (real / "tiled").string());
        auto& objects = scene["objects"];
        for (auto it = objects.begin(); it != objects.end();) {
            // An object without a name is judged by its template's name; one that has a name is
            // judged by that alone.
            const std::string name = it->value("name", it->value("template", ""));
            // With position 0, rfind matches only at the start, so "pit" would also take out
            // "pit_2". erase returns the next element, hence the iterator advances only when the
            // object is kept.
            if (name.rfind(drop, 0) == 0)
                it = objects.erase(it);
            else
                ++it;
        }
        // Runs after the removal and before the scene is written. An empty std::function tests
        // false, and calling it would throw.
        if (edit) edit(objects);
        std::ofstream(dir_ / "scenes" / "zone01_level1.json") << scene.dump();
    }
    // remove_all deletes the links themselves without following them, so the real asset folders
    // stay.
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

// Prefix and text must occur in the same problem; other problems in the list don't matter.
bool names(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        if (p.rfind("zone01_level1: ", 0) == 0 && p.find(what) != std::string::npos) return true;
    return false;
}

TEST(LevelCheck, EveryLevelOfTheGamePasses) {
    for (int index = 9; index <= 44; ++index) {
        const auto problems = game::check_level(index);
        // The message is evaluated only on failure, so front() is never called on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST(LevelCheck, TheShippedLevelsHoldCoinsAboveTheCheapestUpgradesLine) {
    std::array<int, 6> zone_coins{};
    for (int index = 9; index <= 44; ++index) {
        int coins = 0;
        game::check_level(index, GAME_ASSET_DIR, &coins);
        // Six levels to a zone: 9 to 14 give slot 0, 15 to 20 slot 1, and 44 gives 35 / 6 = 5, the
        // last.
        zone_coins[std::size_t((index - 9) / 6)] += coins;
    }
    std::ostringstream curve;
    const auto short_of_coins = game::coin_curve::check(zone_coins, curve);
    EXPECT_TRUE(short_of_coins.empty()) << short_of_coins.front() << "\n" << curve.str();
}

TEST(LevelCheck, TheCoinCurveFailsWhereItDropsBelowTheCheapestUpgrades) {
    struct Case {
        const char* what;
        std::array<int, 6> coins;
        std::vector<std::string> short_in;  // the zones named in the problems
    };
    // The cases work on running totals: 1000 + 799 = 1799 fails at zone 2 where 1800 passes, and
    // 5000 + 3299 = 8299 fails at zone 6 where 1800 + 2500 + 4000 = 8300 passes. Zone 1 demands
    // nothing, even with no coins.
    const Case cases[] = {
        {"on the line everywhere", {0, 1800, 0, 2500, 0, 4000}, {}},
        {"one coin short of Armor I by zone 2", {1000, 799, 1, 2500, 0, 4000}, {"zone02"}},
        {"enough early, too few in the end", {5000, 0, 0, 0, 0, 3299}, {"zone06"}},
        {"no coins at all", {}, {"zone02", "zone03", "zone04", "zone05", "zone06"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        const auto problems = game::coin_curve::check(c.coins, out);
        // Must be fatal, because the loop below indexes `short_in` by the position of each
        // problem.
        ASSERT_EQ(problems.size(), c.short_in.size()) << out.str();
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find("end of " + c.short_in[i]), std::string::npos) << problems[i];
        EXPECT_NE(out.str().find("coin curve: zone06"), std::string::npos) << "every zone is printed";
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

// Cuts every terrain piece of the first level that spans x 10 to 12 in two,
// leaving a gap of that width from the top down to the kill plane.
void cut_gap(nlohmann::json& objects, float from, float to) {
    // New pieces wait here until the loop ends, since appending to the array while walking it
    // would invalidate the iterator.
    nlohmann::json pieces = nlohmann::json::array();
    for (auto it = objects.begin(); it != objects.end();) {
        const std::string name = it->value("name", "");
        const bool terrain = name.rfind("ground", 0) == 0 || name.rfind("body", 0) == 0;
        const float x = terrain ? (*it)["position"][0].get<float>() : 0;
        const float w = terrain ? (*it)["components"][0]["fields"]["size"][0].get<float>() : 0;
        // Only a piece covering the whole gap is cut; one that overlaps it partly stays as it is.
        if (!terrain || x - w / 2 > from || x + w / 2 < to) {
            ++it;
            continue;
        }
        // For a gap from 10 to 12, a piece centred at 11 and 10 wide spans 6 to 16. It becomes 6
        // to 10 (centre 8, width 4) and 12 to 16 (centre 14, width 4).
        for (auto [l, r] : {std::pair{x - w / 2, from}, std::pair{to, x + w / 2}}) {
            nlohmann::json piece = *it;
            piece["name"] = name + (l < from ? "_left" : "_right");
            piece["position"][0] = (l + r) / 2;
            // Each component with a size gets the new width, not just the first, so they keep
            // agreeing.
            for (auto& c : piece["components"])
                if (c["fields"].contains("size")) c["fields"]["size"][0] = r - l;
            pieces.push_back(piece);
        }
        it = objects.erase(it);
    }
    for (auto& p : pieces) objects.push_back(p);
}

TEST(LevelCheck, AGapOverAPitNarrowEnoughToClingInIsRefused) {
    struct Case {
        float width;
        bool refused;
    } cases[] = {{2, true}, {1, true}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The width in the name gives each case its own folder.
        BrokenLevel level("gap" + std::to_string(int(c.width)), [&](nlohmann::json& o) { cut_gap(o, 10, 10 + c.width); });
        const auto problems = game::check_level(9, level.dir());
        // Wider gaps must only lack this one message; other problems would not fail the case.
        EXPECT_EQ(names(problems, "gap at x 10.0 to " + std::to_string(10 + int(c.width)) + ".0 over a pit"), c.refused)
            << (problems.empty() ? "no problems" : problems.front());
    }
}

}  // namespace
