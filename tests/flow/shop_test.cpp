// The shop: purchase buttons opened by the balance, hidden once owned, the
// purchases and their confirmations; and the test form that stores a number.
#include <gtest/gtest.h>

#include "flow/save.hpp"
#include "flow/shop_defense.hpp"
#include "flow/shop_manager.hpp"
#include "menu_world.hpp"
#include "platform/ui/input_field.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::World;
using flow_test::add_button;

// Runs the shop against known balances and checks three things per purchase button: open, visible
// and owned. The fixture builds a shop scene by hand inside the scene plan, and open_shop() stores
// a balance and enters it, so the buttons reflect that balance. Purchases then go through
// shop_defense, which changes the store and shows a confirmation, and closing the confirmation
// refreshes the balance label. The two form tests at the end stand apart from the shop and cover
// how a typed number is stored and shown.
const char* const kButtons[] = {"buy_def", "buy_def2", "buy_def3", "buy_atk", "buy_atk2", "buy_atk3"};
const char* const kOwned[] = {"def1_active", "def2_active", "def3_active", "atk1_active", "atk2_active", "atk3_active"};
// In the row order of kButtons, so one row number gives both the button and its price.
const int kPrices[] = {1800, 4000, 7000, 2500, 4500, 10000};

struct Shop : ::testing::Test {
    flow_test::menu_world m;

    void SetUp() override {
        m.builders[0] = [](World& w) { flow_test::add_music(w); };
        m.builders[plan::kShop] = [](World& w) {
            for (const char* n : kButtons) add_button(w, n);
            w.create("buy_def_message").set_active(false);
            w.create("buy_atk_message").set_active(false);
            w.create("moneytxt").add<engine::ui::Text>();
            w.create("shop_manager").add<game::shop_manager>();
            auto& shop = w.create("shop").add<game::shop_defense>();
            // Lists the shop's button fields in the order of kButtons, so the loop below can fill
            // them by row. A swap in either list would tie a button to another row's price.
            engine::Ref<engine::ui::Button>* rows[] = {&shop.buy_def, &shop.buy_def2, &shop.buy_def3,
                                                       &shop.buy_atk, &shop.buy_atk2, &shop.buy_atk3};
            for (int i = 0; i < 6; ++i) *rows[i] = engine::Ref<engine::ui::Button>(w.find_any(kButtons[i]));
            // find_any() because the confirmations are already hidden, and the world's plain
            // find() passes over hidden objects.
            shop.buy_def_message = w.find_any("buy_def_message");
            shop.buy_atk_message = w.find_any("buy_atk_message");
            shop.shop_managerr = w.find_any("shop_manager");
        };
        m.install();
        m.go(0);
    }
    // The balance must be stored before the shop loads, since the buttons are opened when it
    // starts. Going through scene 0 makes a repeated call a new visit.
    void open_shop(int money) {
        m.store().set_int("money", money);
        m.go(0);
        m.go(plan::kShop);
    }
    game::shop_defense& shop() { return *m.get<game::shop_defense>("shop"); }
    // Kept apart from shown(): a button that is too dear is visible but closed, an owned one is
    // hidden and closed.
    bool open(int row) { return m.button(kButtons[row])->interactable; }
    bool shown(std::string_view o) { return m.find(o)->active_self(); }
};

// Tests both sides of the limit for each row: buy_def opens at 1800 and stays closed at 1799.
TEST_F(Shop, ABalanceEqualToThePriceOpensTheButton) {
    for (int row = 0; row < 6; ++row) {
        open_shop(kPrices[row]);
        EXPECT_TRUE(open(row)) << kButtons[row] << " at " << kPrices[row];
        open_shop(kPrices[row] - 1);
        EXPECT_FALSE(open(row)) << kButtons[row] << " at " << kPrices[row] - 1;
        EXPECT_TRUE(shown(kButtons[row])) << "a button the balance does not cover stays visible";
    }
}

TEST_F(Shop, APurchaseClosesWhatTheNewBalanceNoLongerCovers) {
    m.store().set_int("damage", 25);
    open_shop(9000);
    // 9000 covers the five prices up to 7000 but not the 10000 of buy_atk3.
    const bool before[] = {true, true, true, true, true, false};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(open(row), before[row]) << kButtons[row];

    // The buttons of this scene come without an action, so the test binds the purchase itself. The
    // lambda looks the shop up when the click happens.
    m.button("buy_def2")->on_click([this] { shop().active_def2(); });
    m.click("buy_def2");
    EXPECT_EQ(m.store().get_int("money"), 5000);
    EXPECT_EQ(m.store().get_string("def2_active"), "true");
    EXPECT_EQ(m.store().get_int("damage"), 22);
    EXPECT_FALSE(shown("buy_def2")) << "owned: hidden";
    // With 5000 left, 1800, 2500 and 4500 are still covered while 7000 and 10000 are not; buy_def2
    // is closed because it is owned.
    const bool after[] = {true, false, false, true, true, false};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(open(row), after[row]) << kButtons[row];

    // The balance label catches up when the confirmation is closed.
    EXPECT_TRUE(shown("buy_def_message"));
    EXPECT_EQ(m.label("moneytxt")->text, "9000");
    shop().buydef_message_off();
    EXPECT_FALSE(shown("buy_def_message"));
    EXPECT_EQ(m.label("moneytxt")->text, "5000");
}

TEST_F(Shop, AttackPurchasesRaiseAtkAndConfirmAsAttack) {
    m.store().set_float("atk", 1.5f);
    open_shop(20000);
    shop().active_atk3();
    // The second purchase follows without a tick, so it has to start from the balance the first
    // one left: 20000 - 10000 = 10000, then 7500.
    shop().active_atk();
    // The two purchases together add 1.0; the test does not fix the share of each.
    EXPECT_FLOAT_EQ(m.store().get_float("atk"), 2.5f);
    EXPECT_EQ(m.store().get_int("money"), 20000 - 10000 - 2500);
    EXPECT_TRUE(shown("buy_atk_message"));
    EXPECT_FALSE(shown("buy_def_message"));
    shop().buyatk_message_off();
    EXPECT_FALSE(shown("buy_atk_message"));
    EXPECT_EQ(m.label("moneytxt")->text, "7500");
}

TEST_F(Shop, OwnedUpgradesAreHiddenEveryTimeTheShopOpens) {
    m.store().set_string("def1_active", "true");
    m.store().set_string("atk3_active", "true");
    m.store().set_string("def3_active", "yes");  // only "true" counts as owned
    for (int visit = 0; visit < 2; ++visit) {
        // 100000 covers all six prices, so a hidden or closed button can only be the result of
        // ownership. The second visit shows that the state comes from the store and not from the
        // earlier scene.
        open_shop(100000);
        const bool visible[] = {false, true, true, true, true, false};
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(shown(kButtons[row]), visible[row]) << kButtons[row] << ", visit " << visit;
            if (!visible[row]) {
                EXPECT_FALSE(open(row)) << kButtons[row];
            }
        }
    }
}

TEST_F(Shop, ExitLeadsToTheMainMenuWithItsOwnMusic) {
    open_shop(0);
    // Held as a handle because the object is removed on the way out: the handle then tests false,
    // where a raw pointer would dangle. The music found by name afterwards is the one the main
    // menu has just built.
    engine::Obj music = m.find("music")->handle();
    m.get<game::shop_manager>("shop_manager")->shop_exit();
    m.h.tick();
    EXPECT_EQ(m.world().active_scene(), plan::kMainMenu);
    EXPECT_FALSE(music);
    EXPECT_NE(m.find("music"), nullptr);
}

// The test form: only a whole number text is stored.
TEST(SaveForm, StoresOnlyTextThatIsANumber) {
    test::Harness h;
    engine::GameObject& form = h.object("form");
    auto& field = form.add<engine::ui::InputField>();
    auto& label = form.add<engine::ui::Text>();
    auto& s = form.add<game::save>();
    s.caixa_txt = engine::Ref<engine::ui::InputField>(&field);
    s.txt = engine::Ref<engine::ui::Text>(&label);
    h.world().store().set_float("pontos", 4.f);
    struct Case {
        const char* typed;
        float stored;  // what "pontos" holds afterwards
    };
    // The rows run in order on one store, so refused text shows the number of the row before:
    // "abc" leaves 2.5 and "1,5" leaves 7. Spaces around a number and an exponent are accepted;
    // trailing letters, a decimal comma and "nan" are refused.
    const Case cases[] = {{"2.5", 2.5f}, {"abc", 2.5f}, {"", 2.5f},      {"12abc", 2.5f}, {" 7 ", 7.f},
                          {"1,5", 7.f},  {"-3.25", -3.25f}, {"nan", -3.25f}, {"1e3", 1000.f}};
    for (const Case& c : cases) {
        field.text = c.typed;
        s.save_float();
        EXPECT_FLOAT_EQ(h.world().store().get_float("pontos"), c.stored) << "typed '" << c.typed << "'";
        // The field follows the stored number after refused text as well, not just after a
        // successful save.
        EXPECT_FLOAT_EQ(s.testef, c.stored);
    }
}

TEST(SaveForm, ShowsTheStoredNumberInItsShortestForm) {
    struct Case {
        float stored;
        const char* shown;
    };
    // The text is the shortest that still names the same float: 0.1f gives "0.1" and not the
    // longer digits of its exact value, and 1234567 is written without an exponent.
    for (Case c : {Case{2.5f, "2.5"}, Case{0.1f, "0.1"}, Case{100.f, "100"}, Case{-0.75f, "-0.75"}, Case{0.f, "0"}, Case{1234567.f, "1234567"}})
        EXPECT_EQ(game::shortest_float_text(c.stored), c.shown);
    test::Harness h;
    h.world().store().set_float("pontos", 0.1f);
    engine::GameObject& form = h.object("form");
    auto& label = form.add<engine::ui::Text>();
    // Only the label is wired; showing the stored number on start must not need the input field.
    form.add<game::save>().txt = engine::Ref<engine::ui::Text>(&label);
    h.tick();
    EXPECT_EQ(label.text, "0.1");
}

}  // namespace
