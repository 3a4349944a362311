/*
 * Measures how much the view's half width differs from the 16:9 one and shifts the camera's bounds
 * inwards by it, or outwards when the view is narrower.
 */
#include "camera/view_width.hpp"

#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/screen_shape.hpp"

namespace game {

float extra_half_width(const engine::GameObject& camera) {
    const engine::Camera* c = camera.get<engine::Camera>();
    const float height = c && c->height > 0 ? c->height : 10.f;
    // An exact 0 matters here, as fit_bounds() and view_fit compare the result with 0.
    if (engine::screen::width() == engine::screen::kAuthoredWidth) return 0;
    return (engine::screen::view_width(height) - engine::screen::authored_view_width(height)) * 0.5f;
}

Span fit_bounds(float lo, float hi, float extra) {
    if (extra == 0) return {lo, hi};
    Span s{lo + extra, hi - extra};
    // Bounds 0 and 10 with an extra of 2 give 2 to 8; an extra of 6 gives 6 and 4, which cross, so
    // both become 5.
    if (s.lo > s.hi && lo <= hi) s.lo = s.hi = (lo + hi) * 0.5f;  // the whole level shows: centre it
    return s;
}

}  // namespace game
