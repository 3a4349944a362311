// Levels drawn in Tiled: a hand-written map with every object class loads into the
// level the game plays, and every way a map can be wrong refuses the whole map
// with the file, the layer or object and the problem.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/yellow_shooter_boss.hpp"
#include "level_objects/serra.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"
#include "setup/game_setup.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// GAME_ASSET_DIR must have no trailing slash, because parent_path() of "a/b/" is "a/b" and the
// data folder would then be looked for inside the assets.
const fs::path kData = fs::path(GAME_ASSET_DIR).parent_path() / "tests" / "flow" / "data";

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// that before parsing.
std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for the maps a test writes (away from the project, so
// tilesets and templates are found by name in the game's Tiled folder, as for a
// player's own level).
class LevelMaps : public testing::Test {
protected:
    LevelMaps() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Runs again for each test, since gtest builds a new fixture every time. It has to come
        // before the first load, because maps name component types such as serra in their
        // properties.
        game::register_all_types();
        // mkdtemp() needs the six X's at the end and replaces them in this very buffer, so
        // afterwards the pattern holds the real path. That is why it is a writable std::string and
        // is copied into dir_ only on success.
        std::string pattern = (fs::path(testing::TempDir()) / "level_maps_XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
        world_.set_physics(std::make_unique<engine::Physics2D>(world_));
        files_.attach(world_);
    }
    ~LevelMaps() override {
        // With an error_code remove_all() reports failure instead of throwing. An exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Writes the text byte for byte, replacing a file of the same name, and returns its full path.
    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before anyone loads it.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Loads the map as the game does with --level; "" or the load error.
    std::string load(const std::string& path) {
        // A negative index means the path gave no scene. It gets a text of its own, because "" has
        // to mean success only.
        const int index = files_.extra_scene_index(path);
        if (index < 0) return "not found";
        world_.load_scene(index);
        // The load is carried out in a tick, so load_error() says nothing about this map until one
        // has run.
        world_.tick();
        return world_.load_error();
    }
    // Also finds inactive objects, which the tests need for the hidden message panel. Null if
    // there is no such object.
    engine::GameObject* find(const char* name) { return world_.find_any(name).get(); }
    engine::GameObject& object(const char* name) { return *find(name); }  // checked to be there first

    std::string dir_;
    // The settings live in memory, so no test sees what another stored. files_ is attached to this
    // world and declared after it, so it is destroyed first.
    engine::World world_{engine::make_memory_store(), 1};
    engine::SceneFiles files_;
};

TEST_F(LevelMaps, AMapWithEveryObjectClassBuildsTheLevel) {
    const std::string text = read_text(kData / "every_class.tmj");
    ASSERT_FALSE(text.empty());
    // Every object template of the project is used in the map.
    std::set<std::string> used;
    const json map = json::parse(text);
    // Relies on the layout of the data file: the second layer holds the objects, and each of them
    // names a template. The stem turns "serra.tj" into "serra".
    for (const json& o : map["layers"][1]["objects"])
        used.insert(fs::path(o["template"].get<std::string>()).stem().string());
    // Goes through the folder, not the map, so a template added to the project fails this test
    // until every_class.tmj places it.
    for (const auto& e : fs::directory_iterator(fs::path(GAME_ASSET_DIR) / "tiled" / "templates"))
        EXPECT_TRUE(used.count(e.path().stem().string())) << e.path().stem() << " is not in the map";

    ASSERT_EQ(load(write("every_class.tmj", text)), "");

    // The hero, its camera and the frame around them.
    engine::GameObject* hero = find("player");
    ASSERT_NE(hero, nullptr);
    // 32 pixels make one world unit, so 24 pixels are 0.75 and the hero stands at x 10.75. The
    // tolerance is wide because load() has already run a tick of the world.
    EXPECT_NEAR(hero->position().x, 10 + 24 / 32.0, 0.05);  // origin_x 10, the tile's centre
    ASSERT_NE(world_.find_tag("MainCamera").get(), nullptr);
    for (const char* frame : {"pit", "ui_gerenciador", "history_panel", "message_0", "message_0_panel", "sfx"})
        EXPECT_NE(find(frame), nullptr) << frame;
    EXPECT_TRUE(find("history_panel")->active_self());
    EXPECT_FALSE(find("message_0_panel")->active_self());

    // ASSERT and not EXPECT: the checks below reach these objects through object(), which
    // dereferences without looking, so a missing one must end the test here.
    for (const char* name : {"ground_r2c0", "ground_r0c18", "body_r0c0", "ledge_r3c9", "water_r1c20", "wall_r3c39",
                             "bonus_coin", "saw", "turret", "zone_gate"})
        ASSERT_NE(find(name), nullptr) << name;
    // Terrain: one collider per surface, pools and walls merged.
    EXPECT_EQ(object("ground_r2c0").get<engine::BoxCollider>()->size.x, 18);
    // Ten wide from column 18 reaches column 27, while the pool of six from column 20 ends at 25.
    // The ground therefore runs on beneath the water as one collider instead of splitting around
    // it.
    EXPECT_EQ(object("ground_r0c18").get<engine::BoxCollider>()->size.x, 10);  // under the pool too
    EXPECT_EQ(object("body_r0c0").get<engine::BoxCollider>()->size.y, 2);
    EXPECT_EQ(object("ledge_r3c9").get<engine::BoxCollider>()->size.x, 5);
    EXPECT_EQ(object("water_r1c20").get<engine::BoxCollider>()->size.x, 6);
    EXPECT_EQ(object("wall_r3c39").get<engine::BoxCollider>()->size.y, 5);
    EXPECT_EQ(object("wall_r3c39").tag, "wall");

    // Placed objects: named by the map or after their class and id, with overrides.
    EXPECT_EQ(object("bonus_coin").tag, "bonus");
    // Tiled counts y downwards from the top of the map and the world counts upwards, hence the
    // subtraction from 8: (128 - 8) / 32 is 3.75, which leaves y at 4.25.
    EXPECT_NEAR(object("bonus_coin").position().y, 8 - (128 - 8) / 32.0, 1e-4);
    game::serra* saw = object("saw").get<game::serra>();
    ASSERT_NE(saw, nullptr);
    EXPECT_EQ(saw->posx, 4);
    EXPECT_FLOAT_EQ(saw->seconds, 2.5f);
    EXPECT_TRUE(object("turret").get<game::yellow_shooter_boss>()->last);
    EXPECT_EQ(object("zone_gate").get<engine::BoxCollider>()->size.y, 8);  // the box drawn
    for (const char* placed : {"hearth_3", "caixa_4", "platform_side_12", "exit", "fish_bot_18", "tank_33"})
        EXPECT_NE(find(placed), nullptr) << placed;

    // Loading has run only one tick so far. Sixty more let the placed objects act on each other,
    // and the error must still be empty afterwards.
    world_.run_ticks(60);  // and it plays
    EXPECT_EQ(world_.load_error(), "");
}

// A good map to break one way at a time.
json small_map() {
    // The spoilers reach into this map by position: layer 0 is the terrain, layer 1 the objects,
    // object 0 the hero, object 1 the saw, property 0 the zone. Reordering anything here changes
    // what the bad maps break.
    json data = json::array();
    // Tiles are stored row by row, so with 8 columns index 24 begins row 3. Only that bottom row
    // gets gid 1, the first tile of the tileset; 0 leaves a cell empty.
    for (int i = 0; i < 8 * 4; ++i) data.push_back(i >= 24 ? 1 : 0);
    // In these nested braces a list of name and value pairs becomes a JSON object, and one more
    // pair of braces around it makes an array, even for a single property or tileset.
    return {{"type", "map"},
            {"orientation", "orthogonal"},
            {"infinite", false},
            {"width", 8},
            {"height", 4},
            {"tilewidth", 32},
            {"tileheight", 32},
            {"properties", {{{"name", "zone"}, {"type", "int"}, {"value", 2}}}},
            {"tilesets", {{{"firstgid", 1}, {"source", "zone02.tsj"}}}},
            {"layers",
             {{{"name", "terrain"}, {"type", "tilelayer"}, {"width", 8}, {"height", 4}, {"data", data}},
              {{"name", "things"},
               {"type", "objectgroup"},
               {"objects",
                {{{"id", 1}, {"template", "level_player.tj"}, {"x", 10}, {"y", 96}},
                 {{"id", 2}, {"template", "serra.tj"}, {"name", "saw"}, {"x", 100}, {"y", 60}}}}}}}};
}

// One way to break the map. "what" only labels a failure in the test output.
struct BadMap {
    const char* what;
    // Gets a fresh small_map() for each case, so it may change or erase anything without affecting
    // the next one.
    std::function<void(json&)> spoil;
    std::vector<std::string> expected;  // each must appear in the message
};

// A reference into the map, so assigning to it replaces the whole object, its name included. It
// works only while the hero is still in front: once object 0 is erased, the saw moves to index 0.
json& saw(json& m) { return m["layers"][1]["objects"][1]; }

const std::vector<BadMap>& bad_maps() {
    // The places and numbers in the messages follow from small_map(). data[3] is row 0, column 3
    // in a map 8 wide. Gid 17 less the first gid 1 is tile 16, which the tileset has but gives no
    // terrain class, whereas 500 and 900 lie in no tileset. Erasing one entry leaves 31 tiles
    // where 8 x 4 needs 32.
    static const std::vector<BadMap> cases = {
        {"unknown class", [](json& m) { saw(m) = {{"id", 2}, {"type", "sawblade"}, {"x", 1}, {"y", 1}}; },
         {"layer 'things' object 2: unknown class 'sawblade' (no template of that name)"}},
        {"no class", [](json& m) { saw(m) = {{"id", 2}, {"x", 1}, {"y", 1}}; },
         {"layer 'things' object 2: the object has no class"}},
        {"property of the wrong type for its field",
         [](json& m) { saw(m)["properties"] = {{{"name", "serra.posx"}, {"type", "string"}, {"value", "far"}}}; },
         {"layer 'things' object 2 'saw', property 'serra.posx': a string property, but the field wants a number"}},
        {"whole-number field given a fraction",
         [](json& m) { saw(m)["properties"] = {{{"name", "serra.posx"}, {"type", "float"}, {"value", 2.5}}}; },
         {"property 'serra.posx': a float property, but the field wants a whole number (int)"}},
        {"value not of its declared type",
         [](json& m) { saw(m)["properties"] = {{{"name", "serra.posx"}, {"type", "int"}, {"value", "4"}}}; },
         {"object 2 'saw', property 'serra.posx': its value does not fit its type 'int'"}},
        {"field that does not exist",
         [](json& m) { saw(m)["properties"] = {{{"name", "serra.speed"}, {"type", "int"}, {"value", 1}}}; },
         {"property 'serra.speed': serra has no field 'speed'"}},
        {"component type that does not exist",
         [](json& m) { saw(m)["properties"] = {{{"name", "Sawing.posx"}, {"type", "int"}, {"value", 1}}}; },
         {"property 'Sawing.posx': unknown component type 'Sawing'"}},
        {"property that is neither a field nor tag nor active",
         [](json& m) { saw(m)["properties"] = {{{"name", "speed"}, {"type", "int"}, {"value", 1}}}; },
         {"property 'speed': unknown"}},
        {"object reference to no object",
         [](json& m) { saw(m)["properties"] = {{{"name", "serra.posx"}, {"type", "object"}, {"value", 99}}}; },
         {"property 'serra.posx': no object 99 in the map"}},
        {"gid with no tileset", [](json& m) { m["layers"][0]["data"][3] = 500; },
         {"layer 'terrain' row 0 column 3: gid 500 is in no tileset of the map"}},
        {"object's gid with no tileset", [](json& m) { saw(m)["gid"] = 900; },
         {"layer 'things' object 2 'saw': gid 900 is in no tileset of the map"}},
        {"tile with no terrain class", [](json& m) { m["layers"][0]["data"][3] = 17; },
         {"layer 'terrain' row 0 column 3: tile 16 of tileset 'zone02' is no terrain"}},
        {"map too large", [](json& m) { m["width"] = 5000; }, {"\"width\" must be a whole number from 1 to 4096"}},
        {"layer not the map's size", [](json& m) { m["layers"][0]["data"].erase(0); },
         {"layer 'terrain': the layer must hold the map's 8 x 4 tiles"}},
        {"compressed layer", [](json& m) { m["layers"][0]["encoding"] = "base64"; },
         {"layer 'terrain': tile layers must be saved as CSV"}},
        {"infinite map", [](json& m) { m["infinite"] = true; }, {"the map must not be infinite"}},
        {"isometric map", [](json& m) { m["orientation"] = "isometric"; }, {"the map must be orthogonal"}},
        {"missing tileset", [](json& m) { m["tilesets"][0]["source"] = "nowhere.tsj"; },
         {"tileset 0: 'nowhere.tsj' is missing"}},
        {"XML tileset", [](json& m) { m["tilesets"][0]["source"] = "zone02.tsx"; },
         {"tileset 0: 'zone02.tsx' is not a JSON tileset: save tilesets as .tsj"}},
        {"XML template", [](json& m) { saw(m)["template"] = "serra.tx"; },
         {"layer 'things' object 2: template 'serra.tx' is not a JSON template: save templates as .tj"}},
        {"missing template", [](json& m) { saw(m)["template"] = "gone.tj"; },
         {"layer 'things' object 2: 'gone.tj' is missing"}},
        {"no hero", [](json& m) { m["layers"][1]["objects"].erase(0); },
         {"the map has no hero (place one object of class level_player)"}},
        {"two heroes", [](json& m) { saw(m) = {{"id", 2}, {"template", "level_player.tj"}, {"x", 1}, {"y", 1}}; },
         {"layer 'things' object 2: a second hero"}},
        {"zone out of range", [](json& m) { m["properties"][0]["value"] = 9; },
         {"map property 'zone': the zone is a whole number (int) from 1 to 6"}},
        {"unknown map property",
         [](json& m) { m["properties"].push_back({{"name", "zoen"}, {"type", "int"}, {"value", 1}}); },
         {"map property 'zoen': unknown"}},
        {"message without its text",
         [](json& m) { saw(m) = {{"id", 2}, {"template", "message.tj"}, {"x", 1}, {"y", 1}, {"properties", json::array()}};
                       // The property is present but is an int, so this case tests its type and
                       // not its absence.
                       saw(m)["properties"].push_back({{"name", "text"}, {"type", "int"}, {"value", 1}}); },
         {"layer 'things' object 2: a message needs a string property 'text'"}},
        {"not a map", [](json& m) { m = json::array(); }, {"not a Tiled map"}},
    };
    return cases;
}

TEST_F(LevelMaps, ABadMapIsRefusedWholeWithItsPlaceAndProblem) {
    // Stops the test if the base map is already refused, as the errors below would then not come
    // from the spoilers. It also puts a saw into the world, which the first bad map must clear
    // away.
    ASSERT_EQ(load(write("good.tmj", small_map().dump())), "") << "the unspoilt map must load";
    for (std::size_t i = 0; i < bad_maps().size(); ++i) {
        const BadMap& c = bad_maps()[i];
        SCOPED_TRACE(c.what);
        json m = small_map();
        c.spoil(m);
        // A name for each case, such as bad0.tmj, so the path found in the message can only belong
        // to the map just loaded.
        const std::string file = "bad" + std::to_string(i) + ".tmj";
        const std::string error = load(write(file, m.dump()));
        EXPECT_THAT(error, HasSubstr(dir_ + "/" + file));
        // Expected texts are fragments: the message may say more around them, but every fragment
        // has to occur.
        for (const std::string& e : c.expected) EXPECT_THAT(error, HasSubstr(e));
        // Most telling where the saw itself is still valid, as in the map without a hero: a loader
        // that built objects as it read them would leave it behind.
        EXPECT_EQ(find("saw"), nullptr) << "nothing of a refused map is built";
    }
}

TEST_F(LevelMaps, ASyntaxErrorGivesItsLineAndColumn) {
    // The second comma is the error. On the second line the space is column 1, "width" with its
    // quotes takes 2 to 8, the colon is 9, the 8 is at 11 and the commas at 12 and 13. Lines and
    // columns both count from 1.
    const std::string path = write("broken.tmj", "{\"type\": \"map\",\n \"width\": 8,,\n}");
    EXPECT_THAT(load(path), HasSubstr(path + ":2:13: syntax error"));
}

}  // namespace
