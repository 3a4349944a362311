/*
 * Sells the upgrades: verify sets the six buttons from the store, an active_ method leads to
 * buy_defence or buy_attack, and closing the confirmation refreshes the balance label. The store
 * is the only record of ownership and balance used here, so each purchase ends with another verify
 * to bring the buttons in line.
 */
#include "flow/shop_defense.hpp"

#include "flow/shop_manager.hpp"
#include "flow/upgrade_prices.hpp"
#include "platform/store/progress_store.hpp"

namespace game {

void shop_defense::on_create() { verify(); }

void shop_defense::verify() {
    struct Row {
        engine::Ref<engine::ui::Button>& button;
        const char* key;
    };
    Row rows[] = {{buy_def, "def1_active"},  {buy_def2, "def2_active"}, {buy_def3, "def3_active"},
                  {buy_atk, "atk1_active"}, {buy_atk2, "atk2_active"}, {buy_atk3, "atk3_active"}};
    for (Row& r : rows) {
        engine::ui::Button* b = r.button.get();
        if (!b) continue;
        // Any stored text other than "true" counts as not owned.
        bool owned = store().get_string(r.key) == "true";
        int money = store().get_int("money");
        if (!owned) {
            b->interactable = money >= upgrades::by_key(r.key).price;
        } else {
            b->interactable = false;
            // Nothing here shows the button again, since an upgrade is bought once.
            b->object().set_active(false);
        }
    }
}

// A purchase's three writes are saved together: never owned but not paid for.
void shop_defense::buy_defence(const char* key) {
    const upgrades::Upgrade& u = upgrades::by_key(key);
    {
        engine::StoreGroup purchase(store());
        store().set_string(key, "true");
        store().set_int("money", store().get_int("money") - u.price);
        store().set_int("damage", store().get_int("damage") - u.less_damage);
    }
    store().backup();
    if (engine::GameObject* m = buy_def_message.get()) m->set_active(true);
    // Spending can close other buttons: with 5000, buying def1 for 1800 leaves 3200, which still
    // covers atk1 at 2500 but not def2 at 4000.
    verify();
}

void shop_defense::buy_attack(const char* key) {
    const upgrades::Upgrade& u = upgrades::by_key(key);
    {
        engine::StoreGroup purchase(store());
        store().set_string(key, "true");
        store().set_int("money", store().get_int("money") - u.price);
        // "atk" is stored as a float because its steps are 0.5, while "damage" is kept as an int.
        store().set_float("atk", store().get_float("atk") + u.more_atk);
    }
    store().backup();
    if (engine::GameObject* m = buy_atk_message.get()) m->set_active(true);
    verify();
}

void shop_defense::active_def() { buy_defence("def1_active"); }
void shop_defense::active_def2() { buy_defence("def2_active"); }
void shop_defense::active_def3() { buy_defence("def3_active"); }
void shop_defense::active_atk() { buy_attack("atk1_active"); }
void shop_defense::active_atk2() { buy_attack("atk2_active"); }
void shop_defense::active_atk3() { buy_attack("atk3_active"); }

// The label is refreshed before the panel closes, and the panel closes even when no shop_manager
// is found.
void shop_defense::close_message(engine::Obj message) {
    if (engine::GameObject* o = shop_managerr.get())
        if (auto* manager = o->get<shop_manager>()) manager->updateMoney();
    if (engine::GameObject* m = message.get()) m->set_active(false);
}

void shop_defense::buydef_message_off() { close_message(buy_def_message); }
void shop_defense::buyatk_message_off() { close_message(buy_atk_message); }

}  // namespace game
