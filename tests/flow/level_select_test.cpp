// The level-select screens: level buttons built from the authored list and the
// level keys of the zone picked on the zone-select screen.
#include <gtest/gtest.h>

#include "flow/game_manager.hpp"
#include "flow/level_btn.hpp"
#include "flow/level_change.hpp"
#include "flow/level_manager.hpp"
#include "menu_world.hpp"
#include "platform/object_desc.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::GameObject;
using engine::World;

// Authored list of every level-select screen here: level 1 open; level 4 shows
// its caption but stays closed.
std::vector<game::level> authored_list() {
    // Built anew on each call, so a screen that changes its records does not alter the list
    // another screen starts from.
    std::vector<game::level> list;
    for (int n = 1; n <= 6; ++n) {
        game::level l;
        l.level_txt = "Level " + std::to_string(n);
        l.enable = n == 1;
        // Level 4 is where caption and enable differ, which lets the tests tell the two flags
        // apart.
        l.txt_active = n == 1 || n == 4;
        // The number as text; together with the picked zone it names the scene to load, such as
        // zone05_level3.
        l.levelReal = std::to_string(n);
        list.push_back(l);
    }
    return list;
}

struct LevelSelect : ::testing::Test {
    flow_test::menu_world m;

    void SetUp() override {
        engine::Template t;
        t.name = "level_btn";
        t.root.name = "level_btn";
        t.root.position = {0.5f, 0.25f};
        // level_txt_btn refers to its object by name, so "caption" has to match the child added
        // below.
        t.root.components = {{"Button", {}}, {"level_btn", {{"level_txt_btn", "caption"}}}};
        engine::ObjectDesc caption;
        caption.name = "caption";
        caption.components = {{"Text", {}}};
        t.root.children = {caption};
        // Must be done before a level-select scene is built, because its builder looks the
        // template up by name.
        m.h.scenes().add_template(t);

        m.builders[0] = [](World& w) {
            GameObject& ui = w.create("ui_gerenciador");
            // Persistent objects outlive a scene change, so if this one is gone later, something
            // removed it on purpose.
            ui.make_persistent();
            w.create("game_manager").add<game::game_manager>();
        };
        m.builders[plan::kZoneSelect] = [](World& w) { w.create("level_change").add<game::level_change>(); };
        // Indices 3 to 8 are the screens of zone01 to zone06, so zone02 is index 4.
        for (int index = 3; index <= 8; ++index)
            m.builders[index] = [](World& w) {
                // Created before the manager, which looks it up by name three lines below as the
                // parent for its buttons.
                w.create("levels");
                // The fields are filled in after add() returns, so the manager cannot use them
                // while it is being added.
                auto& lm = w.create("level_manager").add<game::level_manager>();
                lm.btn = engine::TemplateRef(w.find_template("level_btn"));
                lm.local_btn = w.find_any("levels");
                lm.level_list = authored_list();
            };
        m.install();
        m.go(0);
    }

    /// @brief Picks a zone on the zone-select screen, as its zone button does.
    void pick(const std::string& zone) {
        // zone_detect() both remembers the zone and asks for its screen. The controller then
        // travels along, and the level buttons take the zone from it.
        m.go(plan::kZoneSelect);
        m.get<game::level_change>("level_change")->zone_detect(zone);
        m.h.tick(2);  // the load, then the tick the buttons start in
    }
    std::vector<GameObject*> buttons() {
        std::vector<GameObject*> out;
        // Children come in list order, so index 2 is level 3. The pointers hold only until the
        // next scene load.
        for (engine::Obj c : m.find("levels")->children()) out.push_back(c.get());
        return out;
    }
    game::level_manager* manager() { return m.get<game::level_manager>("level_manager"); }
};

TEST_F(LevelSelect, LevelKeysOfThePickedZoneOpenButtons) {
    auto& s = m.store();
    s.set_int("zone02_level2", 1);
    s.set_int("zone02_level3", 2);  // any other value leaves the authored state
    s.set_int("zone02_level4", 0);
    s.set_int("zone01_level5", 1);  // another zone's key
    pick("zone02");
    ASSERT_EQ(m.world().active_scene_name(), "zone02");
    auto b = buttons();
    // The loop below indexes six buttons, so a wrong count has to stop the test here.
    ASSERT_EQ(b.size(), 6u);
    struct Expect {
        bool open, caption;
        int unlocked;
    };
    // Level 1 is open from the list, without a key, so its unlocked stays 0. Level 2 has key 1,
    // which opens it, shows the caption and sets unlocked to 1. Level 3 (key 2) and level 4 (key
    // 0) stay as authored, and level 5 ignores zone01's key.
    const Expect expect[] = {{true, true, 0},   {true, true, 1},   {false, false, 0},
                             {false, true, 0},  {false, false, 0}, {false, false, 0}};
    for (std::size_t i = 0; i < 6; ++i) {
        auto* info = b[i]->get<game::level_btn>();
        auto* caption = info->level_txt_btn.get();
        EXPECT_EQ(b[i]->get<engine::ui::Button>()->interactable, expect[i].open) << "level " << i + 1;
        EXPECT_EQ(caption->visible, expect[i].caption) << "level " << i + 1;
        EXPECT_EQ(info->unlocked_btn, expect[i].unlocked) << "level " << i + 1;
        EXPECT_EQ(info->realLevel, std::to_string(i + 1));
        EXPECT_EQ(caption->text, "Level " + std::to_string(i + 1));
        EXPECT_EQ(b[i]->local_position(), engine::Vec3(0.5f, 0.25f)) << "keeps the template's placement";
    }
    EXPECT_TRUE(manager()->level_list[1].enable) << "the record in memory changed";
    EXPECT_FALSE(manager()->level_list[2].enable);
}

TEST_F(LevelSelect, AButtonLoadsItsLevelOfThePickedZone) {
    // Level 3 is closed in the authored list, so without this key its button would not be open.
    m.store().set_int("zone05_level3", 1);
    pick("zone05");
    buttons()[2]->get<engine::ui::Button>()->click();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene_name(), "zone05_level3");
    EXPECT_EQ(m.world().active_scene(), plan::level_index(5, 3));
}

TEST_F(LevelSelect, NextSceneKeepsTheOldZone) {
    m.store().set_int("zone01_level2", 1);
    pick("zone01");
    // Goes on to the next screen without passing through zone_detect(), so the travelling
    // controller still holds zone01.
    manager()->next_scene();
    m.h.tick(2);
    ASSERT_EQ(m.world().active_scene_name(), "zone02");
    auto b = buttons();
    EXPECT_TRUE(b[1]->get<engine::ui::Button>()->interactable) << "zone01's key opens level 2 here";
    b[1]->get<engine::ui::Button>()->click();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene_name(), "zone01_level2") << "and loads zone01's level";
}

TEST_F(LevelSelect, CreationRemovesTheLevelInterfaceAndTheFlagHolder) {
    // Both must exist before the pick, or their absence afterwards would prove nothing.
    ASSERT_NE(m.find("ui_gerenciador"), nullptr);
    ASSERT_TRUE(game::game_manager::inst);
    pick("zone01");
    EXPECT_EQ(m.find("ui_gerenciador"), nullptr);
    EXPECT_FALSE(game::game_manager::inst);
}

TEST_F(LevelSelect, MenuZonesBringsAFreshController) {
    pick("zone03");
    // A handle turns false once its object is destroyed. Looking up the name alone could not tell
    // the controller that travelled here from the new one the zone-select scene creates.
    engine::Obj old = m.find("level_change")->handle();
    manager()->menu_zones();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), plan::kZoneSelect);
    EXPECT_FALSE(old);
    ASSERT_NE(m.find("level_change"), nullptr);
    EXPECT_EQ(m.get<game::level_change>("level_change")->zone, "");
}

TEST_F(LevelSelect, PreviousAndShopLoadByIndex) {
    pick("zone02");  // index 4
    manager()->previous_scene();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), 3);
    // manager() searches again, so this is the manager of scene 3 and not the one that went with
    // scene 4.
    manager()->shop();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), plan::kShop);
}

TEST_F(LevelSelect, WithoutTheZoneSelectButtonsKeepTheirListAndLoadNothing) {
    m.go("zone01", 2);  // straight from the main menu: no controller travelled here
    auto b = buttons();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_TRUE(b[0]->get<engine::ui::Button>()->interactable);
    EXPECT_FALSE(b[1]->get<engine::ui::Button>()->interactable);
    // The button is open and takes the click, but with no zone picked there is no level to load,
    // so the scene stays the same.
    b[0]->get<engine::ui::Button>()->click();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene_name(), "zone01");
}

}  // namespace
