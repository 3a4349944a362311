#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
/// @brief The menu music, the mute switch, sfx_loop and sound_destroy, with the
/// mute operations that buttons may call.
void register_audio_behaviour_types(engine::TypeRegistry& reg);
}
