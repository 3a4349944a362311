// Every way a scene file can be wrong is refused with a message that names the
// file, the place and the problem, and leaves nothing of the scene behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"
#include "setup/game_setup.hpp"
#include "temp_assets.hpp"

namespace {

using testing::HasSubstr;

// Builds well-formed JSON whatever the count, so depth is the one thing to refuse. One level adds
// an object and an array: 40 levels give 80, plus 2 for the outer object and its list, which is 82
// and over the limit of 64. Counting objects alone would let it through.
std::string nested_children(int levels) {
    std::string s = "{\"objects\": [";
    for (int i = 0; i < levels; ++i) s += "{\"name\": \"n\", \"children\": [";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s + "]}";
}

// Templates are pairs of name and file text. The expected strings are matched as substrings, so a
// case can check the place and the wording apart, as the nesting case does where the column is
// left open.
struct ErrorCase {
    const char* what;
    std::string scene;  // empty: the scene file does not exist
    std::vector<std::pair<std::string, std::string>> templates;
    std::vector<std::string> expected;  // each must appear in the message
};

const std::vector<ErrorCase>& error_cases() {
    static const std::vector<ErrorCase> cases = {
        {"syntax error with its line and column",
         "{\n  \"objects\": [\n    {\"name\": \"a\",}\n  ]\n}\n",
         {},
         {"assets/scenes/s.json:3:18: syntax error while parsing object key"}},
        {"token cut by a line end is placed on its own line",
         "{\"objects\": [\n  {\"name\": \"a\", \"active\": tru\n}]}",
         {},
         {"assets/scenes/s.json:2:29: syntax error while parsing value - invalid literal"}},
        {"unknown component type",
         R"({"objects": [{"name": "a", "components": [{"type": "no_such_type"}]}]})",
         {},
         {"assets/scenes/s.json: objects[0] object 'a': unknown component type 'no_such_type'"}},
        {"unknown field",
         R"({"objects": [{"name": "a", "components": [{"type": "scene_probe", "fields": {"sped": 1}}]}]})",
         {},
         {"assets/scenes/s.json: objects[0] object 'a', scene_probe.sped: no such field"}},
        {"unknown object key",
         R"({"objects": [{"name": "a", "postion": [1, 2]}]})",
         {},
         {"assets/scenes/s.json: objects[0] object 'a': unknown key 'postion'"}},
        {"wrong value type",
         R"({"objects": [{"name": "ok"}, {"name": "a", "components": [{"type": "scene_probe", "fields": {"speed": "fast"}}]}]})",
         {},
         {"assets/scenes/s.json: objects[1] object 'a', scene_probe.speed: expected a number"}},
        {"wrong transform type",
         R"({"objects": [{"name": "a", "position": [1, "2"]}]})",
         {},
         {"assets/scenes/s.json: objects[0] object 'a': \"position\" must be [x, y] or [x, y, z]"}},
        {"object reference that does not resolve",
         R"({"objects": [{"name": "a", "components": [{"type": "scene_probe", "fields": {"target": "ghost"}}]}]})",
         {},
         {"objects[0] object 'a', scene_probe.target: no object named 'ghost'"}},
        {"missing template",
         R"({"objects": [{"template": "ghost"}]})",
         {},
         {"assets/scenes/s.json: objects[0]: template 'ghost': template file assets/templates/ghost.json is missing"}},
        {"template reference in a field to a missing template",
         R"({"objects": [{"name": "a", "components": [{"type": "scene_probe", "fields": {"shot": "ghost"}}]}]})",
         {},
         {"scene_probe.shot: no template named 'ghost'",
          "template 'ghost': template file assets/templates/ghost.json is missing"}},
        {"broken template file",
         R"({"objects": [{"template": "bad"}]})",
         {{"bad", "{\n  \"name\": \"bad\"\n  \"tag\": \"x\"\n}"}},
         {"objects[0]: template 'bad': assets/templates/bad.json:3:7: syntax error"}},
        {"template built from itself",
         R"({"objects": [{"template": "loop_a"}]})",
         {{"loop_a", R"({"template": "loop_b"})"}, {"loop_b", R"({"template": "loop_a"})"}},
         {"template 'loop_a' is built from itself"}},
        {"too deep nesting",
         nested_children(40),
         {},
         {"assets/scenes/s.json:1:", "nested deeper than 64 levels"}},
        {"tile not in the legend",
         R"({"tiles": {"rows": ["..", ".X"], "legend": {}}})",
         {},
         {"assets/scenes/s.json: tiles row 1 column 1: character 'X' is not in the legend"}},
        {"object without a name",
         R"({"objects": [{"tag": "floor"}]})",
         {},
         {"assets/scenes/s.json: objects[0]: object has no \"name\""}},
        {"scene file that does not exist yet", "", {}, {"scene file assets/scenes/s.json is missing"}},
    };
    return cases;
}

// The parameter is an index into error_cases(), so the case itself needn't be copied or printed by
// the test framework.
class SceneFileErrors : public testing::TestWithParam<std::size_t> {};

TEST_P(SceneFileErrors, RefusedWithMessageAndNothingBuilt) {
    const ErrorCase& c = error_cases()[GetParam()];
    SCOPED_TRACE(c.what);
    game::register_all_types();
    test::register_scene_probe();
    test::TempAssets assets;
    // The list names "s" in every case, so the scene is known even when its file is left unwritten
    // for the missing-file case.
    assets.write("scenes/scenes.json", R"({"scenes": ["s"]})");
    if (!c.scene.empty()) assets.scene("s", c.scene);
    for (auto& [name, text] : c.templates) assets.templ(name, text);

    engine::SceneFiles files(assets.dir());
    ASSERT_EQ(files.load_list(), "");
    engine::World world;
    files.attach(world);
    // A persistent object outlives a scene change. With it in the world, a count of 1 afterwards
    // shows both that the refused scene added nothing and that what was there before is intact.
    engine::GameObject& keeper = world.create("keeper");
    keeper.make_persistent();
    // The counter is static and shared by all cases, so it is reset right before the load it
    // measures.
    test::scene_probe::created = 0;

    world.load_scene("s");
    world.tick();

    // The object count below matters most where a good object comes before the bad one: in the
    // "wrong value type" case objects[0] is valid, yet it must not be built either.
    for (const std::string& e : c.expected) EXPECT_THAT(world.load_error(), HasSubstr(e));
    // Refused as a whole: only the persistent object is left and no hook ran.
    EXPECT_EQ(world.object_count(), 1u);
    EXPECT_TRUE(world.find("keeper"));
    EXPECT_EQ(test::scene_probe::created, 0);
}

// The range leaves out its end, so it covers index 0 up to the last case and grows by itself when
// a case is added to the table.
INSTANTIATE_TEST_SUITE_P(SceneFiles, SceneFileErrors, testing::Range<std::size_t>(0, error_cases().size()));

TEST(SceneFileLimits, OversizedFileRefusedBeforeParsing) {
    test::TempAssets assets;
    // One byte over 8 MB. Braces around spaces are a valid empty JSON object, so the parser would
    // have no complaint and the size alone leads to the refusal.
    std::string big(8 * 1024 * 1024 + 1, ' ');
    big.front() = '{';
    big.back() = '}';
    assets.scene("big", big);
    engine::SceneFiles files(assets.dir());
    engine::SceneDesc desc;
    EXPECT_EQ(files.load_scene_desc("big", desc), "assets/scenes/big.json: larger than 8 MB");
}

TEST(SceneFileLimits, TemplatesThatMultiplyAreCutOff) {
    // Each level holds ten of the one below: 10^6 objects if nothing stopped it.
    test::TempAssets assets;
    assets.templ("t0", R"({"name": "leaf"})");
    // Counting the containers, t1 holds 11 objects, t2 111, and so on up to 111,111 for t5,
    // already past the limit, and 1,111,111 for t6. The files themselves stay tiny, so neither the
    // file size nor the nesting limit would catch this.
    for (int level = 1; level <= 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + "{\"template\": \"t" + std::to_string(level - 1) + "\", \"name\": \"c" +
                        std::to_string(i) + "\"}";
        // These templates carry no name of their own; the references inside the next level supply
        // c0 to c9.
        assets.templ("t" + std::to_string(level), "{\"children\": [" + children + "]}");
    }
    assets.scene("s", R"({"objects": [{"template": "t6"}]})");
    engine::SceneFiles files(assets.dir());
    engine::SceneDesc desc;
    std::string error = files.load_scene_desc("s", desc);
    EXPECT_THAT(error, HasSubstr("expands to more than 100000 objects"));
    // A refused scene hands back no half-expanded list that a caller might build from.
    EXPECT_TRUE(desc.objects.empty());
}

}  // namespace

// A scene list naming a file that is not there: the list reports it up front, and
// loading that scene falls back to the first scene instead of an empty screen.
TEST(SceneListMissingScene, NamedAtStartAndLoadFallsBack) {
    game::register_all_types();
    test::TempAssets assets;
    assets.write("scenes/scenes.json", R"({"scenes": ["menu", "gone", "also_gone"]})");
    assets.scene("menu", R"({"objects": [{"name": "title"}]})");

    engine::SceneFiles files(assets.dir());
    // Missing scene files don't make load_list fail. They are reported by a separate call, which
    // names them together in list order.
    ASSERT_EQ(files.load_list(), "");
    EXPECT_EQ(files.missing_scene_files(),
              "scene list assets/scenes/scenes.json names scenes whose files are missing: "
              "assets/scenes/gone.json, assets/scenes/also_gone.json");

    engine::World world;
    files.attach(world);
    // Index 0 is "menu", the one scene in this list that has a file.
    world.set_fallback_scene(0);
    world.load_scene("gone");
    world.tick();
    // This has to be read between the two ticks. The first tick reports the failed load and leaves
    // the world empty; the second loads the fallback, and the message is gone by then.
    EXPECT_THAT(world.load_error(), HasSubstr("assets/scenes/gone.json is missing"));
    EXPECT_EQ(world.object_count(), 0u);
    world.tick();
    EXPECT_EQ(world.load_error(), "");
    EXPECT_EQ(world.active_scene_name(), "menu");
    EXPECT_TRUE(world.find("title"));
}

// With every file present there is nothing to report.
TEST(SceneListMissingScene, CompleteListReportsNothing) {
    test::TempAssets assets;
    assets.write("scenes/scenes.json", R"({"scenes": ["menu"]})");
    // An empty object list will do, because this test asks whether the file is there and doesn't
    // load the scene.
    assets.scene("menu", R"({"objects": []})");
    engine::SceneFiles files(assets.dir());
    ASSERT_EQ(files.load_list(), "");
    EXPECT_EQ(files.missing_scene_files(), "");
}
