#include "camera/cam_follow2.hpp"

#include "camera/view_width.hpp"

namespace game {

// The depth is the blended depth plus the target's (2 x the target's when
// clamped); only x and y choose what the screen shows. The x bounds are
// authored for a 16:9 view and fitted to the screen's real width.
void cam_follow2::on_update() {
    engine::GameObject* t = target.get();
    if (!t) return;
    const engine::Vec3 goal = t->position();
    const engine::Vec3 p = engine::lerp(self().position(), goal, speed);
    self().set_position({p.x, p.y, p.z + goal.z});
    if (maxMin) {
        const Span x = fit_bounds(xMin, xMax, extra_half_width(self()));
        self().set_position({engine::clamp(goal.x, x.lo, x.hi), engine::clamp(goal.y, yMin, yMax), 2 * goal.z});
    }
}

}  // namespace game
