#pragma once
#include <string>

namespace engine {

/// @brief Where the shipped assets are: GAME_ASSET_DIR when it exists (a
/// development build), else assets/ next to the executable or an installed
/// <prefix>/share/skyrunner/assets, else "assets". Looked up once.
const std::string& installed_asset_dir();

}  // namespace engine
