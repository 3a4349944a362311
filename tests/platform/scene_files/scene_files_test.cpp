// What a valid scene file builds: tile grids, templates with overrides, and
// references between objects.
#include "platform/scene_files/scene_files.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/scene_files/json_file.hpp"
#include "platform/world.hpp"
#include "setup/game_setup.hpp"
#include "temp_assets.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using test::scene_probe;

// A world with the files of a temporary asset folder as its scene source.
class SceneFilesBuild : public testing::Test {
protected:
    // Scene files name component types by string, so the probe must be registered before a load
    // can build one. The constructor runs for each test; a repeated probe registration returns
    // early.
    SceneFilesBuild() {
        game::register_all_types();
        test::register_scene_probe();
    }

    // Loads scene `name` (a file outside the list) and fails the test on a refusal.
    void load(const std::string& name, const std::string& text) {
        // The scene file is written first, then requested, and the world gets one tick before its
        // load error is read. The ASSERT leaves only this helper, so the calling test goes on
        // after a refusal.
        assets.scene(name, text);
        files.attach(world);
        world.load_scene(name);
        world.tick();
        ASSERT_EQ(world.load_error(), "");
    }

    // Uses find_any because a test also asks for inactive objects, such as "big" below. A missing
    // name throws, which ends the test with the name in the message instead of a null dereference.
    GameObject& get(const std::string& name) {
        GameObject* o = world.find_any(name).get();
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }

    // rfind with start 0 can match only at the front, so this is a prefix test. The names are
    // sorted so that expectations do not depend on the world's object order.
    std::vector<std::string> names_with_prefix(const std::string& prefix) {
        std::vector<std::string> out;
        for (engine::Obj h : world.objects())
            if (h.get()->name.rfind(prefix, 0) == 0) out.push_back(h.get()->name);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Order matters: `files` is built from the folder's path, and members are destroyed in
    // reverse, so the world goes first and the folder is deleted last.
    test::TempAssets assets;
    engine::SceneFiles files{assets.dir()};
    engine::World world;
};

void expect_at(const GameObject& o, Vec3 p) {
    EXPECT_FLOAT_EQ(o.position().x, p.x) << o.name;
    EXPECT_FLOAT_EQ(o.position().y, p.y) << o.name;
    EXPECT_FLOAT_EQ(o.position().z, p.z) << o.name;
}

TEST_F(SceneFilesBuild, TileGridPlacesTemplatesByCell) {
    assets.templ("floor_tile", R"({"tag": "floor", "components": [{"type": "scene_probe", "fields": {"label": "f"}}]})");
    assets.templ("coin", R"({"tag": "coin"})");
    // With two rows and a cell of 2, column c and row r land at x = 10 + 2c and y = 2 + 2(1 - r).
    // Dots and spaces build nothing but still take up a column.
    load("grid", R"({
      "tiles": {
        "origin": [10, 2], "cell": 2,
        "rows": ["..C  S",
                 "#.# ##"],
        "legend": {"#": "floor_tile", "C": "coin",
                   "S": {"template": "coin", "name": "star", "tag": "special", "position": [0, 0.5]}}
      }})");

    // Row 0 is the top row; the origin is the centre of the bottom-left cell.
    EXPECT_THAT(names_with_prefix("floor_tile"),
                testing::ElementsAre("floor_tile_r1c0", "floor_tile_r1c2", "floor_tile_r1c4", "floor_tile_r1c5"));
    expect_at(get("floor_tile_r1c0"), {10, 2, 0});
    expect_at(get("floor_tile_r1c2"), {14, 2, 0});
    expect_at(get("floor_tile_r1c5"), {20, 2, 0});
    // Column 2 of the upper row: x = 10 + 2*2 = 14, and y is one cell above the origin, 2 + 2 = 4.
    expect_at(get("coin_r0c2"), {14, 4, 0});
    // An inline legend entry keeps its overrides; its position is an offset in the cell.
    GameObject& star = get("star_r0c5");
    // Cell (row 0, column 5) is centred at (20, 4), and the legend's offset adds 0.5 to y. The
    // entry's own name replaces the template's as the stem before "_r0c5".
    expect_at(star, {20, 4.5f, 0});
    EXPECT_EQ(star.tag, "special");
    EXPECT_EQ(get("floor_tile_r1c4").tag, "floor");
    ASSERT_NE(get("floor_tile_r1c4").get<scene_probe>(), nullptr);
    EXPECT_EQ(get("floor_tile_r1c4").get<scene_probe>()->label, "f");
    // Four floor tiles, one coin and one star: the grid adds no parent object of its own.
    EXPECT_EQ(world.object_count(), 6u);
}

TEST_F(SceneFilesBuild, TemplateWithOverrides) {
    // Root and lid both carry a probe with different fields set, so the overrides below can show
    // which values are replaced and which come through from the template.
    assets.templ("crate", R"({
      "tag": "caixa", "scale": [1, 1],
      "components": [{"type": "scene_probe", "fields": {"speed": 1, "label": "crate"}}],
      "children": [{"name": "lid", "position": [0, 1],
                    "components": [{"type": "scene_probe", "fields": {"speed": 5, "count": 2}}]}]
    })");
    load("s", R"({"objects": [
      {"template": "crate"},
      {"template": "crate", "name": "big", "position": [3, 0], "scale": [2, 2], "active": false,
       "components": [{"type": "scene_probe", "fields": {"speed": 9}}],
       "children": [{"name": "lid", "components": [{"type": "scene_probe", "fields": {"count": 7}}]},
                    {"name": "extra", "tag": "x"}]}
    ]})");

    // An instance without a name takes the template's name.
    GameObject& plain = get("crate");
    EXPECT_EQ(plain.tag, "caixa");
    EXPECT_EQ(plain.get<scene_probe>()->speed, 1);
    ASSERT_EQ(plain.children().size(), 1u);

    GameObject& big = get("big");
    EXPECT_EQ(big.tag, "caixa");  // not overridden: inherited
    EXPECT_FALSE(big.active_self());
    expect_at(big, {3, 0, 0});
    EXPECT_FLOAT_EQ(big.local_scale().x, 2);
    // The scale was given as two numbers, so z stays at 1.
    EXPECT_FLOAT_EQ(big.local_scale().z, 1);
    // Fields merge: the override replaces speed and keeps label.
    ASSERT_EQ(big.components().size(), 1u);
    // A merge by type gives one probe with both values. Appending the override as a second
    // component would break the count above, and replacing the whole component would lose the
    // label.
    EXPECT_EQ(big.get<scene_probe>()->speed, 9);
    EXPECT_EQ(big.get<scene_probe>()->label, "crate");
    // The named child overrides the template's child; a new name adds one.
    ASSERT_EQ(big.children().size(), 2u);
    // The lid mixes both sources: height 1 and speed 5 come from the template, count 7 from the
    // instance.
    GameObject* lid = big.find_child("lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_FLOAT_EQ(lid->local_position().y, 1);
    EXPECT_EQ(lid->get<scene_probe>()->count, 7);
    EXPECT_EQ(lid->get<scene_probe>()->speed, 5);
    ASSERT_NE(big.find_child("extra"), nullptr);
    EXPECT_EQ(big.find_child("extra")->tag, "x");

    // Spawned copies are named after the template; the plain one is untouched by the override.
    const engine::Template* t = world.find_template("crate");
    ASSERT_NE(t, nullptr);
    GameObject* copy = world.spawn(*t, {5, 5, 0}).get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "crate(Clone)");
    // One child, not two: the "extra" child given to "big" did not leak into the shared template.
    EXPECT_EQ(copy->children().size(), 1u);
}

TEST_F(SceneFilesBuild, TemplatesAreParsedOnce) {
    assets.templ("coin", R"({"tag": "coin"})");
    // Asks the file source directly, with no world attached, so the result depends on its own
    // lookup alone.
    const engine::Template* first = files.find_template("coin");
    ASSERT_NE(first, nullptr);
    assets.templ("coin", R"({"tag": "changed"})");
    // The file now says "changed", but the same pointer comes back with the old tag. Callers may
    // therefore hold on to a template pointer across later lookups.
    EXPECT_EQ(files.find_template("coin"), first);
    EXPECT_EQ(first->root.tag, "coin");
    EXPECT_EQ(first->name, "coin");
    // The JSON gives no name, so the root object takes the file's name.
    EXPECT_EQ(first->root.name, "coin");
}

TEST_F(SceneFilesBuild, ASceneFileIsParsedOnceUntilItChanges) {
    load("lvl", R"({"objects": [{"name": "a"}]})");
    const auto path = assets.dir() + "/scenes/lvl.json";
    // Saved before the rewrite, so that the file can be given its old time again afterwards.
    const auto stamp = std::filesystem::last_write_time(path);
    // Same size and time: a restart builds from the kept parse, not the file.
    assets.scene("lvl", R"({"objects": [{"name": "b"}]})");
    // Both texts have the same length, so once the time is put back neither size nor time gives
    // the change away.
    std::filesystem::last_write_time(path, stamp);
    world.load_scene("lvl");
    world.tick();
    EXPECT_TRUE(world.find("a"));
    EXPECT_FALSE(world.find("b"));
    // A changed file is read again.
    assets.scene("lvl", R"({"objects": [{"name": "c"}, {"name": "d"}]})");
    // Two objects make this text longer than the kept one, so the file differs in size whatever
    // time the rewrite gets.
    world.load_scene("lvl");
    world.tick();
    EXPECT_FALSE(world.find("a"));
    EXPECT_TRUE(world.find("c"));
    EXPECT_TRUE(world.find("d"));
}

TEST_F(SceneFilesBuild, ReferencesResolveAcrossRootsAndInsideTemplates) {
    // Each turret aims at its own muzzle, not the first muzzle in the scene.
    assets.templ("turret", R"({
      "components": [{"type": "scene_probe", "fields": {"target": "muzzle", "shot": "shot"}}],
      "children": [{"name": "muzzle", "position": [1, 0]}]
    })");
    assets.templ("shot", R"({"tag": "bullet"})");
    // "a" points at "b", which comes later in the list, so a reference cannot be settled at the
    // moment its own object is read. The two turrets share one template and one child name, which
    // makes a scene-wide search for "muzzle" ambiguous.
    load("s", R"({"objects": [
      {"name": "a", "components": [{"type": "scene_probe", "fields": {"target": "b"}}]},
      {"name": "b", "children": [{"name": "eye"}],
       "components": [{"type": "scene_probe", "fields": {"target": "eye", "on": true}}]},
      {"template": "turret", "name": "t1", "position": [0, 0]},
      {"template": "turret", "name": "t2", "position": [10, 0]}
    ]})");

    EXPECT_EQ(get("a").get<scene_probe>()->target, world.find("b"));
    GameObject& b = get("b");
    EXPECT_EQ(b.get<scene_probe>()->target.get(), b.find_child("eye"));
    EXPECT_TRUE(b.get<scene_probe>()->on);
    for (const char* name : {"t1", "t2"}) {
        GameObject& t = get(name);
        // For t2 a search by scene order would give t1's muzzle; comparing with the turret's own
        // child rules that out.
        EXPECT_EQ(t.get<scene_probe>()->target.get(), t.find_child("muzzle")) << name;
        ASSERT_TRUE(t.get<scene_probe>()->shot);
        // A template reference keeps the template's name; it does not point at an object in the
        // scene.
        EXPECT_EQ(t.get<scene_probe>()->shot.name(), "shot");
    }
    // World position: the turret's x of 10 plus the muzzle's local 1.
    expect_at(*get("t2").find_child("muzzle"), {11, 0, 0});
}

TEST_F(SceneFilesBuild, DevelopmentScenesLoadByNameOutsideTheList) {
    // The list must be read before the world loads "dev", so that "dev" is known to be outside it.
    assets.write("scenes/scenes.json", R"({"scenes": ["menu"]})");
    ASSERT_EQ(files.load_list(), "");
    assets.scene("menu", R"({"objects": [{"name": "title"}]})");
    load("dev", R"({"objects": [{"name": "dev_thing"}]})");
    EXPECT_EQ(world.scene_names(), std::vector<std::string>{"menu"});
    // Scenes outside the list get indices from kFirstExtraScene upwards, which keeps them apart
    // from list positions such as menu's 0.
    EXPECT_GE(world.active_scene(), engine::SceneFiles::kFirstExtraScene);
    EXPECT_TRUE(world.find("dev_thing"));
    EXPECT_EQ(world.scene_index("menu"), 0);
    EXPECT_EQ(world.scene_index("no_such_scene"), -1);
    // Loading it again builds the same scene.
    int dev = world.active_scene();
    world.load_scene("dev");
    world.tick();
    // The second load reuses the index given to the name the first time. The count of 1 then shows
    // that the old objects were replaced, not added to.
    EXPECT_EQ(world.active_scene(), dev);
    EXPECT_EQ(world.object_count(), 1u);
}

TEST(SceneFilesJson, LineAndColumnOfOffsets) {
    const std::string text = "ab\ncd\n\nx";
    struct Case {
        std::size_t offset;
        int line, column;
    };
    for (Case c : {Case{0, 1, 1}, Case{2, 1, 3}, Case{3, 2, 1}, Case{4, 2, 2}, Case{7, 4, 1}, Case{99, 4, 2}}) {
        engine::TextPosition p = engine::text_position(text, c.offset);
        EXPECT_EQ(p.line, c.line) << c.offset;
        EXPECT_EQ(p.column, c.column) << c.offset;
    }
    nlohmann::json j;
    std::string error;
    EXPECT_FALSE(engine::parse_json_text("[1,\n 2", "f.json", j, error));
    EXPECT_THAT(error, testing::StartsWith("f.json:2:2: syntax error while parsing array"));
    // Empty text is an error too and still gets a valid position, 1:1.
    EXPECT_FALSE(engine::parse_json_text("", "f.json", j, error));
    EXPECT_THAT(error, testing::StartsWith("f.json:1:1: "));
}

}  // namespace
