#pragma once
// The coin curve: the coins a player can have collected by the end of each
// zone, in one pass that takes every coin, against the cumulative price of the
// cheapest shop upgrades. The shop has to matter: by the end of zone 2 the
// coins buy Armor I, by the end of zone 4 Armor I and Blaster I, by the end of
// zone 6 Armor I, Blaster I and Armor II (8,300). `--check-levels` prints it
// and fails where the curve drops below that line.
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace game::coin_curve {

/// @brief How many of the cheapest upgrades the coins of zones 1..z must buy.
constexpr std::array<int, 6> kUpgradesBy{0, 1, 1, 2, 2, 3};

/// @brief Prints the curve for the coins placed in each zone's six levels and
/// returns one problem line for each zone where it lies below the line.
std::vector<std::string> check(const std::array<int, 6>& coins_per_zone, std::ostream& out);

}  // namespace game::coin_curve
