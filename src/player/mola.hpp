#pragma once
// A spring: only its look. The launch itself is the hero's foot sensor's job.
#include "platform/behaviour.hpp"
#include "platform/render/animator.hpp"

namespace game {

class mola : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;  // the spring's flags "idle" and "boing"

    void on_create() override;

    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;
};

}  // namespace game
