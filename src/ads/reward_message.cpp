#include "ads/reward_message.hpp"

#include <string>

#include "flow/level_change.hpp"
#include "flow/ui_management.hpp"

namespace game {

// The counter shows the balance now; the next coin shows the level's count again.
void reward_message::update_coins() {
    if (ui_management* ui = ui_management::inst.get())
        if (engine::ui::Text* t = ui->coins_txt.get()) t->set_text(std::to_string(store().get_int("money")));
    remove_self();
}

void reward_message::update_coins_menu() {
    if (level_change* lc = engine::Ref<level_change>(level_chang).get())
        if (engine::ui::Text* t = lc->money.get()) t->set_text(std::to_string(store().get_int("money")));
    if (engine::GameObject* msg = reward_msg.get()) msg->set_active(false);
}

}  // namespace game
