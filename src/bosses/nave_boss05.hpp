#pragma once
// The zone05 boss: a battleship flying at its authored height that chases the
// hero sideways, reversing each time it is 3 units past it. Every 5 s it
// switches mode: "plaining" drops pairs of falling blue beams, "physic_attack"
// stops firing and sinks 4.05 units onto the hero, rising again as the next
// "plaining" begins. It flies at 3, 4, 5 or 6 units per second as its hp
// falls. Its death opens zone06 and marks zone05 beaten.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class nave_boss05 : public engine::Behaviour {
public:
    engine::Obj player;
    float speed = 0;                      // signed sideways speed; negative flies left
    float hp = 200;
    engine::TemplateRef explosion;        // spawned on death
    std::string sfx_shot;
    engine::Obj origin;                   // muzzle, the bomb bay
    engine::TemplateRef blue_beam;        // the falling projectile
    engine::Ref<engine::Animator> anim;   // flags "idle", "destroy"
    bool unlocked_shot = true;            // a pair of shots may start
    bool unlocked_shot2 = true;           // firing is allowed at all; nothing clears it
    std::string move;                     // "plaining" or "physic_attack"
    int speedy = 0;                       // vertical speed, units per second
    bool destroyed = false;               // death guard
    std::string sfx_hit;                  // played on a hit while it lives ("" for none)

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence change_attack();
    engine::Sequence down();
    engine::Sequence up();
    engine::Sequence plaining_shoting();
    engine::Sequence complete();
    void shot();
    int band() const;
};

}  // namespace game
