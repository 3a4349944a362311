#pragma once
// Internals of Physics2D shared by its two source files: the records it keeps per
// body and per collider, and the box geometry used to sweep moved colliders.
// Not for use outside src/platform/physics/.
#include <box2d/box2d.h>

#include <cstdint>

#include "platform/handle.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/vec.hpp"

namespace engine {

namespace physics_detail {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

/// @brief A collider's box in world space, corners in order.
struct Quad {
    b2Vec2 v[4];
    b2Vec2 centre() const { return 0.25f * (v[0] + v[1] + v[2] + v[3]); }
};

/// @brief Where a fixture sits on its body: the values it was built from.
struct Placement {
    b2Body* body = nullptr;
    float cx = 0, cy = 0, hx = 0, hy = 0, angle = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

Quad world_quad(const b2Fixture* f);
b2PolygonShape polygon(const Quad& q);
/// @brief The convex hull of two boxes: the area a box covers moving straight
/// from one to the other.
b2PolygonShape hull(const Quad& a, const Quad& b);
/// @brief Does a shape given in world coordinates overlap the fixture?
bool overlaps(const b2PolygonShape& world_shape, const b2Fixture* f);
b2AABB bounds(const b2PolygonShape& world_shape);

/// @brief Collects every fixture whose broad-phase box meets a query box into
/// `found` (cleared first; a list kept by the caller keeps its room).
class FixtureQuery : public b2QueryCallback {
public:
    explicit FixtureQuery(std::vector<b2Fixture*>& out) : found(out) { found.clear(); }
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

inline bool is_dynamic(const b2Body* b) { return b->GetType() == b2_dynamicBody; }

}  // namespace physics_detail

struct Physics2D::BodyRec : PoolAllocated {
    std::uint32_t id = 0;
    Body* comp = nullptr;
    Obj obj;
    b2Body* body = nullptr;
    b2Body* anchor = nullptr;  // empty static body that frozen axes are jointed to
    b2Joint* joint = nullptr;
    std::uint64_t seen = 0;
    // what Box2D holds now
    BodyType type = BodyType::Dynamic;
    float mass = 0, gravity_scale = 1, linear_damping = 0;
    bool fixed_rotation = false, freeze_x = false, freeze_y = false;
    Vec2 pos;      // the object pose the body stands for
    float rot = 0;
    Vec2 hold;     // the coordinates frozen axes keep
    b2Vec2 pre_pos;
    float pre_angle = 0;
    bool mass_dirty = true, joint_dirty = true;
    bool fresh = true;  // just made or shown again: its first move is not swept
};

struct Physics2D::ColliderRec : PoolAllocated {
    std::uint32_t id = 0;
    BoxCollider* comp = nullptr;
    Obj obj;
    b2Fixture* fixture = nullptr;
    std::uint32_t owner = 0;  // body record, 0 for the shared static body
    physics_detail::Placement placed;
    std::uint64_t seen = 0;
    std::uint64_t touching_at = 0;  // the last collect that found it in a pair
    bool mobile = false;  // has been moved by code: tested against non-dynamic colliders
    bool fresh = true;    // fixture just made: its first move is not swept
    // the move by code since the last step
    bool has_from = false;
    physics_detail::Quad from;
    bool swept = false;
    physics_detail::Quad to;
    b2PolygonShape path;
};

class Physics2D::Listener : public b2ContactListener {
public:
    // Box2D forbids changing its world here, so this only takes notes. A touch
    // that begins and ends inside one step still counts for that step.
    PairSet began;
    void BeginContact(b2Contact* c) override {
        began.emplace_back(std::uint32_t(c->GetFixtureA()->GetUserData().pointer),
                           std::uint32_t(c->GetFixtureB()->GetUserData().pointer));
    }
};

}  // namespace engine
