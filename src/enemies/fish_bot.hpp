#pragma once
// A swimmer that chases the hero only while the hero is in water, and hurts by
// touch. Left behind by more than 11 units it disappears.
#include "platform/behaviour.hpp"
#include "platform/render/animator.hpp"

namespace game {

class fish_bot : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 20;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_end(engine::GameObject& other) override;
};

}  // namespace game
