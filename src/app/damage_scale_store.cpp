/*
 * Wraps a progress store so that "damage" reads scaled by the damage setting while a level is
 * played. Other reads, and all writes, pass through unchanged, so the stored number stays
 * unscaled.
 */
#include "app/damage_scale_store.hpp"

#include <cmath>

#include "flow/scene_plan.hpp"
#include "platform/settings/settings.hpp"
#include "platform/world.hpp"

namespace game {

namespace {

class DamageScaleStore : public engine::ProgressStore {
public:
    // Takes ownership of the inner store, which must not be null: the methods use it unchecked.
    DamageScaleStore(std::unique_ptr<engine::ProgressStore> inner, std::function<bool()> in_level)
        : inner_(std::move(inner)), in_level_(std::move(in_level)) {}

    int get_int(std::string_view key) const override {
        const int v = inner_->get_int(key);
        const int scale = engine::settings::current().damage_scale;
        // Zero and negative values return early, since the minimum of 1 below would turn them into
        // damage.
        if (key != "damage" || scale == 100 || v <= 0 || !in_level_()) return v;
        // At scale 50, 25 gives 12.5 and rounds to 13; at scale 10, 3 gives 0.3, rounds to 0 and
        // is raised to 1.
        return std::max(1, int(std::lround(double(v) * scale / 100.0)));  // a hit always hurts a little
    }
    float get_float(std::string_view key) const override { return inner_->get_float(key); }
    std::string get_string(std::string_view key) const override { return inner_->get_string(key); }
    void set_int(std::string_view key, int value) override { inner_->set_int(key, value); }
    void set_float(std::string_view key, float value) override { inner_->set_float(key, value); }
    void set_string(std::string_view key, std::string_view value) override { inner_->set_string(key, value); }
    bool has_key(std::string_view key) const override { return inner_->has_key(key); }
    bool backup() override { return inner_->backup(); }

private:
    std::unique_ptr<engine::ProgressStore> inner_;
    std::function<bool()> in_level_;
};

// Both bounds are inclusive; -1 serves as the scene index when there is no current world.
bool playing_a_level() {
    const engine::World* w = engine::World::current();
    const int s = w ? w->active_scene() : -1;
    return s >= scene_plan::kFirstLevel && s <= scene_plan::kLastLevel;
}

}  // namespace

std::unique_ptr<engine::ProgressStore> with_damage_scale(std::unique_ptr<engine::ProgressStore> inner,
                                                         std::function<bool()> in_level) {
    // Calling an empty std::function throws, so a missing test is replaced before the store keeps
    // it.
    if (!in_level) in_level = playing_a_level;
    return std::make_unique<DamageScaleStore>(std::move(inner), std::move(in_level));
}

}  // namespace game
