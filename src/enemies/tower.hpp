#pragma once
// A stone tower that fires volleys of three aimed purple orbs while the hero is
// to the right of a line 11 units left of it, also once the hero has passed it.
// Each hit flashes it red.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class tower : public engine::Behaviour {
public:
    float hp = 100;
    engine::Obj player;
    engine::Obj origin;
    engine::TemplateRef purple_bullet;
    bool shot_free = true;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    std::string sfx_shot;
    engine::TemplateRef explosion;
    bool destroy = false;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
    void fire();
};

}  // namespace game
