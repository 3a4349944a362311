#pragma once
// A propeller bomb that steers at the hero's x while sinking, and explodes on
// any solid contact or any hit by a shot. Its art faces right at positive scale.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class kamikaze : public engine::Behaviour {
public:
    float speed = 0;
    engine::Obj player;
    engine::TemplateRef explosion;
    engine::Ref<engine::Animator> anim;  // flags "idle", "side", "destroy"
    bool destroy = false;                // it has exploded: no more homing

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
