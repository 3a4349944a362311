#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string scene;         // name or index; empty: the first scene
    std::string level;         // a custom level's map file (--level FILE.tmj)
    long ticks = -1;           // -1: run until the window closes (headless: the demo length)
    std::string store;         // empty: the default store path
    bool memory_store = false; // --store :memory:
    std::string input;         // scripted input file
    std::string dump_state;    // JSON state after the run
    std::string screenshot;    // PNG of the last frame
    std::uint64_t seed = 1;
    long reload_at = -1;       // reload the scene shown at this tick, once (-1: never)
    bool autoplay = false;     // play the level headless; exit 0 once it is won, 3 if not
    std::string record;        // write the player's input here (--record)
    bool check_levels = false; // check every level scene and exit 0 or 1
    bool difficulty = false;   // with check_levels: the difficulty curve instead (docs/levels.md)
    bool grant_upgrades = false; // start with all six shop upgrades bought (docs/levels.md)
    int screen_w = 0, screen_h = 0; // --screen WxH (0: a 1280x720 screen, or the window's own size)
    int upgrades = 0;            // --upgrades N: start with the N cheapest bought (0: none)
    static constexpr int kAffordableUpgrades = -1;  // --upgrades affordable: what the coins before the scene buy
    long soak_ticks = -1;      // --soak: play this many ticks of everything and check for leaks (-1: no)
};

/// @brief Parses argv; on a problem returns nullopt and sets `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace game
