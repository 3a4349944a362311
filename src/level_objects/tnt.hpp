#pragma once
// The explosive barrel. One shot sets it off: it retags itself "sbullet" (so it
// counts as a charged shot for its neighbours, which it sets off in turn),
// grows to five times its size to make its blast area, spawns the blast effect
// and is gone 0.6 s later. The blast hurts the hero once: the hero's flash
// outlasts the barrel.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class tnt : public engine::Behaviour {
public:
    float hp = 2;
    engine::Obj player;                   // the hero, found by name on start
    engine::Ref<engine::Animator> anim;   // the barrel's animation
    engine::TemplateRef explosion;        // the blast effect

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;

private:
    /// Runs again on every later trigger, so touching barrels keep spawning blasts.
    void explode();
};

}  // namespace game
