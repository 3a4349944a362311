// Box geometry for sweeping colliders that were moved by code.
#include <algorithm>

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
    // The hull is taken here (monotone chain), dropping corners that lie on an
    // edge: a box moved along its own side gives collinear corners, on which
    // Box2D's own hull can go round in circles and assert. Boxes are never
    // thinner than 0.01 units, so at least the 4 corners of one box remain.
    std::sort(pts, pts + 8, [](const b2Vec2& p, const b2Vec2& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    auto left_turn = [](const b2Vec2& o, const b2Vec2& p, const b2Vec2& q) {
        const b2Vec2 u = p - o, w = q - o;
        return b2Cross(u, w) > 1e-4f * u.Length() * w.Length();
    };
    b2Vec2 out[16];
    int n = 0;
    for (int i = 0; i < 8; ++i) {  // lower chain
        while (n >= 2 && !left_turn(out[n - 2], out[n - 1], pts[i])) --n;
        out[n++] = pts[i];
    }
    for (int i = 6, low = n + 1; i >= 0; --i) {  // upper chain
        while (n >= low && !left_turn(out[n - 2], out[n - 1], pts[i])) --n;
        out[n++] = pts[i];
    }
    --n;  // the first point came round again
    b2PolygonShape s;
    if (n >= 3 && n <= 6) {
        s.Set(out, n);
        return s;
    }
    // Two rotated boxes can make a hull of 7 or 8 corners, on which Box2D's own
    // hull pass can overrun its 8-vertex limit and abort: sweep their bounding
    // box instead, a little larger but always a valid shape.
    b2Vec2 lo = pts[0], hi = pts[0];
    for (const b2Vec2& p : pts) {
        lo = b2Min(lo, p);
        hi = b2Max(hi, p);
    }
    if (hi.x - lo.x < 0.01f || hi.y - lo.y < 0.01f) {
        s.Set(b.v, 4);
        return s;
    }
    b2Vec2 box[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    s.Set(box, 4);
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
