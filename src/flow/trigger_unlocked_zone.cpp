#include "flow/trigger_unlocked_zone.hpp"

namespace game {

// Only ever raises the value: replaying this level after later bosses have
// opened zones 3 to 6 must not lock them again.
void trigger_unlocked_zone::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "Player") return;
    if (store().get_int("zones_unlocked") < 2) store().set_int("zones_unlocked", 2);
}

}  // namespace game
