// The authored menu scenes from a fresh store, driven by button presses the way
// a player (or a scripted run) drives them: main menu → zones → zone01 → level 1.
#include <gtest/gtest.h>

#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/harness.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::GameObject;

// Walks the authored menu scenes through real button presses and checks, after each step, which
// scene is active, what is on screen and what the store and the scene tracker hold. SetUp loads
// the scene list, attaches it to the world and brings up the main menu, in that order, so a test
// body begins there with its own harness and store. From there tap() carries the test from scene
// to scene, and the other helpers look objects up by name again at each call, because a load
// replaces the objects of the scene before it.
struct MenuWalk : ::testing::Test {
    test::Harness h;
    engine::SceneFiles files;
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no walk runs on a list that
        // did not load.
        ASSERT_EQ(files.load_list(), "");
        files.attach(h.world());
        h.world().load_scene(plan::kMainMenu);
        h.tick(2);
        ASSERT_EQ(h.world().load_error(), "");
    }
    /// @brief A tap on the named button, then two ticks (the load and the first frame).
    /// The menu scenes must load cleanly; a level's own contents are not checked here.
    void tap(std::string_view name, bool menu_scene = true) {
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // tests check scene() again after a tap that should change it.
        ASSERT_TRUE(engine::ui::press_button(h.world(), name, true)) << name << " is not on screen";
        engine::ui::press_button(h.world(), name, false);
        h.tick(2);
        if (menu_scene) {
            ASSERT_EQ(h.world().load_error(), "");
        }
    }
    bool shown(std::string_view name) { return bool(h.world().find(name)); }
    // False for an object that is not found, one without a Button and a closed button alike, so a
    // false result does not tell which of them it was.
    bool open(std::string_view name) {
        GameObject* o = h.world().find(name).get();
        auto* b = o ? o->get<engine::ui::Button>() : nullptr;
        return b && b->interactable;
    }
    // Goes through the whole object list, because a lookup by name gives one object and would not
    // reveal a second copy brought in by a later load.
    int count(std::string_view name) {
        int n = 0;
        for (engine::Obj o : h.world().objects())
            if (o->name == name) ++n;
        return n;
    }
    std::string scene() { return h.world().active_scene_name(); }
};

TEST_F(MenuWalk, FromTheMainMenuIntoTheFirstLevel) {
    ASSERT_EQ(scene(), "main_menu");
    ASSERT_TRUE(game::actual_scene::inst);
    EXPECT_TRUE(shown("sound")) << "a launch starts with sound on";
    EXPECT_FALSE(shown("sound_off"));
    EXPECT_FALSE(shown("opt_panel"));
    tap("options");
    EXPECT_TRUE(shown("opt_panel"));
    tap("opt_close");
    EXPECT_FALSE(shown("opt_panel"));

    tap("play");
    ASSERT_EQ(scene(), "zone_select");
    EXPECT_TRUE(open("btn_zone01"));
    for (const char* locked : {"btn_zone02", "btn_zone03", "btn_zone06"}) EXPECT_FALSE(open(locked)) << locked;
    EXPECT_EQ(h.world().find("moneytxt")->get<engine::ui::Text>()->text, "0");
    EXPECT_EQ(h.world().store().get_int("damage"), 25);
    EXPECT_EQ(count("music"), 1) << "the menu music came along";
    // tap() asserts that the press lands, so the locked button must still be on screen; the
    // unchanged scene name then shows that the press led nowhere.
    tap("btn_zone02");
    EXPECT_EQ(scene(), "zone_select") << "a locked zone does nothing";

    tap("btn_zone01");
    ASSERT_EQ(scene(), "zone01");
    GameObject* levels = h.world().find("levels").get();
    ASSERT_NE(levels, nullptr);
    // The size is asserted first because the next lines index the children directly.
    ASSERT_EQ(levels->children().size(), 6u);
    EXPECT_TRUE(levels->children()[0]->get<engine::ui::Button>()->interactable);
    EXPECT_FALSE(levels->children()[1]->get<engine::ui::Button>()->interactable);

    // Passing false leaves out the load error check, which is meant for menu scenes.
    tap("level_btn(Clone)", false);  // the first one is level 1
    EXPECT_EQ(scene(), "zone01_level1");
    EXPECT_EQ(game::actual_scene::inst->scene, plan::level_index(1, 1));
    EXPECT_EQ(game::actual_scene::inst->zone_detect, "zone01");
    EXPECT_EQ(count("music"), 0) << "the menu music ends where the levels begin";
    EXPECT_EQ(count("level_change"), 0);
}

// Reaches the main menu again by two routes, from the shop and from the zone select. Each return
// builds the menu scene anew, so the counts would rise to 2 if the old or the new copy of a
// persistent object stayed.
TEST_F(MenuWalk, ShopAndBackKeepOneMenuMusic) {
    tap("play");
    tap("shop");
    ASSERT_EQ(scene(), "shop");
    EXPECT_FALSE(open("buy_def")) << "a fresh balance buys nothing";
    EXPECT_TRUE(shown("buy_atk3"));
    tap("back");
    ASSERT_EQ(scene(), "main_menu");
    EXPECT_EQ(count("music"), 1);
    tap("play");
    tap("back");
    ASSERT_EQ(scene(), "main_menu");
    EXPECT_EQ(count("music"), 1) << "the zone select's back removes the old music too";
    EXPECT_EQ(count("actual_scene"), 1);
}

TEST_F(MenuWalk, TheShopSellsAndConfirms) {
    h.world().store().set_int("money", 5000);
    tap("play");
    tap("shop");
    EXPECT_EQ(h.world().find("moneytxt")->get<engine::ui::Text>()->text, "5000");
    EXPECT_TRUE(open("buy_def2"));
    EXPECT_FALSE(open("buy_def3"));
    // 5000 covers the price of 4000 and leaves 1000, which is below the 4500 that buy_atk2 costs,
    // so that button has to close in the same visit.
    tap("buy_def2");
    EXPECT_TRUE(shown("buy_def_message"));
    EXPECT_FALSE(shown("buy_def2"));
    EXPECT_TRUE(shown("owned_def2")) << "the card's place says it is owned";
    EXPECT_FALSE(open("buy_atk2")) << "1000 left";
    // The balance label is refreshed by closing the confirmation, so its text is read after this
    // tap.
    tap("def_ok");
    EXPECT_FALSE(shown("buy_def_message"));
    EXPECT_EQ(h.world().find("moneytxt")->get<engine::ui::Text>()->text, "1000");
    EXPECT_EQ(h.world().store().get_int("damage"), 22);
}

TEST_F(MenuWalk, LevelKeysOpenTheirButtonsAndLevelSelectLeadsBack) {
    // Both keys are written before the screens that read them are loaded: this one opens
    // btn_zone02, the next one opens level 3 of that zone.
    h.world().store().set_int("zones_unlocked", 2);
    h.world().store().set_int("zone02_level3", 1);
    tap("play");
    tap("btn_zone02");
    ASSERT_EQ(scene(), "zone02");
    GameObject* levels = h.world().find("levels").get();
    ASSERT_EQ(levels->children().size(), 6u);
    // Children count from 0, so index 2 is level 3, whose key was set, and index 3 is level 4,
    // which has none.
    EXPECT_TRUE(levels->children()[2]->get<engine::ui::Button>()->interactable);
    EXPECT_FALSE(levels->children()[3]->get<engine::ui::Button>()->interactable);
    tap("zones");
    EXPECT_EQ(scene(), "zone_select");
    EXPECT_EQ(count("level_change"), 1) << "a fresh controller, the old one gone";
    EXPECT_EQ(count("music"), 1);
}

}  // namespace
