#pragma once
// The older, simpler hero controller: held keys, one state string, its own
// ground test against "floor". No weapon, dash, sword, charge, water or death.
// Nothing else refers to it; scenes may use it instead of move2.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"

namespace game {

class move : public engine::Behaviour {
public:
    bool side = true;                   // facing right
    engine::Obj playerside;             // its local x scale is mirrored by flip()
    float speed = 3.5f;
    float jump_force = 6.5f;
    engine::Ref<engine::Body> playerrb;
    bool jumpfree = false;              // touching an object tagged "floor"
    engine::Ref<engine::Animator> anim;
    bool live = true;                   // the controller runs only while true
    std::string player_state = "idle";  // "idle", "right", "left", "jump", "shot"
    std::string player_attack;          // "shot", "none"

    // The on-screen controls are bound to these.
    void move_idle();
    void move_right();
    void move_left();
    void move_jump();
    void move_shot();
    void flip();

    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;

private:
    void follow_keys(const engine::Input& in);
    void follow_state();
    void follow_attack();
    void move_along(float dx);
    void set_flag(const char* flag, bool on);
    void jump();
};

}  // namespace game
