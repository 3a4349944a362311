#pragma once
// `game --check-levels`: loads every level of the scene list (indices 9 to 44)
// in a fresh world and checks what a level needs to be played and won: the
// frame (hero, interface, camera, clean-up markers, sound player, kill plane),
// every template it names, a way to finish (an exit, or the zone's boss), and
// no gap over a pit narrow enough for the hero to cling in (gap_check.hpp);
// then the coin curve of all the levels against the shop's prices (coin_curve.hpp).
// Each problem is one line naming the scene; the exit code is 0 or 1.
#include <ostream>
#include <string>
#include <vector>

namespace game {

/// @brief The problems of the level at scene index `index` (empty: none), with
/// the scenes and templates of `asset_dir`.
/// `coins`, if given, receives the number of coins the level holds.
std::vector<std::string> check_level(int index, const std::string& asset_dir = GAME_ASSET_DIR, int* coins = nullptr);

/// @brief Checks every level; writes the problems and a summary to `out`.
int check_levels(std::ostream& out);

}  // namespace game
