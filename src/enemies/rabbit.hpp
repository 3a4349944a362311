#pragma once
// A runner that dashes at a hero close by. It crashes (is carried upwards and
// dies) on a wall, another enemy or the flashing hero, and pays 7 hp for every
// touch that hurts the hero.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"

namespace game {

class rabbit : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 14;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "run", "destroy"
    engine::Ref<engine::Body> alien_enemy;
    engine::TemplateRef explosion;
    bool destroy = false;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;
};

}  // namespace game
