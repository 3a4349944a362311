#pragma once
// Binds the Button on its own object to the hero's public operations, as data:
//
//   {"type": "touch_binding", "fields": {"target": "player",
//     "press": ["move2.move_shot", "bullet.shot"],
//     "release": ["move2.move_shot_exit", "bullet.shot_exit"]}}
//
// The operations run in the order listed (the shot release needs move2's step
// before the weapon's). Names: move2.move_right, move2.move_left, move2.move_idle,
// move2.move_jump, move2.move_shot, move2.move_shot_exit, move2.dash, move2.sword,
// bullet.right, bullet.left, bullet.shot, bullet.shot_exit. An unknown name is
// reported once on stderr and skipped; a target without the behaviour skips it.
// The target is named, not referenced, so the controls need no hero to be built
// and follow whichever hero the scene holds: it is looked up on start and again
// whenever the one found has gone.
#include <string>
#include <vector>

#include "platform/behaviour.hpp"

namespace game {

class touch_binding : public engine::Behaviour {
public:
    std::string target = "player";     // name of the object whose operations run
    std::vector<std::string> press;    // run when the button goes down
    std::vector<std::string> release;  // run when it comes up

    /// @brief Runs one named operation on `target`; false if the name is unknown.
    bool run(const std::string& op);
    static bool known(const std::string& op);

    void on_create() override;
    void on_start() override;

private:
    engine::Obj target_obj_;
    void run_all(const std::vector<std::string>& ops);
};

}  // namespace game
