#pragma once
// A bird that crosses the screen leftwards at 8 units per second once the hero
// comes near, and is gone 6 s after it started flying. Hurts by touch, also
// while dying; every further touch or hit on the dying bird adds an explosion.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class bird : public engine::Behaviour {
public:
    int speed = -8;
    float hp = 2;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    engine::TemplateRef explosion;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
