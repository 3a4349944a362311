#pragma once
// A scrolling cloud layer: the clouds drift slowly (0.005) on their own, race
// along (0.03) while the hero runs right and creep back (-0.002) while it runs
// left; the layer follows the camera's height at 1 / `relative_speedY`. Without a
// `cam_follow2` on the camera they only drift.
#include "platform/behaviour.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace game {

class nuvem_auto : public engine::Behaviour {
public:
    engine::Obj alvo;                            // the camera (tagged "MainCamera"), found on start
    engine::Obj player;                          // the hero; its move2 is read
    engine::Ref<engine::SpriteRenderer> quad;    // the quad whose texture scrolls
    float relative_speedY = -6;                  // divisor of the camera's vertical movement
    float last_posY = 0;                         // the camera's y in the previous frame
    float relative_speed = 0.005f;               // current texture speed, kept between frames
    float xmax = 0;                              // xMax of the camera's cam_follow2, 0 if none

    void on_start() override;
    void on_update() override;
};

}  // namespace game
