#pragma once
// A fast walker that chases the hero and hurts by touch. Its death steps run
// every frame once its hp is gone; each hit on the dying wolf adds an explosion.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class wolf : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 16;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "walk", "destroy"
    engine::TemplateRef explosion;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
