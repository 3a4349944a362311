#pragma once
// A scrolling background: the texture of `quad` slides sideways while the hero
// runs ahead of x = 0 (not into a wall), a little faster during a dash, and the
// layer follows the camera's height at 1 / `relative_speedY`.
#include "platform/behaviour.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace game {

class parallax_bkg : public engine::Behaviour {
public:
    engine::Obj alvo;                            // the camera (tagged "MainCamera"), found on start
    engine::Obj player;                          // the hero; its move2 is read
    engine::Ref<engine::SpriteRenderer> quad;    // the quad whose texture scrolls
    float relative_speed = 0;                    // texture speed chosen this frame
    float moviment_speed = 0;                    // texture speed while the hero runs
    float relative_speedY = -6;                  // divisor of the camera's vertical movement
    float last_posY = 0;                         // the camera's y in the previous frame

    void on_start() override;
    void on_update() override;
};

}  // namespace game
