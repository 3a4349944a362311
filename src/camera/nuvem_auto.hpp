#pragma once
// A scrolling cloud layer: the clouds drift slowly (0.005) on their own, race
// along (0.03) while the hero runs right and creep back (-0.002) while it runs
// left; the layer follows the camera's height at 1 / `relative_speedY`. Without a
// `cam_follow2` on the camera they only drift.
#include "camera/backdrop_scroll.hpp"

namespace game {

class nuvem_auto : public backdrop_layer {
public:
    float xmax = 0;  // xMax of the camera's cam_follow2, 0 if none

    nuvem_auto() { relative_speed = 0.005f; }
    void on_start() override;
    void on_update() override;
};

}  // namespace game
