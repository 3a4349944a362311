#pragma once
namespace engine {
class TypeRegistry;
/// @brief Registers the audio component "AudioSource".
void register_audio_types(TypeRegistry& reg);
}  // namespace engine
