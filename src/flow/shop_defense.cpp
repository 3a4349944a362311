#include "flow/shop_defense.hpp"

#include "flow/shop_manager.hpp"
#include "platform/progress_store.hpp"

namespace game {

void shop_defense::on_create() { verify(); }

void shop_defense::verify() {
    struct Row {
        engine::Ref<engine::ui::Button>& button;
        const char* key;
        int price;
    };
    Row rows[] = {{buy_def, "def1_active", 1800},  {buy_def2, "def2_active", 4000},
                  {buy_def3, "def3_active", 7000}, {buy_atk, "atk1_active", 2500},
                  {buy_atk2, "atk2_active", 4500}, {buy_atk3, "atk3_active", 10000}};
    for (Row& r : rows) {
        engine::ui::Button* b = r.button.get();
        if (!b) continue;
        bool owned = store().get_string(r.key) == "true";
        int money = store().get_int("money");
        if (!owned) {
            b->interactable = money >= r.price;
        } else {
            b->interactable = false;
            b->object().set_active(false);
        }
    }
}

// A purchase's three writes are saved together: never owned but not paid for.
void shop_defense::buy_defence(const char* key, int price, int less_damage) {
    {
        engine::StoreGroup purchase(store());
        store().set_string(key, "true");
        store().set_int("money", store().get_int("money") - price);
        store().set_int("damage", store().get_int("damage") - less_damage);
    }
    store().backup();
    if (engine::GameObject* m = buy_def_message.get()) m->set_active(true);
    verify();
}

void shop_defense::buy_attack(const char* key, int price) {
    {
        engine::StoreGroup purchase(store());
        store().set_string(key, "true");
        store().set_int("money", store().get_int("money") - price);
        store().set_float("atk", store().get_float("atk") + 0.5f);
    }
    store().backup();
    if (engine::GameObject* m = buy_atk_message.get()) m->set_active(true);
    verify();
}

void shop_defense::active_def() { buy_defence("def1_active", 1800, 5); }
void shop_defense::active_def2() { buy_defence("def2_active", 4000, 3); }
void shop_defense::active_def3() { buy_defence("def3_active", 7000, 2); }
void shop_defense::active_atk() { buy_attack("atk1_active", 2500); }
void shop_defense::active_atk2() { buy_attack("atk2_active", 4500); }
void shop_defense::active_atk3() { buy_attack("atk3_active", 10000); }

void shop_defense::close_message(engine::Obj message) {
    if (engine::GameObject* o = shop_managerr.get())
        if (auto* manager = o->get<shop_manager>()) manager->updateMoney();
    if (engine::GameObject* m = message.get()) m->set_active(false);
}

void shop_defense::buydef_message_off() { close_message(buy_def_message); }
void shop_defense::buyatk_message_off() { close_message(buy_atk_message); }

}  // namespace game
