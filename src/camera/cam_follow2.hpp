#pragma once
// The level camera's usual follower: every frame it closes `speed` of the
// distance to its target (so the feel depends on the frame rate). With `maxMin`
// on it sits exactly on the target clamped into the rectangle instead (its x
// bounds, laid out for 16:9, fitted to the screen's width: view_width.hpp). The
// scrolling clouds read `xMax` from the camera.
#include "platform/behaviour.hpp"

namespace game {

class cam_follow2 : public engine::Behaviour {
public:
    float speed = 0.15f;   // blend fraction per frame, 0 to 1
    engine::Obj target;    // what the camera follows
    bool maxMin = false;   // hold the camera inside the rectangle
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    void on_update() override;
};

}  // namespace game
