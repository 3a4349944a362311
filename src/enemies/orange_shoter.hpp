#pragma once
// A cannon that fires three shots from the muzzle on the hero's side. It never
// turns; its shots choose their own way.
#include <string>

#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class orange_shoter : public engine::Behaviour {
public:
    float hp = 10;
    engine::Obj player;
    engine::Obj origin;   // used when the hero is to the left
    engine::Obj origin2;  // used when the hero is to the right
    engine::TemplateRef red_bullet;
    bool shot_free = true;
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    std::string sfx_shot;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence shot_interval();
    engine::Sequence shot_interval2();
    void fire(engine::Obj muzzle);
};

}  // namespace game
