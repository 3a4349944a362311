#pragma once
// The zone01 boss: a battle tank that drives back and forth across the hero,
// turning each time it is 20 units past it, and fires aimed purple orbs while
// the hero is in front of its cannon: one per 2.8 s above 110 hp (not in the
// first 2.4 s), pairs below. It drives at 5, 6 or 7 units per second by hp.
// Its death opens zone03, marks zone01 beaten and, once the panel is open,
// opens the next level of the picked zone as a level exit does.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class tank : public engine::Behaviour {
public:
    /// @brief Magnitude of the tank's scale; its sign is the heading (the art faces right).
    static constexpr float kScale = 5;

    float hp = 150;
    int speed = 0;                        // signed, units per second; negative drives left
    engine::Obj player;
    engine::Obj origin;                   // muzzle, the cannon's tip
    engine::TemplateRef purple_bullet;    // the orb fired
    bool shot_free = true;                // no volley is running
    engine::Ref<engine::Animator> anim;   // flags "move", "destroy"
    std::string sfx_shot;
    bool right = false;                   // turned while far to the hero's right: heads left
    bool left = false;                    // turned while far to the hero's left: heads right
    bool destroyed = false;               // death guard
    engine::TemplateRef explosion;        // spawned on death
    bool first_shot = true;               // the opening delay has not run out
    std::string sfx_hit;                  // played on a hit while it lives ("" for none)

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence first_shot_time();
    engine::Sequence shot_interval();
    engine::Sequence shot_interval2();
    engine::Sequence shot_interval3();
    engine::Sequence complete();
    void shot();
    int band() const;
};

}  // namespace game
