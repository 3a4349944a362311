#include "platform/asset_dir.hpp"

#include <SDL.h>

#include <filesystem>

namespace engine {

namespace {
namespace fs = std::filesystem;

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

const std::string& installed_asset_dir() {
    static const std::string found = [] {
#ifdef GAME_ASSET_DIR
        if (is_dir(GAME_ASSET_DIR)) return std::string(GAME_ASSET_DIR);
#endif
        // An installed game (<prefix>/bin next to <prefix>/share/skyrunner/assets)
        // or a folder holding the executable and assets/ side by side.
        if (char* base = SDL_GetBasePath()) {
            fs::path b(base);
            SDL_free(base);
            for (fs::path p : {b / "assets", b / ".." / "share" / "skyrunner" / "assets"})
                if (is_dir(p)) return p.lexically_normal().string();
        }
        return std::string("assets");
    }();
    return found;
}

}  // namespace engine
