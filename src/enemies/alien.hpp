#pragma once
// A walker that chases the hero, hops at walls and hurts by touch. Left behind
// by more than 14 units it disappears.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"

namespace game {

class alien : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 10;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "run", "destroy"
    engine::Ref<engine::Body> alien_enemy;
    std::string destroy_sound;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;
};

}  // namespace game
