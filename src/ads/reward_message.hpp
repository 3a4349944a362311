#pragma once
// The reward message's confirming control, on the message panel: shows the new
// balance where the screen shows coins, then puts the message away.
#include "platform/behaviour.hpp"

namespace game {

class reward_message : public engine::Behaviour {
public:
    engine::Obj reward_msg;   // the message panel
    engine::Obj level_chang;  // the zone-select controller (zone-select screen only)

    /// @brief In a level: "money" into the coin counter; removes its own object.
    void update_coins();
    /// @brief On the zone-select screen: "money" into the balance label; hides the message.
    void update_coins_menu();
};

}  // namespace game
