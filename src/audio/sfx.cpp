#include "audio/sfx.hpp"

namespace game {

// Not persistent: each scene holds its own sfx, which takes over once the
// previous scene's instance has gone with its scene.
void sfx::on_create() {
    if (!inst) {
        inst = engine::Ref<sfx>(this);
        return;
    }
    remove_self();
}

// One source: a new effect cuts the one still playing.
void sfx::playaudio(const std::string& clip) {
    engine::audio::AudioSource* s = sounds.get();
    if (!s) return;
    s->set_clip(clip);
    s->play();
}

}  // namespace game
