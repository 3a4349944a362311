#pragma once
// The hero's controller: keyboard and on-screen controls, running, jumping,
// dashing, the sword strike, the knockback after a hit, shot and charge timing,
// the animation flags and the death.
//
// Sideways motion is a translation of the object; vertical motion is impulses on
// the body. The foot and side sensors (on_floor, on_wall) write the ground and
// wall fields; the life bar and enemies write `life`.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"

namespace game {

class move2 : public engine::Behaviour {
public:
    bool side = true;                    // facing: true = right
    engine::Obj playerside;              // its local x scale is mirrored by flip()
    float speed = 4.5f;
    float jump_force = 8.5f;
    engine::Ref<engine::Body> playerrb;
    bool jumpfree = false;               // the feet touch ground
    engine::Ref<engine::Animator> anim;
    int life = 100;                      // copy of the life bar's hp
    bool dash_active = false;
    int dash_force = 11;                 // signed dash speed; 0 stops a running dash
    bool dash_free = true;               // false while touching a wall
    engine::Obj jump_left;               // indicator shown while a charge is ready
    engine::TemplateRef explosion;       // spawned once when the hero dies
    bool destroy = false;                // the death effect has been spawned
    std::string player_state = "fall";   // "fall", "right", "left", "idle", "jump"
    std::string player_state_x;          // "right", "left", "none"
    std::string player_attack;           // "shot", "none"
    std::string player_attack2;          // "loading", "loaded", "none"
    bool is_moving = false;
    bool is_on_floor = false;
    float cronometro = 0;                // seconds since the last shot press
    engine::TemplateRef charge_shot;     // the charge effect, template "charge"
    bool charge_free = false;            // the last press may still complete a charge
    engine::Obj player;                  // carries bullet, hpbar and the collider
    std::string sfx_impulse;             // jump and dash
    std::string sfx_charge;              // a completed charge
    bool wall = false;                   // the side sensor touches a wall
    bool on_water = false;
    bool sword_act = false;

    // The on-screen controls are bound to these.
    void move_right();
    void move_left();
    void move_idle();
    void move_jump();
    void move_shot();
    void move_shot_exit();
    void dash();
    /// @brief Pushed back after a hit: away from `from_x` (what hit him), or,
    /// with no source (NaN), away from the facing side. For `kKnockTime` the held
    /// direction does not run a grounded hero, so that he parts from what hit him.
    void knockback(float from_x = kNoSource);
    static constexpr float kNoSource = __builtin_nanf("");
    static constexpr float kKnockTime = 0.3f;
    void sword();
    void flip();

    void on_create() override;
    void on_update() override;
    void on_physics_step() override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_end(engine::GameObject& other) override;
    void on_contact_begin(engine::GameObject& other) override;
    /// @brief Seconds left in which a knockback holds the run back.
    float knocked_for() const { return knocked_for_; }

private:
    engine::Sequence timer();
    engine::Sequence sword_timer();

    void living_steps();
    void death_steps();
    void choose_animation();
    void shot_timer();
    /// Moves along the object's own axes: follows its rotation, not its mirroring.
    void move_along(float dx);
    /// Sets `flag` on and the other five run/jump/shot poses off.
    void show(const char* flag);
    float knocked_for_ = 0;
    void bump_off(float from_x);
    static constexpr float kBumpSpeed = 2.5f;
    static constexpr float kBumpTime = 0.2f;
    void set_flag(const char* flag, bool on);
    void empty_life_bar();
};

}  // namespace game
