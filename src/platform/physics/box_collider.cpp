/*
 * Reports a collider's removal to its physics service.
 */
#include "platform/physics/box_collider.hpp"

#include "platform/physics/physics2d.hpp"

namespace engine {

void BoxCollider::on_removed() {
    // Null once ~Physics2D has run.
    if (physics_) physics_->forget(*this);
}

}  // namespace engine
