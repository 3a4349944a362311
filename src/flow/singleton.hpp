#pragma once
// Persistent singletons: the first live instance of a behaviour claims the static
// reference and keeps its object across scene loads; a later copy removes its own
// object. A removed instance leaves the reference empty, so the next copy takes over.
#include "platform/behaviour.hpp"

namespace game {

/// @brief Runs the claim on creation; returns true if `self` became the instance.
template <class T>
bool claim_singleton(T& self, engine::Ref<T>& inst, bool persistent = true) {
    if (!inst) {
        inst = engine::Ref<T>(&self);
        if (persistent) self.object().make_persistent();
        return true;
    }
    self.world().remove(self.object().handle());
    return false;
}

}  // namespace game
