#pragma once
// A slow robot that walks almost onto the hero and fires one shot every 2 s
// while the hero is near.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"

namespace game {

class bot_enemy : public engine::Behaviour {
public:
    float speed = 0;
    float hp = 22;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "walk", "destroy"
    engine::TemplateRef explosion;
    engine::Ref<engine::Body> botenemy;
    engine::TemplateRef bullet;
    std::string sfx_shot;
    engine::Obj origin;
    bool unlocked_shot = true;
    bool destroy = false;

    /// @brief Starts a shot at once (for an animation event; no code calls it).
    void shot();

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
};

}  // namespace game
