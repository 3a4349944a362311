#pragma once
// The game's 2D physics, on Box2D. The world owns it:
//
//   world.set_physics(std::make_unique<engine::Physics2D>(world));
//
// Each step (the world calls it with tick x time scale, never at time scale 0):
//   1. the objects' `Body` and `BoxCollider` components are brought into Box2D:
//      new ones get bodies and fixtures, hidden or disabled ones stop taking part,
//      changed fields (type, mass, constraints, overlap-only, size) are applied;
//   2. every body is put where its object is: an object moved by code (translate,
//      set_position) carries its body along, and the path it moved is swept so a
//      fast shot cannot skip a thin target;
//   3. impulses added since the last step are applied, Box2D steps;
//   4. dynamic bodies (and kinematic ones moving by velocity) write their
//      position and rotation back to their objects;
//   5. the touching pairs are collected and the hooks delivered (see ContactBook).
//
// Box2D itself only makes contacts where one body is dynamic. Pairs where neither
// is (a kinematic shot entering a static enemy or a floor, a kinematic platform
// meeting a wall) are tested here, as long as one of the two is kinematic or has
// been moved by code; two colliders that never move never report each other.
//
// Nothing Box2D owns is changed during its step: the service changes bodies and
// fixtures only before and after it, and hooks run after it, so a hook may spawn,
// move, hide or remove anything. Such changes are picked up at the next step.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/block_pool.hpp"
#include "platform/handle.hpp"
#include "platform/physics/contact_book.hpp"
#include "platform/physics/record_table.hpp"
#include "platform/vec.hpp"
#include "platform/world.hpp"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Body;
class BoxCollider;
class GameObject;

class Physics2D : public PhysicsService {
public:
    /// @brief Downward acceleration in units per second squared at gravity scale 1.
    ///
    /// Chosen for the hero: about 1.5 units tall, mass 1, jumping with an impulse
    /// of 8.5, so it leaves the ground at 8.5 units/s. With 20 the jump peaks at
    /// 8.5^2 / (2 x 20) = 1.8 units, a little over its own height, after 0.43 s, and
    /// lands 0.85 s after take-off: quick enough for a phone platformer, high enough
    /// to clear a hero-sized step. A spring's impulse of 18 then throws it about 8
    /// units, most of the 10 units the camera shows. Earth's 9.81 would give a
    /// floaty 3.7-unit jump lasting 1.7 s.
    static constexpr float kGravity = 20.f;
    /// @brief A move by code longer than this in one step is a teleport, not a
    /// motion: its path is not swept (a respawn does not touch everything between).
    static constexpr float kMaxSweep = 2.f;

    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// @brief The world's physics if it is this service, else null.
    static Physics2D* of(World& world);

    void step(float dt) override;
    /// @brief Box2D's bodies (without the one static body every body-less
    /// collider shares, which is kept once made) and all their fixtures.
    void count(LiveCounts& out) const override;

    Vec2 gravity() const;
    void set_gravity(Vec2 g);

    /// @brief The objects whose colliders overlap a box (no rotation), each once, in
    /// the order their colliders were first seen.
    std::vector<Obj> overlap_box(Vec2 center, Vec2 size, bool include_overlap_only = true);

    struct RayHit {
        Obj object;
        Vec2 point;
        Vec2 normal;
        float fraction = 0;  ///< 0 at `from`, 1 at `to`
    };
    /// @brief The first collider on the segment from `from` to `to`, if any.
    std::optional<RayHit> ray_cast(Vec2 from, Vec2 to, bool include_overlap_only = false);

    /// @brief Touching pairs as of the last step (contacts and overlaps).
    std::size_t touching_count() const { return book_.size(); }

    // -- engine internals: a component is going (its object is being removed) --
    void forget(Body& b);
    void forget(BoxCollider& c);

private:
    struct BodyRec;
    struct ColliderRec;
    class Listener;
    using PairSet = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    void prepare();
    void sync_body(BodyRec& r, bool active);
    void sync_collider(ColliderRec& c, bool active);
    void rebuild_joint(BodyRec& r);
    void apply_mass(BodyRec& r);
    void capture_sweep_start(ColliderRec& c);
    void drop_fixture(ColliderRec& c);
    void destroy_body(b2Body* b);
    b2Body* shared_body();
    BodyRec* owner_of(GameObject& o, GameObject** owner_object);
    void build_sweeps();
    void catch_pass_through(PairSet& out);
    void test_unreported(PairSet& out);
    void write_back();
    const ContactBook::TouchList& collect(const PairSet& extra);
    bool movable(const ColliderRec& c) const;
    ColliderRec* rec_of(b2Fixture* f);

    World& world_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<Listener> listener_;
    // By id, which is creation order. Records come from the block pool, so a
    // spawned object's records cost no heap allocation once the tables have room.
    RecordTable<BodyRec> bodies_;
    RecordTable<ColliderRec> colliders_;
    b2Body* shared_ = nullptr;
    std::uint32_t next_id_ = 1;
    std::uint64_t pass_ = 0;
    std::uint64_t collects_ = 0;  // the book holds the pairs of this collect
    std::vector<b2Body*> doomed_;  // bodies whose removal came while Box2D was stepping
    ContactBook book_;
    // Lists every step fills, kept for their room so that a step allocates nothing.
    PairSet extra_, pairs_;
    ContactBook::TouchList touches_;
    std::vector<b2Fixture*> found_;
};

}  // namespace engine
