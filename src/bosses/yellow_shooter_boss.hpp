#pragma once
// The zone06 boss: a four-barrel turret that spins in place at 40 degrees per
// second, sprays blue beams from its turning muzzle about three times a second
// and, between those, fires a slow purple beam every 3 s above 100 hp, every
// 2 s down to 50 and every 1.5 to 2.5 s below. Only the boss marked `last`
// closes the level: its death opens every zone, marks zone06 beaten and opens
// the mission-complete panel; any other simply dies.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class yellow_shooter_boss : public engine::Behaviour {
public:
    /// @brief Degrees per second it turns, counter-clockwise.
    static constexpr float kTurnRate = 40;

    engine::Obj player;
    float hp = 150;
    engine::TemplateRef explosion;        // spawned on death
    std::string sfx_shot;                 // sound of a blue beam shot
    engine::Obj origin;                   // muzzle; a child, so it turns with the boss
    engine::TemplateRef blue_beam;        // the rapid projectile
    engine::TemplateRef purple_beam;      // the slow projectile
    engine::Ref<engine::Animator> anim;   // flags "idle", "destroy"
    bool unlocked_shot = true;            // a blue shot may start
    bool unlocked_shot2 = true;           // a purple shot may start
    std::string move = "plaining";        // attack mode; it never changes
    bool destroyed = false;               // death guard
    bool last = false;                    // this boss closes the level
    engine::Obj shield;                   // removed at once when the boss dies
    std::string sfx_hit;                  // played on a hit while it lives ("" for none)

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence plaining_shoting();
    engine::Sequence purple_shot();
    engine::Sequence complete();
};

}  // namespace game
