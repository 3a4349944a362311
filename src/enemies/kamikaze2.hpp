#pragma once
// A missile that steers at the hero's x, sinks while above the hero and flies
// level at or below its height, and explodes on any solid contact or hit. Its
// art faces right at positive scale.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class kamikaze2 : public engine::Behaviour {
public:
    float speed = 0;
    float speedy = 0;
    engine::Obj player;
    engine::TemplateRef explosion;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    bool destroy = false;                // it has exploded: no more homing

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
