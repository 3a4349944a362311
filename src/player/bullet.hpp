#pragma once
// The hero's weapon, on the hero's object: a normal shot on every shot press, a
// charged shot on the release that follows a completed charge (the controller
// move2 keeps the charge state in `player_attack2`).
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"

namespace game {

class bullet : public engine::Behaviour {
public:
    engine::TemplateRef bulletr;    // normal shot flying right
    engine::TemplateRef bulletl;    // normal shot flying left
    engine::TemplateRef sbulletr;   // charged shot flying right
    engine::TemplateRef sbulletl;   // charged shot flying left
    engine::Obj bullets_origin;     // the muzzle: shots start at its position and rotation
    engine::Obj player;             // the hero; its move2 holds the charge state
    std::string side = "right";     // "right" or "left": direction of the next shot
    std::string sfx_shot;           // clip of a normal shot
    std::string sfx_special;        // clip of a charged shot

    void right();
    void left();
    /// @brief A normal shot in the direction of `side` (none for any other value).
    void shot();
    /// @brief A charged shot, only while the charge is "loaded".
    void shot_exit();

    void on_start() override;
    void on_update() override;

private:
    void fire(const engine::TemplateRef& t);
};

}  // namespace game
