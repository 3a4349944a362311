/*
 * Wraps a progress store and changes one read, get_int("damage"), according to the current
 * settings. The scale and the level test are evaluated at each read, so a changed setting applies
 * to the next one.
 */
#include "experience/damage_scale_store.hpp"

#include <cmath>

#include "flow/scene_plan.hpp"
#include "platform/settings/settings.hpp"
#include "platform/store/progress_store_forwarding.hpp"
#include "platform/world.hpp"

namespace game {

namespace {

class DamageScaleStore : public engine::ForwardingStore {
public:
    DamageScaleStore(std::unique_ptr<engine::ProgressStore> inner, std::function<bool()> in_level)
        : ForwardingStore(std::move(inner)), in_level_(std::move(in_level)) {}

    int get_int(std::string_view key) const override {
        const int v = inner().get_int(key);
        const int scale = engine::settings::current().damage_scale;
        // Zero and negative values pass through unscaled, so the minimum of 1 below cannot turn a
        // stored 0 into a hit.
        if (key != "damage" || scale == 100 || v <= 0 || !in_level_()) return v;
        // At scale 50 a stored 25 reads as 13, since 12.5 rounds up; at scale 10 a stored 1 rounds
        // to 0 and is raised to 1.
        return std::max(1, int(std::lround(double(v) * scale / 100.0)));  // a hit always hurts a little
    }

private:
    std::function<bool()> in_level_;
};

bool playing_a_level() {
    const engine::World* w = engine::World::current();
    const int s = w ? w->active_scene() : -1;
    return s >= scene_plan::kFirstLevel && s <= scene_plan::kLastLevel;
}

}  // namespace

std::unique_ptr<engine::ProgressStore> with_damage_scale(std::unique_ptr<engine::ProgressStore> inner,
                                                         std::function<bool()> in_level) {
    if (!in_level) in_level = playing_a_level;
    return std::make_unique<DamageScaleStore>(std::move(inner), std::move(in_level));
}

}  // namespace game
