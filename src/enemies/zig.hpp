#pragma once
// A wasp that zigzags up and down in legs of about 1.5 units while closing in
// on the hero, drifting down while above it. It never turns round.
#include "platform/behaviour.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"

namespace game {

class zig : public engine::Behaviour {
public:
    engine::Obj player;
    float hp = 4;
    int speed = 0;
    int speedy = 0;
    bool zigzag = true;  // current vertical direction: true = up
    engine::Ref<engine::Animator> anim;  // flags "idle", "destroy"
    engine::TemplateRef explosion;
    bool destroy = false;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    engine::Sequence zag();
};

}  // namespace game
