#pragma once
// A dome turret on a high perch that rains twelve blue beams on a hero below it.
// Hurts by touch, also while dying; every further touch or hit on the dying
// turret adds an explosion.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class blue_shoter : public engine::Behaviour {
public:
    engine::Obj player;
    float hp = 10;
    engine::TemplateRef explosion;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    std::string sfx_shot;
    engine::Obj origin;
    engine::TemplateRef blue_beam;
    bool unlocked_shot = true;

    /// @brief Starts a volley at once (for an animation event; no code calls it).
    void shot();

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
    void fire();
};

}  // namespace game
