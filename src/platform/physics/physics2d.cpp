// Physics2D: the service itself, stepping and writing back. Bringing the
// components into Box2D is in physics2d_sync.cpp; the contact side (sweeps,
// pairs Box2D does not report, queries) in physics2d_contacts.cpp.
#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/physics/physics2d_internal.hpp"

namespace engine {

using namespace physics_detail;

namespace {
// Box2D's recommended iteration counts; more buys nothing at our speeds.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

Physics2D::Physics2D(World& world)
    : world_(world), b2_(std::make_unique<b2World>(b2Vec2(0, -kGravity))), listener_(std::make_unique<Listener>()) {
    // A body moved by code is not woken by Box2D, and a sleeping body makes no
    // new contacts: a coin spawned under a resting hero would go unnoticed. The
    // game's scenes are small, so nothing sleeps.
    b2_->SetAllowSleeping(false);
    b2_->SetContactListener(listener_.get());
    // Room for a busy level's pairs up front, so play does not grow them tick by tick.
    constexpr std::size_t kPairs = 256;
    extra_.reserve(kPairs);
    pairs_.reserve(kPairs);
    touches_.reserve(kPairs);
    found_.reserve(kPairs);
    listener_->began.reserve(kPairs);
    book_.reserve(kPairs);
    book_.prepare_stand_ins(world);
    // Records for a busy level's bodies and colliders, taken from the pool.
    constexpr std::size_t kRecords = 256;
    block_pool::reserve(sizeof(BodyRec), kRecords);
    block_pool::reserve(sizeof(ColliderRec), kRecords);
    bodies_.reserve(kRecords);
    colliders_.reserve(kRecords);
}

Physics2D::~Physics2D() {
    for (BodyRec& r : bodies_) {
        r.comp->velocity_ = r.comp->velocity();
        r.comp->physics_ = nullptr;
        r.comp->physics_id_ = 0;
        r.comp->b2_ = nullptr;
    }
    for (ColliderRec& c : colliders_) {
        c.comp->physics_ = nullptr;
        c.comp->physics_id_ = 0;
    }
    b2_.reset();  // fires no hooks, and goes before the listener it points at
}

void Physics2D::count(LiveCounts& out) const {
    for (const b2Body* b = b2_->GetBodyList(); b; b = b->GetNext()) {
        if (b != shared_) ++out.bodies;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++out.fixtures;
    }
}

Physics2D* Physics2D::of(World& world) { return dynamic_cast<Physics2D*>(world.physics()); }

Vec2 Physics2D::gravity() const {
    b2Vec2 g = b2_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::set_gravity(Vec2 g) { b2_->SetGravity({g.x, g.y}); }

// ---------------------------------------------------------------------------
// the step

void Physics2D::step(float dt) {
    if (!(dt > 0)) return;
    prepare();
    for (BodyRec& r : bodies_) {
        Body& b = *r.comp;
        Vec2 j = b.pending_impulse_;
        b.pending_impulse_ = {};
        if (!r.body || !r.body->IsEnabled()) continue;
        if (r.type == BodyType::Dynamic && (j.x != 0 || j.y != 0)) r.body->ApplyLinearImpulseToCenter({j.x, j.y}, true);
        r.pre_pos = r.body->GetPosition();
        r.pre_angle = r.body->GetAngle();
    }
    build_sweeps();
    PairSet& extra = extra_;
    extra.clear();
    catch_pass_through(extra);

    listener_->began.clear();
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* b : doomed_) b2_->DestroyBody(b);
    doomed_.clear();

    write_back();
    test_unreported(extra);
    const ContactBook::TouchList& now = collect(extra);
    for (ColliderRec& c : colliders_) {
        c.has_from = c.swept = false;
        if (c.fixture) c.fresh = false;
    }
    for (BodyRec& r : bodies_)
        if (r.body && r.body->IsEnabled()) r.fresh = false;
    book_.update(world_, now);
}

void Physics2D::write_back() {
    for (BodyRec& r : bodies_) {
        if (!r.body || !r.body->IsEnabled() || r.type == BodyType::Static) continue;
        b2Vec2 p = r.body->GetPosition();
        float a = r.body->GetAngle();
        // Untouched bodies leave their objects alone, so their coordinates stay exact.
        if (p == r.pre_pos && a == r.pre_angle) continue;
        GameObject* o = r.obj.get();
        if (!o) continue;
        Vec2 out{p.x, p.y};
        // The joint holds the body within a hair of its axis; the object keeps it exactly.
        if (r.joint && r.freeze_x) out.x = r.hold.x;
        if (r.joint && r.freeze_y) out.y = r.hold.y;
        if (out != r.pos) o->set_position({out.x, out.y, o->position().z});
        if (a != r.pre_angle && !r.fixed_rotation) o->set_rotation(a / kDegToRad);
        r.pos = o->position().xy();
        r.rot = o->rotation();
    }
}

}  // namespace engine
