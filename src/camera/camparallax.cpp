/*
 * Whatever else moves the object sideways is undone at the next physics step.
 */
#include "camera/camparallax.hpp"

namespace game {

void camparallax::on_physics_step() {
    const engine::Vec3 p = self().position();
    self().set_position({5, p.y, p.z});
}

}  // namespace game
