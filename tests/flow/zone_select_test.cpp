// The zone-select controller: zone buttons by "zones_unlocked", completion
// marks, the balance, "atk" and "damage" from the owned upgrades, its lifetime
// across the menu scenes and its controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "flow/level_change.hpp"
#include "flow/operations.hpp"
#include "flow/shop_defense.hpp"
#include "menu_world.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::GameObject;
using engine::World;
using flow_test::add_button;

// The zone-select scene as the game authors it, in code.
struct ZoneSelect : ::testing::Test {
    flow_test::menu_world m;
    // The zone-select builder reads this through the captured fixture when it runs, so a test has
    // to set it before open_zone_select(); changing it afterwards leaves the scene already built
    // as it is.
    bool zone03_authored_open = false;

    // Fills in the scene builders first, then installs them and loads index 0, so a test body
    // starts at the main menu with no zone select opened yet.
    void SetUp() override {
        m.builders[0] = [](World& w) { flow_test::add_music(w); };
        m.builders[plan::kZoneSelect] = [this](World& w) {
            for (int z = 1; z <= 6; ++z)
                add_button(w, "btn_zone0" + std::to_string(z), z == 1 || (z == 3 && zone03_authored_open));
            for (int n = 1; n <= 6; ++n) w.create("complete" + std::to_string(n)).set_active(false);
            w.create("balance").add<engine::ui::Text>();
            // A second text beside "balance". The controller starts bound to "balance", and shop()
            // is expected to point its money field here, so both must exist in the scene.
            w.create("moneytxt").add<engine::ui::Text>();
            add_button(w, "play_ads", true);
            w.create("play_img");
            w.create("reward_msg").set_active(false);
            auto& lc = w.create("level_change").add<game::level_change>();
            auto btn = [&w](const char* n) { return engine::Ref<engine::ui::Button>(w.find_any(n)); };
            lc.btn_zone02 = btn("btn_zone02");
            lc.btn_zone03 = btn("btn_zone03");
            lc.btn_zone04 = btn("btn_zone04");
            lc.btn_zone05 = btn("btn_zone05");
            lc.btn_zone06 = btn("btn_zone06");
            // Pointers to the six mark fields let the loop below assign them by number. Their
            // order matters: entry n - 1 must be the field for "complete" + n, or the marks would
            // be tested against the wrong objects.
            engine::Obj* marks[] = {&lc.complete1, &lc.complete2, &lc.complete3,
                                    &lc.complete4, &lc.complete5, &lc.complete6};
            for (int n = 1; n <= 6; ++n) *marks[n - 1] = w.find_any("complete" + std::to_string(n));
            lc.money = engine::Ref<engine::ui::Text>(w.find_any("balance"));
            lc.play_ads = btn("play_ads");
            lc.play_img = w.find_any("play_img");
            lc.reward_msg = w.find_any("reward_msg");
        };
        m.builders[plan::kShop] = [](World& w) {
            const char* names[] = {"buy_def", "buy_def2", "buy_def3", "buy_atk", "buy_atk2", "buy_atk3"};
            for (const char* n : names) add_button(w, n);
            auto& shop = w.create("shop").add<game::shop_defense>();
            // Runs parallel to names: rows[i] receives the button called names[i], so the two
            // arrays have to keep the same order.
            engine::Ref<engine::ui::Button>* rows[] = {&shop.buy_def, &shop.buy_def2, &shop.buy_def3,
                                                       &shop.buy_atk, &shop.buy_atk2, &shop.buy_atk3};
            for (int i = 0; i < 6; ++i) *rows[i] = engine::Ref<engine::ui::Button>(w.find_any(names[i]));
        };
        m.install();
        m.go(0);
    }

    /// @brief Back to the main menu (the old controller goes) and into a fresh zone select.
    void open_zone_select() {
        m.go(0);
        m.go(plan::kZoneSelect);
    }
    game::level_change* controller() { return m.get<game::level_change>("level_change"); }
    // Builds the name from the zone number, so zone 4 reads "btn_zone04". The button is
    // dereferenced unchecked; the loaded scene must contain it, which holds in zone select for 1
    // to 6.
    bool open(int zone) { return m.button("btn_zone0" + std::to_string(zone))->interactable; }
    bool shown(std::string_view o) { return m.find(o)->active_self(); }
};

TEST_F(ZoneSelect, ZoneButtonsFollowZonesUnlocked) {
    struct Case {
        int stored;  // -1: missing
        int highest_open;
    };
    // The missing key has to come first, because the store keeps its value from one case to the
    // next and nothing here removes it. A value of 7 still opens all six zones, while 8 and -5
    // fall outside the accepted range and leave zone 1 alone open.
    const Case cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                          {5, 5},  {6, 6}, {7, 6}, {8, 1}, {-5, 1}};
    for (const Case& c : cases) {
        if (c.stored != -1) m.store().set_int("zones_unlocked", c.stored);
        open_zone_select();
        for (int z = 1; z <= 6; ++z)
            EXPECT_EQ(open(z), z <= c.highest_open) << "zones_unlocked " << c.stored << ", zone " << z;
    }
}

TEST_F(ZoneSelect, TheStoredValueInvertsTheAuthoredState) {
    zone03_authored_open = true;
    // A stored 4 flips the authored state of zones 2 to 4: 2 and 4 go from locked to open, but 3,
    // authored open here, becomes locked. With 1 stored below, no button is flipped, and the
    // freshly built scene shows zone 3 as authored.
    m.store().set_int("zones_unlocked", 4);
    open_zone_select();
    EXPECT_TRUE(open(2));
    EXPECT_FALSE(open(3)) << "authored open, inverted to locked";
    EXPECT_TRUE(open(4));
    m.store().set_int("zones_unlocked", 1);
    open_zone_select();
    EXPECT_TRUE(open(3)) << "no inversion keeps the authored state";
}

TEST_F(ZoneSelect, CompletionMarksNeedTheirOwnNumber) {
    // A mark appears when its stored value equals its own number, not when it is merely nonzero.
    // "complete3" holds 1 and "complete6" holds 7, so both stay hidden, while "complete2" holding
    // 2 is shown.
    const int stored[] = {1, 2, 1, 0, 5, 7};  // "complete1".."complete6"
    for (int n = 1; n <= 6; ++n) m.store().set_int("complete" + std::to_string(n), stored[n - 1]);
    open_zone_select();
    const bool expected[] = {true, true, false, false, true, false};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(shown("complete" + std::to_string(n)), expected[n - 1]) << n;
}

TEST_F(ZoneSelect, ShowsTheBalanceAndWritesTheFreshDefaults) {
    m.store().set_int("money", 1234);
    open_zone_select();
    EXPECT_EQ(m.label("balance")->text, "1234");
    // Neither key was set by the test, so these values come from opening zone select with no
    // upgrade owned. They are the starting points of the purchase test below.
    EXPECT_EQ(m.store().get_int("damage"), 25);
    EXPECT_FLOAT_EQ(m.store().get_float("atk"), 1.5f);
}

// Every order of buying the upgrades of one kind: "damage" and "atk" keep what
// was paid for, also across the zone-select screen that writes them again.
TEST_F(ZoneSelect, UpgradesKeepTheirEffectInEveryOrderOfPurchase) {
    // One family of upgrades: ops are the shop operations called by name, damage_less is what the
    // operation at the same index takes off "damage", and attack tells whether a purchase also
    // adds 0.5 to "atk".
    struct Kind {
        std::array<const char*, 3> ops;
        std::array<int, 3> damage_less;
        bool attack;
    };
    // All three defences bring "damage" from 25 to 25 - 5 - 3 - 2 = 15 and leave "atk" at 1.5. All
    // three attacks bring "atk" from 1.5 to 3.0 and leave "damage" at 25.
    const Kind kinds[] = {{{"active_def", "active_def2", "active_def3"}, {5, 3, 2}, false},
                          {{"active_atk", "active_atk2", "active_atk3"}, {0, 0, 0}, true}};
    for (const Kind& kind : kinds) {
        // Must start sorted: next_permutation steps upwards and returns false on wrapping round,
        // so from 0, 1, 2 the loop covers all six orders.
        std::array<int, 3> order = {0, 1, 2};
        do {
            const char* upgrade_keys[] = {"def1_active", "def2_active", "def3_active",
                                          "atk1_active", "atk2_active", "atk3_active"};
            // The store outlives the loop pass, so ownership and money are reset for each order.
            // Otherwise the second order would begin with the upgrades bought in the first, and
            // the base values expected below would be wrong.
            for (const char* k : upgrade_keys) m.store().set_string(k, "");
            m.store().set_int("money", 100000);
            // Runs after the reset because opening zone select rewrites "damage" and "atk" from
            // the owned upgrades, which brings both back to 25 and 1.5 before the first purchase.
            open_zone_select();
            int damage = 25;
            float atk = 1.5f;
            std::string trail;
            for (int step : order) {
                trail += std::string(kind.ops[step]) + " ";
                m.go(plan::kShop);
                // An assertion, since the expectations after it mean nothing if the operation was
                // not carried out. The shop is looked up again on each step because the scene has
                // been loaded anew.
                ASSERT_TRUE(game::operations().call(*m.find("shop"), kind.ops[step], ""));
                // For the defence order 1, 0, 2 the expected values run 25 - 3 = 22, then 17, then
                // 15: the reduction belongs to the upgrade, not to its place in the order.
                damage -= kind.damage_less[step];
                if (kind.attack) atk += 0.5f;
                EXPECT_EQ(m.store().get_int("damage"), damage) << "in the shop after " << trail;
                EXPECT_FLOAT_EQ(m.store().get_float("atk"), atk) << "in the shop after " << trail;
                // The fresh controller derives both values again from what is owned. They must
                // match what the shop wrote, or a visit to zone select would undo or double a
                // purchase.
                open_zone_select();
                EXPECT_EQ(m.store().get_int("damage"), damage) << "zone select after " << trail;
                EXPECT_FLOAT_EQ(m.store().get_float("atk"), atk) << "zone select after " << trail;
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
    // The attack family comes last and its final order buys all three, so this key is still set
    // when the loops end.
    EXPECT_EQ(m.store().get_string("atk2_active"), "true");
}

TEST_F(ZoneSelect, LivesThroughTheMenuScenesAndHandsOverTheZone) {
    m.go(plan::kZoneSelect);
    // A handle rather than a pointer, because it can still be tested after the object is
    // destroyed. The checks below rely on it turning false.
    engine::Obj lc = m.find("level_change")->handle();
    EXPECT_EQ(m.tracker()->zone_detect, "");
    controller()->zone_detect("zone04");
    // The scene change asked for by zone_detect() takes effect during a frame, so the active scene
    // is read after a tick.
    m.h.tick();
    EXPECT_EQ(m.world().active_scene_name(), "zone04");
    EXPECT_EQ(m.tracker()->zone_detect, "zone04");
    for (int index : {plan::kShop, 3, 8}) {
        m.go(index);
        EXPECT_TRUE(lc) << "kept at index " << index;
    }
    m.go(plan::level_index(1, 1));
    EXPECT_FALSE(lc) << "gone the first frame of a level";
    EXPECT_EQ(m.tracker()->zone_detect, "zone04") << "the tracker keeps the last zone";

    // The level removed the first controller, so a second one is needed to show that the main menu
    // removes it too. The handle must be taken again for that.
    m.go(plan::kZoneSelect);
    lc = m.find("level_change")->handle();
    m.go(plan::kMainMenu);
    EXPECT_FALSE(lc) << "gone at the main menu";
}

TEST_F(ZoneSelect, VideoButtonFollowsTheNetworkEveryFrame) {
    open_zone_select();
    // Both are switched on by hand, so the checks below can pass only if the next frame switches
    // them off again.
    m.button("play_ads")->interactable = true;
    m.find("play_img")->set_active(true);
    m.h.tick();
    EXPECT_FALSE(m.button("play_ads")->interactable) << "no rewarded video is ready";
    EXPECT_FALSE(shown("play_img"));
}

TEST_F(ZoneSelect, ControlsLoadTheirScenes) {
    open_zone_select();
    controller()->shop();
    // Checked before the tick, while the zone-select scene and its "moneytxt" are still loaded;
    // the tick then brings in the shop.
    EXPECT_EQ(controller()->money.object(), m.find("moneytxt")->handle()) << "rebound before the shop loads";
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), plan::kShop);

    controller()->next_scene();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), 3);

    engine::Obj music = m.find("music")->handle();
    controller()->back();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), plan::kMainMenu);
    EXPECT_TRUE(music) << "back() leaves the music";

    open_zone_select();
    // The handle identifies the object itself. A lookup by name would also succeed with the new
    // scene's music, so the comparison below needs the old handle to tell the two apart.
    music = m.find("music")->handle();
    controller()->previous_scene();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), plan::kMainMenu);
    EXPECT_NE(m.find("music")->handle(), music) << "the old music went; the main menu brought its own";
}

TEST_F(ZoneSelect, RewardMessageShowsAfterItsWait) {
    open_zone_select();
    controller()->active_message();
    // Brackets the wait: the message is still hidden after 0.75 s and shown after 0.85 s in total.
    m.h.run_seconds(0.75f);
    EXPECT_FALSE(shown("reward_msg"));
    m.h.run_seconds(0.1f);
    EXPECT_TRUE(shown("reward_msg"));
}

}  // namespace
