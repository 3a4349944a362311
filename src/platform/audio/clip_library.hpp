#pragma once
// Sound clips by name, found in assets/sounds or assets/music (.wav or .ogg) and
// cached for the run. The length comes from the file's header, so the silent
// backend can end a clip when the real one would.
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine::audio {

struct Clip {
    std::string name;
    std::string path;
    double length = -1;  ///< seconds; below 0 when the file does not say
    Mix_Chunk* chunk = nullptr;  ///< decoded by the mixer backend on first play
    bool chunk_failed = false;
};

/// @brief Looks again for the clips that were missing: their files may have
/// come since (the web page loads the sound after the game has started).
/// Returns the names that had been missing.
std::vector<std::string> forget_missing_clips();

/// @brief The clip of that name ("jump", "level1.ogg", "music/level1"), or null
/// when no file matches: that is reported on stderr once per name.
Clip* find_clip(std::string_view name);
/// @brief Frees decoded chunks (the device closes) but keeps names and lengths.
void free_chunks();
/// @brief Forgets every clip (the assets folder changed).
void clear_clips();

/// @brief Seconds of sound in a .wav or .ogg (Vorbis or Opus) file; below 0 if unknown.
double clip_length(const std::string& path);

}  // namespace engine::audio
