#pragma once
// The audio device and the global audio pause.
//
// Until `open_device()` succeeds (and after `close_device()`), sound goes to a
// silent backend that keeps exactly the same source state, so headless runs and
// tests can check what plays. The app opens the device only when it has a window.
#include <string>

namespace engine::audio {

/// @brief Pauses or resumes every audio source at once (the mute switch).
/// Sources keep their own play and pause state underneath.
void set_paused(bool on);
bool paused();

/// @brief The rate and channels every clip in assets/ is stored at, and the
/// device is opened with: a clip in the device's own format is used as loaded,
/// with no resampling at launch.
constexpr int kClipRate = 22050;
constexpr int kClipChannels = 1;

/// @brief Opens SDL_mixer on the default device at the clips' format; false
/// (the silent backend stays) when there is none.
bool open_device();
/// @brief Stops every sound and closes the device; the silent backend takes over.
void close_device();
/// @brief True while SDL_mixer plays the sound.
bool device_open();

/// @brief The assets folder: set_asset_dir(), else GAME_ASSET_DIR, else next to the executable.
std::string asset_dir();
/// @brief Overrides the assets folder ("" restores the default) and forgets the clips.
void set_asset_dir(std::string dir);

}  // namespace engine::audio
