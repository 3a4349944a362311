// Level exits (portal) and the zone02 trigger: level keys, banked coins, the exit ad alternation.
#include <gtest/gtest.h>

#include <memory>

#include "flow/portal.hpp"
#include "flow/trigger_unlocked_zone.hpp"
#include "flow/ui_management.hpp"
#include "menu_world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::GameObject;
using flow_test::menu_world;

// The hooks called straight, for the arithmetic of the level key.
struct ExitHook : ::testing::Test {
    menu_world m;
    GameObject* hero = nullptr;
    void SetUp() override {
        m.install();
        m.go(0);
        hero = &m.h.object("player");
        hero->tag = "Player";
    }
    game::portal& exit() { return m.h.object("exit").add<game::portal>(); }
    void at(int index, const std::string& zone) {
        m.tracker()->scene = index;
        m.tracker()->zone_detect = zone;
    }
};

TEST_F(ExitHook, OpensTheNextLevelOfThePickedZone) {
    game::portal& p = exit();
    for (int z = 1; z <= plan::kZones; ++z)
        for (int n = 1; n <= plan::kLevelsPerZone; ++n) {
            const std::string zone = plan::zone_id(z);
            const std::string next = plan::level_name(zone, n + 1);
            m.store().set_int(next, 0);
            at(plan::level_index(z, n), zone);
            p.on_overlap_begin(*hero);
            EXPECT_EQ(m.store().get_int(next), 1) << "exit of " << plan::level_name(zone, n);
        }
    EXPECT_EQ(m.store().get_int("zone03_level7"), 1) << "the sixth level's exit writes number 7";
}

TEST_F(ExitHook, KeyFollowsThePickedZoneNotTheLevel) {
    struct Case {
        int index;
        std::string zone, key;
    };
    const Case cases[] = {
        {plan::level_index(2, 1), "zone01", "zone01_level8"},  // next_level() across the zone boundary
        {plan::level_index(1, 4), "", "_level12"},            // a level started without the zone select
        {plan::level_index(1, 4), "zone9", "zone9_level12"},  // no zone matches: the index unchanged
    };
    game::portal& p = exit();
    for (const Case& c : cases) {
        at(c.index, c.zone);
        p.on_overlap_begin(*hero);
        EXPECT_EQ(m.store().get_int(c.key), 1) << c.key;
    }
    EXPECT_EQ(game::exit_level_number(plan::level_index(6, 6), "zone06"), 7);
}

TEST_F(ExitHook, OnlyTheHeroCounts) {
    game::portal& p = exit();
    at(plan::level_index(1, 1), "zone01");
    GameObject& crate = m.h.object("crate");
    crate.tag = "caixa";
    p.on_overlap_begin(crate);
    EXPECT_FALSE(m.store().has_key("zone01_level2"));
    EXPECT_FALSE(m.store().has_key("ads_portal"));
}

TEST_F(ExitHook, EverySecondExitShowsAnAdFromAFreshStore) {
    at(plan::level_index(1, 1), "zone01");
    // One exit per level, four levels in a row.
    const int ads_portal[] = {2, 1, 2, 1};
    const bool shown[] = {false, true, false, true};
    std::vector<game::portal*> exits;
    for (int i = 0; i < 4; ++i) {
        exits.push_back(&exit());
        exits.back()->on_overlap_begin(*hero);
        EXPECT_EQ(m.store().get_int("ads_portal"), ads_portal[i]) << "exit " << i + 1;
        EXPECT_EQ(exits.back()->firstads, shown[i]) << "exit " << i + 1;
    }
    // An exit that has shown its ad only ever writes 2 after that.
    m.store().set_int("ads_portal", 2);
    exits[1]->on_overlap_begin(*hero);
    EXPECT_EQ(m.store().get_int("ads_portal"), 2);
}

// A level with the interface, the hero and the exit, in real physics.
struct ExitRun : ::testing::Test {
    menu_world m;
    void SetUp() override {
        m.world().set_physics(std::make_unique<engine::Physics2D>(m.world()));
        m.builders[plan::level_index(1, 1)] = [](engine::World& w) {
            w.create("ui_gerenciador").add<game::ui_management>();
            w.create("panel_complete");
            w.create("panel_fail");
            GameObject& hero = w.create("player");
            hero.tag = "Player";
            hero.set_position({-5, 0});
            hero.add<engine::Body>().gravity_scale = 0;
            hero.add<engine::BoxCollider>().size = {0.6f, 1.05f};
            GameObject& exit = w.create("exit");
            auto& c = exit.add<engine::BoxCollider>();
            c.size = {1, 2};
            c.overlap_only = true;
            exit.add<game::portal>();
        };
        m.install();
        m.go(0);
        m.tracker()->zone_detect = "zone01";
        m.go(plan::level_index(1, 1), 2);
    }
    game::ui_management& ui() { return *game::ui_management::inst.get(); }
    GameObject& hero() { return *m.find("player"); }
    bool complete_shown() { return m.find("panel_complete")->active_self(); }
    void walk_in() {
        hero().set_position({0, 0});
        m.h.tick(2);
    }
    void walk_out() {
        hero().set_position({-5, 0});
        m.h.tick(2);
    }
};

TEST_F(ExitRun, ReachingTheExitCompletesTheLevelAndBanksTheCoins) {
    ASSERT_TRUE(game::ui_management::inst);
    ASSERT_FALSE(complete_shown()) << "the interface hides its panels once the level has loaded";
    m.store().set_int("money", 100);
    ui().coins00 = 7;
    walk_in();
    EXPECT_TRUE(complete_shown());
    EXPECT_EQ(m.store().get_int("zone01_level2"), 1);
    EXPECT_EQ(m.store().get_int("money"), 107);
    EXPECT_EQ(m.store().get_int("ads_portal"), 2) << "a fresh store's first exit shows no ad";

    // The same exit again: completes again and rewrites the key, but the coins
    // are banked once; "ads_portal" is 2 and no ad was shown here, so this time it shows.
    m.find("panel_complete")->set_active(false);
    m.store().set_int("zone01_level2", 0);
    walk_out();
    walk_in();
    EXPECT_TRUE(complete_shown());
    EXPECT_EQ(m.store().get_int("zone01_level2"), 1);
    EXPECT_EQ(m.store().get_int("money"), 107);
    EXPECT_EQ(m.store().get_int("ads_portal"), 1);
    EXPECT_TRUE(m.get<game::portal>("exit")->firstads);
}

TEST_F(ExitRun, DyingFirstChangesNothing) {
    m.store().set_int("money", 40);
    ui().coins00 = 12;
    // The life bar calls gameover() every frame while the hero is dead.
    for (int i = 0; i < 120; ++i) {
        ui().gameover();
        m.h.tick();
    }
    ASSERT_EQ(m.world().time_scale(), 0.f) << "the game-over panel froze the game";
    walk_in();  // the body lies on the exit, but a frozen game steps no physics
    EXPECT_EQ(m.store().get_int("money"), 40);
    EXPECT_FALSE(m.store().has_key("zone01_level2"));
    EXPECT_FALSE(m.store().has_key("ads_portal"));
    EXPECT_FALSE(complete_shown());
}

TEST(ZoneTrigger, OpensZone02WithoutLockingLaterZones) {
    test::Harness h;
    GameObject& hero = h.object("player");
    hero.tag = "Player";
    auto& trigger = h.object("zone_trigger").add<game::trigger_unlocked_zone>();
    struct Case {
        int stored;  // -1: missing
        int after;
    };
    // The missing case comes first, while the store is still fresh.
    for (Case c : {Case{-1, 2}, Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{6, 6}, Case{7, 7}}) {
        auto& store = h.world().store();
        if (c.stored >= 0) store.set_int("zones_unlocked", c.stored);
        trigger.on_overlap_begin(hero);
        EXPECT_EQ(store.get_int("zones_unlocked"), c.after) << "stored " << c.stored;
        store.set_int("zones_unlocked", 0);
    }
    GameObject& enemy = h.object("frog");
    enemy.tag = "enemies";
    trigger.on_overlap_begin(enemy);
    EXPECT_EQ(h.world().store().get_int("zones_unlocked"), 0);
}

}  // namespace
