#pragma once
// The shop upgrades a run starts with (`--upgrades N`, `--grant-upgrades`).
#include "platform/store/progress_store.hpp"

namespace game {

/// @brief Writes what a player who has bought the `cheapest` cheapest shop
/// upgrades has: their ownership flags, "atk" 1.5 plus 0.5 for each attack
/// upgrade and "damage" 25 less what each defence upgrade takes off; all six
/// give "atk" 3 and "damage" 15. `--upgrades N` (`--grant-upgrades`: all six).
void grant_upgrades(engine::ProgressStore& store, int cheapest = 6);

}  // namespace game
