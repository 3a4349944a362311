#pragma once
// The zone-select controller, on the object "level_change": opens the zone
// buttons by "zones_unlocked", shows the completion marks and the balance, sets
// "atk" and "damage" from the owned upgrades, and hands the picked zone to the
// scene tracker. It travels with the player through the zone-select, shop and
// level-select scenes (indices 1 to 8) so the level-select screen can read `zone`.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace game {

class level_change : public engine::Behaviour {
public:
    engine::Obj music;       // the menu music, found by "music" on creation
    engine::Obj reward_msg;  // shown 0.8 s after active_message()
    engine::Obj play_img;    // shown beside the video button while a video is ready
    engine::Ref<engine::ui::Button> play_ads;  // the rewarded-video button
    engine::Ref<engine::ui::Text> money;       // the balance
    engine::Ref<engine::ui::Button> btn_zone02, btn_zone03, btn_zone04, btn_zone05, btn_zone06;
    engine::Obj complete1, complete2, complete3, complete4, complete5, complete6;  // marks, authored hidden
    std::string zone;  // the picked zone ("zone01".."zone06"), empty until one is picked

    void on_create() override;
    void on_update() override;

    /// @brief Picks a zone and loads its level-select scene (the scene of that name).
    void zone_detect(const std::string& name);
    void next_scene();
    /// @brief Loads the previous scene and removes the menu music (the main menu brings its own).
    void previous_scene();
    void back();
    /// @brief Loads the shop and rebinds `money` to the label "moneytxt".
    void shop();
    void reward();
    void active_message();

private:
    engine::Sequence ads_reward_complete();
};

/// @brief "damage" as the owned defence upgrades give it: 25 − 5, − 3, − 2.
int owned_damage(const engine::ProgressStore& store);
/// @brief "atk" as the owned attack upgrades give it: 1.5 + 0.5 each.
float owned_atk(const engine::ProgressStore& store);

}  // namespace game
