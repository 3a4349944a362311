#pragma once
// The scrolling both backdrop layers share (parallax_bkg and nuvem_auto): each
// picks its own texture speed; this slides the texture and keeps the layer at
// its share of the camera's height.
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace game {

/// @brief Slides the texture of `quad` by `speed` x `dt`, then moves `layer`
/// along its own y axis by the camera's vertical movement since `last_y` divided
/// by `ratio`, and records the camera's height in `last_y`. Without a camera
/// only the texture moves; with a `ratio` of 0 the layer keeps its height (a
/// divisor of 0 would throw it to infinity).
void scroll_backdrop(engine::GameObject& layer, const engine::Ref<engine::SpriteRenderer>& quad, float speed,
                     float dt, engine::Obj camera, float ratio, float& last_y);

/// @brief What both layers hold. Their registrations spell out the type of
/// these fields (`.field<engine::Obj>(...)`): a member of a base class is not
/// deduced as the layer's own.
class backdrop_layer : public engine::Behaviour {
public:
    engine::Obj alvo;                          // the camera (tagged "MainCamera"), found on start
    engine::Obj player;                        // the hero; its move2 is read
    engine::Ref<engine::SpriteRenderer> quad;  // the quad whose texture scrolls
    float relative_speed = 0;                  // texture speed, chosen every frame
    float relative_speedY = -6;                // divisor of the camera's vertical movement
    float last_posY = 0;                       // the camera's y in the previous frame

protected:
    /// @brief Finds the camera and takes its height; the camera, or null.
    engine::GameObject* find_camera();
    /// @brief scroll_backdrop() of this layer at `relative_speed`.
    void scroll();
};

}  // namespace game
