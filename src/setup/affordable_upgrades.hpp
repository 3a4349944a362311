#pragma once
// What a player can have bought on reaching a level in one pass that takes
// every coin: the coins of all the levels before it, spent on the cheapest
// shop upgrades. The boss proofs start with that (`--upgrades affordable`),
// so a boss is proven beatable with what the shop can really have sold.
#include <string>

namespace game::affordable {

/// @brief The coins placed in the level scene at `index` (0 if it does not load).
int coins_in_level(int index);

/// @brief The coins of every level scene before `index` (levels only, not menus).
int coins_before(int index);

/// @brief How many of the cheapest upgrades the coins before `index` buy.
int upgrades_before(int index);

}  // namespace game::affordable
