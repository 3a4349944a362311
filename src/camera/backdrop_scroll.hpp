#pragma once
// The scrolling step both backdrop layers share (parallax_bkg and nuvem_auto):
// each picks its own texture speed; this slides the texture and keeps the
// layer at its share of the camera's height.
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

}  // namespace game
