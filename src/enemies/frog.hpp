#pragma once
// A jumper: while the hero is near it leaps at most every 1.5 s and drifts
// towards the side the hero was on at take-off.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"

namespace game {

class frog : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 20;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "jump", "destroy"
    engine::TemplateRef explosion;
    engine::Ref<engine::Body> sapo;
    bool unlocked_jump = true;
    bool destroy = false;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;

private:
    engine::Sequence jump_interval();
};

}  // namespace game
