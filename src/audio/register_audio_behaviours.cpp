/*
 * Registers the audio behaviours under the names and fields scene data uses, and the two mute
 * methods as named operations.
 */
#include "audio/register_audio_behaviours.hpp"

#include "audio/music.hpp"
#include "audio/mute.hpp"
#include "audio/sfx_loop.hpp"
#include "audio/sound_destroy.hpp"
#include "flow/operations.hpp"
#include "platform/registry.hpp"

namespace game {

void register_audio_behaviour_types(engine::TypeRegistry& reg) {
    reg.add<music>("music").field("actual_level", &music::actual_level);
    reg.add<mute>("mute").field("soundoff", &mute::soundoff).field("sound", &mute::sound);
    reg.add<sfx_loop>("sfx_loop").field("sounds", &sfx_loop::sounds).used_by_no_scene();
    reg.add<sound_destroy>("sound_destroy").field("time", &sound_destroy::time);

    // Operations live in a table of their own, apart from reg, and are looked up by these strings,
    // not by the C++ names.
    operation_table& ops = operations();
    ops.add("mute_game", &mute::mute_game);
    ops.add("desmute", &mute::desmute);
}

}  // namespace game
