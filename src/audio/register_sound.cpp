/*
 * Registers sfx with its audio source as the one authored field.
 */
#include "audio/register_sound.hpp"

#include "audio/sfx.hpp"
#include "platform/registry.hpp"

namespace game {

void register_sound_types(engine::TypeRegistry& reg) { reg.add<sfx>("sfx").field("sounds", &sfx::sounds); }

}  // namespace game
