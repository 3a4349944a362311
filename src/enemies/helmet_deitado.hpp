#pragma once
// A low helmet turret that turns to the hero and fires bursts of six.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class helmet_deitado : public engine::Behaviour {
public:
    float hp = 16;
    engine::Obj player;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    engine::TemplateRef explosion;
    engine::TemplateRef bullet;
    std::string sfx_shot;
    engine::Obj origin;
    bool unlocked_shot = true;
    bool destroy = false;

    /// @brief Starts a burst at once (for an animation event; no code calls it).
    void shot();

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
    void fire();
};

}  // namespace game
