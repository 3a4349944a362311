#pragma once
// The difficulty curve: the built-in player with human limits (a reaction time
// of 0.2 s, give or take 0.05 s, seeded per attempt) plays a level as a player
// would, with the upgrades the coins of the levels before it buy, until he wins
// or has made ten attempts. `game --check-levels --difficulty` prints the
// attempts and deaths of every level (`--scene X`: of one).
#include <ostream>
#include <string>

namespace game::difficulty {

struct LevelRun {
    int attempts = 0;  // made, up to and including the first win
    int deaths = 0;    // attempts that ended with the hero dead
    int timeouts = 0;  // attempts that ran out of time, neither won nor lost
    bool won = false;
    int upgrades = 0;  // the cheapest ones it was played with
};

constexpr int kMaxAttempts = 10;
constexpr long kAttemptTicks = 21600;  // 6 minutes of play, as the finish proofs

/// @brief Plays level scene `index` until a win or `max_attempts` attempts;
/// attempt k plays with seed k.
LevelRun play_level(int index, int max_attempts = kMaxAttempts, long attempt_ticks = kAttemptTicks);

/// @brief Prints one row per level (all 36, or just `scene`); 0 when every one
/// was won within its attempts, 1 if not, 2 for an unknown scene.
int print_curve(std::ostream& out, const std::string& scene = "", int max_attempts = kMaxAttempts);

}  // namespace game::difficulty
