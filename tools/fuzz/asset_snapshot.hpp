#pragma once
// Some of the game's asset folders copied to a folder of the fuzz target's own, so
// that a crash found there replays against the same files later. Registers every
// game type too, as the game does before it loads anything.
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "setup/game_setup.hpp"

namespace fuzz {

struct AssetSnapshot {
    std::string dir;
    AssetSnapshot(const char* prefix, std::initializer_list<const char*> folders) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
        dir = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        fs::create_directories(dir + "/scenes");
        for (const char* folder : folders)
            fs::copy(std::string(GAME_ASSET_DIR) + "/" + folder, dir + "/" + folder, fs::copy_options::recursive);
        game::register_all_types();
    }
    ~AssetSnapshot() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    AssetSnapshot(const AssetSnapshot&) = delete;
    AssetSnapshot& operator=(const AssetSnapshot&) = delete;
};

}  // namespace fuzz
