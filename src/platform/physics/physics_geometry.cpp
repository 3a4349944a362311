// Box geometry for sweeping colliders that were moved by code.
#include "platform/physics/physics2d_internal.hpp"

namespace engine::physics_detail {

Quad world_quad(const b2Fixture* f) {
    const auto* s = static_cast<const b2PolygonShape*>(f->GetShape());
    const b2Transform& xf = f->GetBody()->GetTransform();
    Quad q;
    for (int i = 0; i < 4; ++i) q.v[i] = b2Mul(xf, s->m_vertices[i]);
    return q;
}

b2PolygonShape polygon(const Quad& q) {
    b2PolygonShape s;
    s.Set(q.v, 4);
    return s;
}

b2PolygonShape hull(const Quad& a, const Quad& b) {
    b2Vec2 pts[8];
    for (int i = 0; i < 4; ++i) {
        pts[i] = a.v[i];
        pts[4 + i] = b.v[i];
    }
    // Boxes are never thinner than 0.01 units, so the hull always has at least
    // the 4 corners of one box (Box2D asserts on a degenerate hull).
    b2PolygonShape s;
    s.Set(pts, 8);
    return s;
}

bool overlaps(const b2PolygonShape& world_shape, const b2Fixture* f) {
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&world_shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
}

b2AABB bounds(const b2PolygonShape& world_shape) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    world_shape.ComputeAABB(&box, identity, 0);
    return box;
}

}  // namespace engine::physics_detail
