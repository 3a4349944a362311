#pragma once
// The eye boss's minion: a small eye that flies at the hero at 2 units per
// second whenever it is left of a line 15 units right of the hero (and so also
// after a hero that is to its right, however far). Two plain shots or one
// charged shot end it; the boss's death leaves it flying.
#include "platform/behaviour.hpp"
#include "platform/render/animator.hpp"
#include "platform/vec.hpp"

namespace game {

class eye_son : public engine::Behaviour {
public:
    engine::Obj player;
    engine::Vec2 aPosition1;              // its goal: where the hero is
    engine::Ref<engine::Animator> anim;   // flags "idle", "destroy"
    float hp = 4;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
