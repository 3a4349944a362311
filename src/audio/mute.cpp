/*
 * Swaps two icons, flips the engine's audio pause and stores the choice as text, which on_start()
 * reads back to pick the icon.
 */
#include "audio/mute.hpp"

#include "platform/audio/audio_system.hpp"

namespace game {

void mute::on_start() {
    sound = find("sound");
    soundoff = find("sound_off");
    // Only the exact text "false" shows the sound icon; anything else shows the other.
    show_icons(store().get_string("mute") == "false");
}

void mute::show_icons(bool sound_on) {
    if (engine::GameObject* s = sound.get()) s->set_active(sound_on);
    if (engine::GameObject* s = soundoff.get()) s->set_active(!sound_on);
}

void mute::mute_game() {
    show_icons(false);
    engine::audio::set_paused(!engine::audio::paused());
    store().set_string("mute", "true");
}

void mute::desmute() {
    show_icons(true);
    engine::audio::set_paused(!engine::audio::paused());
    store().set_string("mute", "false");
}

}  // namespace game
