#pragma once
#include "setup/options.hpp"

namespace game {
/// @brief Runs the game as the options say; returns the process exit code.
int run(const Options& options);
}
