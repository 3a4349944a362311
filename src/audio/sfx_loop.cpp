#include "audio/sfx_loop.hpp"

#include "platform/audio/audio_source.hpp"

namespace game {

// Not persistent: each scene that needs it holds its own, which takes over once
// the previous scene's instance has gone with its scene.
void sfx_loop::on_create() {
    if (!inst) {
        inst = engine::Ref<sfx_loop>(this);
        return;
    }
    remove_self();
}

void sfx_loop::playaudio(const std::string& clip) {
    engine::GameObject* o = sounds.get();
    auto* source = o ? o->get<engine::audio::AudioSource>() : nullptr;
    if (!source) return;
    source->set_clip(clip);
    source->play();
}

}  // namespace game
