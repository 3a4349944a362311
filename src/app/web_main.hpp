#pragma once
#include "setup/options.hpp"

namespace game {
/// @brief Starts the game in a web page (Emscripten builds only): builds it on
/// the heap, hands its frames to the browser and returns at once. The page's
/// query string gives the options (index.html?scene=sandbox_level&seed=3).
int run_in_browser(const Options& options);
}  // namespace game
