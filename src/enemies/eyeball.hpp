#pragma once
// A floater that chases the hero and sinks to the hero's height (never rises);
// hurts by touch.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/render/animator.hpp"

namespace game {

class eyeball : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 8;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    std::string destroy_sound;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
