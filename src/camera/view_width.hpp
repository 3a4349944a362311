#pragma once
// How much wider (or narrower) a camera's view is than the 16:9 view the
// levels were laid out for, and what that does to a camera's x bounds: the
// levels' bounds keep a 16:9 view inside the level, so a view wider by 2e
// keeps inside by bounds moved in by e (and one narrower by bounds moved out,
// which still shows every part of the level). A level narrower than the view
// is centred in it.
namespace engine {
class GameObject;
}

namespace game {

/// @brief Half of (the view's width now - its width at 16:9), in world units, for
/// a camera object (its Camera's height; 10 units without one). 0 at 16:9.
float extra_half_width(const engine::GameObject& camera);

struct Span {
    float lo, hi;
};
/// @brief The x bounds [lo, hi] authored for 16:9, fitted to a view wider by 2 x `extra`.
Span fit_bounds(float lo, float hi, float extra);

}  // namespace game
