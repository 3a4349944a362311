/*
 * Pushes the current settings into the audio and the frame loop, and uses a text signature of the
 * bindings to notice when held keys must be released.
 */
#include "experience/shared_settings.hpp"

#include "platform/audio/volume.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/settings/settings.hpp"

namespace game {

std::string binding_signature() {
    const engine::settings::Settings& s = engine::settings::current();
    std::string sig;
    // The line break keeps neighbours apart: without it "ab", "c" and "a", "bc" would look the
    // same.
    for (const std::string& k : s.keys) sig += k + '\n';
    for (const std::string& p : s.pad) sig += p + '\n';
    return sig;
}

bool apply_shared_settings(engine::FrameLoop& loop, std::string& applied_keys) {
    const engine::settings::Settings& s = engine::settings::current();
    engine::audio::set_music_volume(float(s.music_volume) / 100.f);
    engine::audio::set_effects_volume(float(s.effects_volume) / 100.f);
    loop.set_speed(double(s.game_speed) / 100.0);
    std::string keys = binding_signature();
    // Unchanged bindings leave held keys alone, so moving a volume slider does not interrupt a
    // run.
    if (keys == applied_keys) return false;
    loop.input().release_all();
    applied_keys = std::move(keys);
    return true;
}

}  // namespace game
