#include "level_objects/coin.hpp"

#include "audio/sfx.hpp"
#include "flow/ui_management.hpp"
#include "platform/ui/text.hpp"

namespace game {

void coin::on_start() { player = find("player"); }

void coin::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "Player" && other.tag != "null") return;
    // A coin already on its way out is not counted again (two collectors may
    // begin touching it in the same step).
    if (self().removal_pending()) return;
    remove_self();
    if (ui_management* ui = ui_management::inst.get()) {
        ui->coins00 += 1;
        ui->coins += 1;
        if (engine::ui::Text* label = ui->coins_txt.get()) label->set_text(std::to_string(ui->coins));
    }
    play_sfx(coin_sound);
}

}  // namespace game
