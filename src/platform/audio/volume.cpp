/*
 * Holds the two group volumes, clamped to 0..1 as they are set, and sorts clips into groups by
 * their path.
 */
#include "platform/audio/volume.hpp"

#include "platform/audio/clip_library.hpp"

namespace engine::audio {

namespace {
float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
float music_ = 1, effects_ = 1;
}  // namespace

void set_music_volume(float v) { music_ = clamp01(v); }
void set_effects_volume(float v) { effects_ = clamp01(v); }
float music_volume() { return music_; }
float effects_volume() { return effects_; }

bool is_music(const Clip& clip) {
    const std::string& p = clip.path;
    // The second test catches a relative path that starts with the folder, with no slash before
    // it.
    return p.find("/music/") != std::string::npos || p.rfind("music/", 0) == 0;
}

}  // namespace engine::audio
