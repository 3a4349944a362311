/*
 * Picks the assets folder, an override before the installed one; a change empties the clip cache,
 * whose paths lead into the old folder.
 */
#include "platform/audio/audio_system.hpp"

#include "platform/asset_dir.hpp"
#include "platform/audio/clip_library.hpp"

namespace engine::audio {

namespace {
std::string g_override;
}  // namespace

std::string asset_dir() { return g_override.empty() ? installed_asset_dir() : g_override; }

void set_asset_dir(std::string dir) {
    g_override = std::move(dir);
    clear_clips();
}

}  // namespace engine::audio
