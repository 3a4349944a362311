#pragma once
// A crate (tagged "caixa"): a shot breaks it. The broken crate is a thin strip
// tagged "floor" for a second, then it is gone.
#include "platform/behaviour.hpp"
#include "platform/render/animator.hpp"

namespace game {

class caixa : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;  // the crate's animation

    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;

private:
    void hit(engine::GameObject& other);
    engine::Sequence time_destroy();
};

}  // namespace game
