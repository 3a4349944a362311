#pragma once
// A scrolling background: the texture of `quad` slides sideways while the hero
// runs ahead of x = 0 (not into a wall), a little faster during a dash, and the
// layer follows the camera's height at 1 / `relative_speedY`.
#include "camera/backdrop_scroll.hpp"

namespace game {

class parallax_bkg : public backdrop_layer {
public:
    float moviment_speed = 0;  // texture speed while the hero runs

    void on_start() override;
    void on_update() override;
};

}  // namespace game
