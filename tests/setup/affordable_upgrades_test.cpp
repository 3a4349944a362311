// What a boss proof starts with: the cheapest upgrades that the coins of every
// level before the boss buy together (`--upgrades affordable`).
#include <gtest/gtest.h>

#include "devtools/level_check.hpp"
#include "setup/options.hpp"
#include "setup/world_setup.hpp"
#include "setup/affordable_upgrades.hpp"
#include "flow/scene_plan.hpp"
#include "flow/upgrade_prices.hpp"

namespace {

TEST(AffordableUpgrades, TheCoinsBuyTheCheapestWhosePricesTheyCoverTogether) {
    struct Case {
        int coins, upgrades;
    };
    const Case cases[] = {{0, 0},       {1799, 0},  {1800, 1},  {4299, 1},    {4300, 2},
                          {8299, 2},    {8300, 3},  {29799, 5}, {29800, 6},   {1000000, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(game::upgrades::affordable(c.coins), c.upgrades);
    }
}

// The coins counted before a level are those the level checker finds in each
// earlier level, and a level started with --upgrades affordable owns exactly
// what they buy: the zone05 boss is fought with Armor I and Blaster I, not all six.
TEST(AffordableUpgrades, ALevelStartedWithThemOwnsWhatTheCoinsOfTheLevelsBeforeItBuy) {
    struct Case {
        const char* scene;
        bool armor1, blaster1, armor2;
        float atk;
        int damage;
    };
    const Case cases[] = {{"zone01_level1", false, false, false, 0.f, 0},
                          {"zone05_level6", true, true, false, 2.f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        game::Options o;
        o.headless = true;
        o.memory_store = true;
        o.scene = c.scene;
        o.upgrades = game::Options::kAffordableUpgrades;
        game::GameWorld g = game::assemble_world(o);
        ASSERT_GE(g.start, game::scene_plan::kFirstLevel);
        int checked = 0;
        for (int i = game::scene_plan::kFirstLevel; i < g.start; ++i) {
            int coins = 0;
            game::check_level(i, GAME_ASSET_DIR, &coins);
            checked += coins;
        }
        EXPECT_EQ(game::affordable::coins_before(g.start), checked);
        EXPECT_EQ(game::affordable::upgrades_before(g.start), game::upgrades::affordable(checked));
        game::start_world(*g.world, o, g.start);
        engine::ProgressStore& store = g.world->store();
        EXPECT_EQ(store.get_string("def1_active") == "true", c.armor1);
        EXPECT_EQ(store.get_string("atk1_active") == "true", c.blaster1);
        EXPECT_EQ(store.get_string("def2_active") == "true", c.armor2);
        EXPECT_EQ(store.get_float("atk"), c.atk);
        EXPECT_EQ(store.get_int("damage"), c.damage);
    }
}

}  // namespace
