#pragma once
// The damage assist: a progress store that passes everything through to the
// real one, except that inside levels a read of "damage" (the hit size the life
// bar takes from the store) is scaled by the settings' damage scale. Nothing is
// written differently, so the saved "damage" of the defence upgrades stays as
// the shop left it, and at 100 % (the default) every read is the stored value.
#include <functional>
#include <memory>

#include "platform/store/progress_store.hpp"

namespace game {

/// @brief `inner` wrapped; `in_level` says whether a level is being played (the
/// default: the active scene of the current world is one of the level scenes).
std::unique_ptr<engine::ProgressStore> with_damage_scale(std::unique_ptr<engine::ProgressStore> inner,
                                                         std::function<bool()> in_level = {});

}  // namespace game
