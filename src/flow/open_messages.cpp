#include "flow/open_messages.hpp"

namespace game {

void open_messages::on_start() { player = find("player"); }

void open_messages::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "Player" || active) return;
    // Without its panel a frozen game would have no control to resume it.
    engine::GameObject* m = message.get();
    if (!m) return;
    m->set_active(true);
    active = true;
    world().set_time_scale(0);
}

void open_messages::exit_message() {
    if (engine::GameObject* m = message.get()) m->set_active(false);
    world().set_time_scale(1);
}

}  // namespace game
