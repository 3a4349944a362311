#pragma once
// The shop's six one-time upgrades: each button is open only while the balance
// covers its price and is hidden once its upgrade is owned. The purchase
// operations trust the buttons: they do not check the balance themselves.
#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"

namespace game {

class shop_defense : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> buy_def, buy_def2, buy_def3, buy_atk, buy_atk2, buy_atk3;
    engine::Obj buy_def_message;  // confirmation after a defence purchase
    engine::Obj buy_atk_message;  // confirmation after an attack purchase
    engine::Obj shop_managerr;    // the object carrying shop_manager

    void on_create() override;
    /// @brief Opens, closes or hides each button by the balance and ownership.
    void verify();

    void active_def();   // 1800: "damage" − 5
    void active_def2();  // 4000: "damage" − 3
    void active_def3();  // 7000: "damage" − 2
    void active_atk();   // 2500: "atk" + 0.5
    void active_atk2();  // 4500: "atk" + 0.5
    void active_atk3();  // 10000: "atk" + 0.5

    /// @brief Closes a confirmation and refreshes the balance label.
    void buydef_message_off();
    void buyatk_message_off();

private:
    void buy_defence(const char* key);
    void buy_attack(const char* key);
    void close_message(engine::Obj message);
};

}  // namespace game
