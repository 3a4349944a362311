#include "platform/audio/audio_system.hpp"

#include <SDL.h>

#include <filesystem>

#include "platform/audio/clip_library.hpp"

namespace engine::audio {

namespace {
namespace fs = std::filesystem;
std::string g_override;

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

std::string asset_dir() {
    if (!g_override.empty()) return g_override;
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

void set_asset_dir(std::string dir) {
    g_override = std::move(dir);
    clear_clips();
}

}  // namespace engine::audio
