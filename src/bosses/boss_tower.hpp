#pragma once
// The zone03 boss: a fortress tower that never moves. While the hero is to the
// right of a line 11 units left of it (also once the hero has passed it) it
// fires volleys of five aimed purple orbs, 1.8 s a volley. It hurts the hero
// on touch (it is solid) and dies to the hero's shots; its death opens zone04
// (or zone05 on a replay) and marks zone03 beaten.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class boss_tower : public engine::Behaviour {
public:
    float hp = 200;
    engine::Obj player;
    engine::Obj origin;                   // muzzle
    engine::TemplateRef purple_bullet;    // the orb fired
    bool shot_free = true;                // no volley is running
    engine::Ref<engine::Animator> anim;   // flags "idle", "destroy"
    std::string sfx_shot;
    engine::TemplateRef explosion;        // spawned on death
    bool destroyed = false;               // the progress writes are done
    bool destroy = false;                 // death guard
    std::string sfx_hit;                  // played on a hit while it lives ("" for none)

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
    engine::Sequence complete();
};

}  // namespace game
