#pragma once
// A trooper that walks at the hero and fires every 0.4 s, also at a hero far
// below it. Hurts by any touch, also while dying.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class red_shoter : public engine::Behaviour {
public:
    float speed = 0;  // none until its first turn
    float hp = 4;
    engine::Obj player;
    engine::TemplateRef explosion;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    std::string sfx_shot;
    engine::Obj origin;
    engine::TemplateRef bullet_red_down;
    bool unlocked_shot = true;
    bool sound = true;  // the death explosion is still to come

    /// @brief Starts a shot at once (for an animation event; no code calls it).
    void shot();
    /// @brief The death explosion, once.
    void sfx_explosion();

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
};

}  // namespace game
