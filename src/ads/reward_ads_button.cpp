/*
 * Renews its persistence on every update, then removes itself once the scene tracker reports
 * neither zone select nor shop. Without a tracker it stays.
 */
#include "ads/reward_ads_button.hpp"

#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "flow/singleton.hpp"

namespace game {

void reward_ads_button::on_create() { claim_singleton(*this, inst); }

void reward_ads_button::on_update() {
    self().make_persistent();
    actual_scene* tracker = actual_scene::inst.get();
    if (!tracker) return;
    if (tracker->scene != scene_plan::kZoneSelect && tracker->scene != scene_plan::kShop) remove_self();
}

}  // namespace game
