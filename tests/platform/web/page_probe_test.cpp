// What the web page learns from the probe: objects and buttons with their place
// on the canvas, store values, objects it places, scenes it loads, and answers
// (never exceptions) to bad requests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/ui_fixture.hpp"
#include "platform/web/page_probe.hpp"

namespace {

using engine::GameObject;
using nlohmann::json;
namespace ui = engine::ui;

// Puts requests to the web page's probe as JSON and checks the JSON that comes back.
// output_fraction is tested on its own first, since the rectangles in the replies are fractions of
// the canvas. The other tests build a small world through the fixture, send requests with ask, and
// compare the answers with the state of that world. A spawned object can be found at once, without
// a tick, while load only names the scene and the world changes at the next tick.
struct RectCase {
    const char* what;
    int out_w, out_h;
    ui::Rect logical;
    ui::Rect fraction;
};

TEST(PageProbe, LogicalRectanglesBecomeFractionsOfTheCanvas) {
    const RectCase cases[] = {
        {"same size", 1280, 720, {640, 360, 128, 72}, {0.5f, 0.5f, 0.1f, 0.1f}},
        {"twice as big", 2560, 1440, {0, 0, 1280, 720}, {0, 0, 1, 1}},
        // 2000x720: 360-pixel bars left and right.
        {"wide phone", 2000, 720, {0, 0, 1280, 720}, {0.18f, 0, 0.64f, 1}},
        // 1000x1000: the picture is 562.5 pixels high, bars of 280 logical pixels above and below.
        {"square", 1000, 1000, {0, 0, 1280, 720}, {0, 0.21875f, 1, 0.5625f}},
        {"no output yet", 0, 0, {10, 10, 10, 10}, {0, 0, 0, 0}},
    };
    // The picture keeps its shape and is centred, and the bars count as part of the canvas. At
    // 2000x720 the scale is 1, so x = 360 / 2000 = 0.18 and w = 1280 / 2000 = 0.64. At 1000x1000
    // the picture is 562.5 high, so y = 218.75 / 1000 and h = 562.5 / 1000. An output of 0x0 has
    // to give zeros, not the result of a division by zero.
    for (const RectCase& c : cases) {
        const ui::Rect got = engine::web::output_fraction(c.logical, c.out_w, c.out_h);
        EXPECT_NEAR(got.x, c.fraction.x, 1e-4) << c.what;
        EXPECT_NEAR(got.y, c.fraction.y, 1e-4) << c.what;
        EXPECT_NEAR(got.w, c.fraction.w, 1e-4) << c.what;
        EXPECT_NEAR(got.h, c.fraction.h, 1e-4) << c.what;
    }
}

struct PageProbeTest : ::testing::Test, ui_test::UiFixture {
    // The output is as big as the logical screen, so there are no bars and a fraction is just the
    // logical value over 1280 or 720.
    json ask(const json& request) { return engine::web::probe(h.world(), request, 1280, 720); }
};

TEST_F(PageProbeTest, ObjectsAnswerWithPlaceAndStateAndOnlyInterfaceOnesWithARect) {
    h.object("player", {3, 1.5f}).tag = "Player";
    element("panel_pause", {0, 0, 640, 360}).set_active(false);
    button("btn_jump", {1080, 520, 160, 160});
    element("volume_value", {740, 200, 320, 60}).add<ui::Text>().set_text("90 %");

    json hero = ask({{"op", "object"}, {"name", "player"}});
    EXPECT_EQ(hero["found"], true);
    EXPECT_EQ(hero["tag"], "Player");
    EXPECT_FLOAT_EQ(hero["x"].get<float>(), 3);
    EXPECT_FLOAT_EQ(hero["y"].get<float>(), 1.5f);
    EXPECT_FALSE(hero.contains("rect")) << "a world object has no place on the interface";
    EXPECT_FALSE(hero.contains("text"));
    EXPECT_EQ(ask({{"op", "object"}, {"name", "volume_value"}})["text"], "90 %") << "a label answers what it shows";

    json panel = ask({{"op", "object"}, {"name", "panel_pause"}});
    EXPECT_EQ(panel["found"], true) << "hidden objects are found too";
    EXPECT_EQ(panel["active"], false);

    const json rect = ask({{"op", "object"}, {"name", "btn_jump"}})["rect"];
    const float expected[] = {1080 / 1280.f, 520 / 720.f, 160 / 1280.f, 160 / 720.f};
    ASSERT_EQ(rect.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i].get<float>(), expected[i], 1e-6) << i;

    // Compared as a whole: a missing object gets found and no other key.
    EXPECT_EQ(ask({{"op", "object"}, {"name", "nobody"}}), json({{"found", false}}));
}

TEST_F(PageProbeTest, ButtonsListTheActiveOnesWithCaptionAndPressedState) {
    button("play", {0, 0, 100, 50}).label = "PLAY";
    GameObject& level = element("level_btn(Clone)", {0, 100, 100, 50});
    level.add<ui::Button>().interactable = false;
    element("caption", {0, 0, 100, 50}, &level).add<ui::Text>().text = "1";
    button("hidden", {0, 200, 100, 50}).object().set_active(false);

    // The finger is not lifted, so play is still held when the list is taken.
    down(0, {10, 10});
    const json list = ask({{"op", "buttons"}})["buttons"];
    // Three buttons exist; the deactivated one is left out, while the one that is only not
    // interactable stays in.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["name"], "play");
    EXPECT_EQ(list[0]["label"], "PLAY");
    EXPECT_EQ(list[0]["pressed"], true);
    EXPECT_EQ(list[1]["name"], "level_btn(Clone)");
    EXPECT_EQ(list[1]["label"], "1") << "the caption comes from the text inside";
    EXPECT_EQ(list[1]["interactable"], false);
    EXPECT_EQ(list[1]["pressed"], false);
}

TEST_F(PageProbeTest, StoreValuesReadByEveryType) {
    // Each value is stored under one type, but the reply has a slot for int, float and string. The
    // slots of the other types hold their defaults: the 7 is not turned into 7.0 or "7".
    h.world().store().set_int("money", 7);
    h.world().store().set_string("mute", "true");
    EXPECT_EQ(ask({{"op", "store"}, {"key", "money"}}),
              json({{"has", true}, {"int", 7}, {"float", 0.0}, {"string", ""}}));
    EXPECT_EQ(ask({{"op", "store"}, {"key", "mute"}})["string"], "true");
    EXPECT_EQ(ask({{"op", "store"}, {"key", "zone01_level2"}})["has"], false);
}

TEST_F(PageProbeTest, SpawnPlacesADescribedObjectAtAnotherOrAtAPoint) {
    h.object("player", {4, 2});
    json made = ask({{"op", "spawn"},
                     {"object", {{"name", "probe_coin"}, {"tag", "coin"}, {"position", {0.5, 0}}}},
                     {"at", "player"}});
    EXPECT_EQ(made, json({{"ok", true}, {"name", "probe_coin"}}));
    const GameObject* coin = h.find("probe_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->tag, "coin");
    // The player's 4 plus the described 0.5.
    EXPECT_FLOAT_EQ(coin->position().x, 4.5f) << "its own position is an offset from the anchor";
    EXPECT_FLOAT_EQ(coin->position().y, 2);

    ask({{"op", "spawn"}, {"object", {{"name", "marker"}}}, {"at", {10, -1}}});
    ASSERT_NE(h.find("marker"), nullptr);
    EXPECT_FLOAT_EQ(h.find("marker")->position().x, 10);
}

TEST_F(PageProbeTest, BadRequestsGetAnErrorAndChangeNothing) {
    // Counted before and after because a spawn can be wrong in its details: the one with the
    // unknown component type has a valid name and must still leave no object behind.
    const std::size_t before = h.world().object_count();
    const json requests[] = {
        "not an object",
        {{"op", "fly"}},
        {{"op", "spawn"}},
        {{"op", "spawn"}, {"object", {{"name", "x"}}}, {"at", "nobody"}},
        {{"op", "spawn"}, {"object", {{"template", "no_such_template"}}}},
        {{"op", "spawn"}, {"object", {{"name", "x"}, {"components", {{{"type", "NoSuchType"}}}}}}},
        {{"op", "load"}, {"scene", "no_such_scene"}},
    };
    for (const json& r : requests) {
        const json answer = ask(r);
        EXPECT_TRUE(answer.contains("error")) << r.dump() << " -> " << answer.dump();
        // An answer without ok counts as false here, so only an ok of true fails.
        EXPECT_NE(answer.value("ok", false), true) << r.dump();
    }
    EXPECT_EQ(h.world().object_count(), before);
}

TEST_F(PageProbeTest, LoadNamesTheSceneAndItLoadsAtTheNextTick) {
    h.add_scene("menu", [](engine::World& w) { w.create("title"); });
    h.add_scene("level", [](engine::World& w) { w.create("player"); });
    // Scenes count from 0 in the order they were added, so level is 1.
    EXPECT_EQ(ask({{"op", "load"}, {"scene", "level"}}), json({{"ok", true}, {"index", 1}}));
    EXPECT_EQ(h.find("player"), nullptr);
    h.tick();
    EXPECT_NE(h.find("player"), nullptr);
    EXPECT_EQ(ask({{"op", "scene"}})["scene"], "level");
}

}  // namespace
