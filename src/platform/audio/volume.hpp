#pragma once
// The player's two volume sliders: every source's own volume is multiplied by
// the music volume (clips from assets/music) or the effects volume (the rest).
// Both are 1 unless the settings say otherwise; the global pause (the mute
// switch) silences everything on top of them.
#include <string_view>

namespace engine::audio {

struct Clip;

void set_music_volume(float v);    ///< 0..1
void set_effects_volume(float v);  ///< 0..1
float music_volume();
float effects_volume();
/// @brief True for a clip whose file lies in a "music" folder.
bool is_music(const Clip& clip);
/// @brief The volume of the music or the effects group.
inline float group_volume(bool music) { return music ? music_volume() : effects_volume(); }

}  // namespace engine::audio
