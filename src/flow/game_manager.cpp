/*
 * Claims the shared `inst` on creation; the fields are left to others.
 */
#include "flow/game_manager.hpp"

#include "flow/singleton.hpp"

namespace game {

void game_manager::on_create() { claim_singleton(*this, inst); }

}  // namespace game
