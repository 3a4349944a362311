#pragma once
// `game --soak TICKS [--seed N] [--store PATH]`: a headless run of TICKS ticks
// of game time in which SoakDriver plays every level, the menus and the shop,
// with random input, pauses, restarts and deaths. It fails (exit 1) when:
//   - what the world holds alive the tick after a scene load (objects,
//     components, sequences, waits, delayed calls, scene listeners, physics
//     bodies and fixtures) differs from the first load of that scene;
//   - resident memory at the end is more than 5 % above that at the checkpoint:
//     ten minutes of game time, or a fifth of a shorter run, but not before the
//     driver's first lap (a quick tour of every level) has loaded every scene's
//     assets, which the game keeps once loaded.
// A crash is a failure too. Without --store it plays on a memory store, so a
// player's progress is never touched. The summary goes to `out`;
// GAME_SOAK_TRACE=1 also prints every load with the resident memory (stderr).
#include <ostream>

#include "setup/options.hpp"

namespace game {

int run_soak(const Options& options, std::ostream& out);

}  // namespace game
