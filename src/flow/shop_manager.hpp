#pragma once
// The shop's balance label and its way out.
#include "platform/behaviour.hpp"
#include "platform/ui/text.hpp"

namespace game {

class shop_manager : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> money;  // "moneytxt", found on creation
    engine::Obj music;                    // the menu music, found by "music" on creation

    void on_create() override;
    /// @brief Shows the balance "money".
    void updateMoney();
    /// @brief Back to the main menu, which brings its own music.
    void shop_exit();
};

}  // namespace game
