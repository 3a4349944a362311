/*
 * Ties text names to member pointers, one chained call per component, leaving out runtime state
 * such as a body's velocity.
 */
#include "platform/physics/register_physics.hpp"

#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/registry.hpp"

namespace engine {

void register_physics_types(TypeRegistry& reg) {
    // Physics2D compares these with its own copies when syncing an active body, so a plain write
    // suffices; mass 0 or below counts as 1.
    reg.add<Body>("Body")
        .field("type", &Body::type)
        .field("mass", &Body::mass)
        .field("gravity_scale", &Body::gravity_scale)
        .field("linear_damping", &Body::linear_damping)
        .field("freeze_rotation", &Body::freeze_rotation)
        .field("freeze_x", &Body::freeze_x)
        .field("freeze_y", &Body::freeze_y);
    // Half extents are clamped to 0.005, so size 0 still gives a box 0.01 wide.
    reg.add<BoxCollider>("BoxCollider")
        .field("size", &BoxCollider::size)
        .field("offset", &BoxCollider::offset)
        .field("overlap_only", &BoxCollider::overlap_only)
        .field("friction", &BoxCollider::friction)
        .field("enabled", &BoxCollider::enabled);
}

}  // namespace engine
