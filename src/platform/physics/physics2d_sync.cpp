// Physics2D: bringing the components into Box2D (bodies, frozen axes,
// colliders) and letting them go. The step is in physics2d.cpp, the contact
// side in physics2d_contacts.cpp.
#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/physics/physics2d_internal.hpp"

namespace engine {

using namespace physics_detail;

namespace {

// Below Box2D's linear slop a box stops being a box (and its hull degenerates).
constexpr float kMinHalfExtent = 0.005f;

b2BodyType to_b2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0.f) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The pose of `o` in the frame of its ancestor `anc`, built from the local
// transforms in between. Working down from `anc` rather than subtracting world
// positions keeps it exactly the same while the whole tree moves, so a child's
// fixture is not rebuilt every step.
void relative_pose(const GameObject& o, const GameObject& anc, Vec2& pos, float& rot) {
    if (&o == &anc || !o.parent()) {
        pos = {};
        rot = 0;
        return;
    }
    const GameObject& p = *o.parent();
    Vec2 ppos;
    float prot;
    relative_pose(p, anc, ppos, prot);
    Vec3 ps = p.lossy_scale();
    Vec3 l = o.local_position();
    pos = ppos + rotate({l.x * ps.x, l.y * ps.y}, prot);
    rot = prot + o.local_rotation();
}

Placement place(const GameObject& o, const GameObject* owner, const BoxCollider& bc) {
    Vec2 rel;
    float rel_rot;
    if (owner) {
        relative_pose(o, *owner, rel, rel_rot);
    } else {
        rel = o.position().xy();
        rel_rot = o.rotation();
    }
    Vec3 s = o.lossy_scale();
    Placement p;
    p.hx = std::max(std::fabs(bc.size.x * s.x) * 0.5f, kMinHalfExtent);
    p.hy = std::max(std::fabs(bc.size.y * s.y) * 0.5f, kMinHalfExtent);
    Vec2 off = rotate({bc.offset.x * s.x, bc.offset.y * s.y}, rel_rot);
    p.cx = rel.x + off.x;
    p.cy = rel.y + off.y;
    p.angle = rel_rot * kDegToRad;
    return p;
}

}  // namespace

void Physics2D::prepare() {
    if (b2_->IsLocked()) return;
    ++pass_;
    // Nothing walks the tables here, so the holes removals left can go.
    bodies_.compact();
    colliders_.compact();
    // Creation order, so ids (and with them every later ordering) repeat run to run.
    world_.for_each<Body>([this](Body& b) {
        BodyRec* rec = b.physics_ == this ? bodies_.find(b.physics_id_) : nullptr;
        if (!rec) {
            auto r = std::make_unique<BodyRec>();
            r->id = next_id_++;
            r->comp = &b;
            r->obj = b.object().handle();
            b.physics_ = this;
            b.physics_id_ = r->id;
            rec = &bodies_.add(std::move(r));
        }
        rec->seen = pass_;
    });
    world_.for_each<BoxCollider>([this](BoxCollider& c) {
        ColliderRec* rec = c.physics_ == this ? colliders_.find(c.physics_id_) : nullptr;
        if (!rec) {
            auto r = std::make_unique<ColliderRec>();
            r->id = next_id_++;
            r->comp = &c;
            r->obj = c.object().handle();
            c.physics_ = this;
            c.physics_id_ = r->id;
            rec = &colliders_.add(std::move(r));
        }
        rec->seen = pass_;
    });
    for (BodyRec& r : bodies_) sync_body(r, r.seen == pass_);
    for (ColliderRec& c : colliders_) sync_collider(c, c.seen == pass_ && c.comp->enabled);
    for (BodyRec& r : bodies_)
        if (r.mass_dirty) apply_mass(r);
}

void Physics2D::sync_body(BodyRec& r, bool active) {
    Body& b = *r.comp;
    if (!active) {
        // Hidden: its fixtures stay but touch nothing, so its pairs end at this step.
        if (r.body && r.body->IsEnabled()) r.body->SetEnabled(false);
        r.fresh = true;
        return;
    }
    GameObject& o = b.object();
    Vec2 pos = o.position().xy();
    float rot = o.rotation();
    if (!r.body) {
        b2BodyDef def;
        def.type = to_b2(b.type);
        def.position = {pos.x, pos.y};
        def.angle = rot * kDegToRad;
        // A static body's velocity would still feed into its contacts.
        if (b.type != BodyType::Static) def.linearVelocity = {b.velocity_.x, b.velocity_.y};
        def.gravityScale = b.gravity_scale;
        def.linearDamping = b.linear_damping;
        def.fixedRotation = b.freeze_rotation;
        def.allowSleep = false;
        def.userData.pointer = r.id;
        r.body = b2_->CreateBody(&def);
        b.b2_ = r.body;
        r.type = b.type;
        r.gravity_scale = b.gravity_scale;
        r.linear_damping = b.linear_damping;
        r.fixed_rotation = b.freeze_rotation;
        r.freeze_x = b.freeze_x;
        r.freeze_y = b.freeze_y;
        r.mass = b.mass;
        r.pos = pos;
        r.rot = rot;
        r.fresh = true;
        r.mass_dirty = r.joint_dirty = true;
    } else if (!r.body->IsEnabled()) {
        r.body->SetEnabled(true);
        r.fresh = true;
        r.joint_dirty = true;
    }
    if (b.type != r.type) {
        r.body->SetType(to_b2(b.type));
        r.type = b.type;
        r.mass_dirty = r.joint_dirty = true;
    }
    if (b.gravity_scale != r.gravity_scale) r.body->SetGravityScale(r.gravity_scale = b.gravity_scale);
    if (b.linear_damping != r.linear_damping) r.body->SetLinearDamping(r.linear_damping = b.linear_damping);
    if (b.freeze_rotation != r.fixed_rotation) {
        r.body->SetFixedRotation(r.fixed_rotation = b.freeze_rotation);
        r.mass_dirty = r.joint_dirty = true;
    }
    if (b.mass != r.mass) {
        r.mass = b.mass;
        r.mass_dirty = true;
    }
    if (b.freeze_x != r.freeze_x || b.freeze_y != r.freeze_y) {
        r.freeze_x = b.freeze_x;
        r.freeze_y = b.freeze_y;
        r.joint_dirty = true;
    }
    if (pos != r.pos || rot != r.rot) {
        // Moved by code: carry the body along (Box2D does not wake it, nothing sleeps anyway).
        for (b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext())
            if (ColliderRec* c = rec_of(f)) {
                c->mobile = true;
                if (!r.fresh) capture_sweep_start(*c);
            }
        r.body->SetTransform({pos.x, pos.y}, rot * kDegToRad);
        r.pos = pos;
        r.rot = rot;
        if (r.freeze_x || r.freeze_y) r.joint_dirty = true;
    }
    if (r.joint_dirty) rebuild_joint(r);
}

void Physics2D::rebuild_joint(BodyRec& r) {
    // Box2D can only fix rotation. A frozen axis is a joint to an empty static
    // body of its own: zeroing the velocity each step drifts under a hit, and a
    // joint to the floor's body would stop the two colliding.
    r.joint_dirty = false;
    if (r.joint) {
        b2_->DestroyJoint(r.joint);
        r.joint = nullptr;
    }
    if (r.type != BodyType::Dynamic || (!r.freeze_x && !r.freeze_y) || !r.body->IsEnabled()) return;
    b2Vec2 p = r.body->GetPosition();
    if (!r.anchor) {
        b2BodyDef d;
        d.type = b2_staticBody;
        d.position = p;
        r.anchor = b2_->CreateBody(&d);
    } else {
        r.anchor->SetTransform(p, 0);
    }
    r.hold = r.pos;
    if (r.freeze_x && r.freeze_y) {
        b2RevoluteJointDef jd;  // a pin: no travel, turning still allowed
        jd.Initialize(r.anchor, r.body, p);
        r.joint = b2_->CreateJoint(&jd);
        return;
    }
    b2Vec2 axis = r.freeze_x ? b2Vec2(0, 1) : b2Vec2(1, 0);  // the axis it may still travel
    if (r.fixed_rotation) {
        b2PrismaticJointDef jd;  // also holds the angle, which is fixed anyway
        jd.Initialize(r.anchor, r.body, p, axis);
        r.joint = b2_->CreateJoint(&jd);
    } else {
        b2WheelJointDef jd;  // point on a line, free to turn; no spring
        jd.Initialize(r.anchor, r.body, p, axis);
        r.joint = b2_->CreateJoint(&jd);
    }
}

void Physics2D::apply_mass(BodyRec& r) {
    // Box2D derives mass from fixture density and area; the authored mass wins,
    // keeping the shape's distribution for the rotational inertia.
    r.mass_dirty = false;
    if (!r.body || r.type != BodyType::Dynamic) return;
    r.body->ResetMassData();
    b2MassData md;
    r.body->GetMassData(&md);
    float m = r.comp->mass > 0 ? r.comp->mass : 1.f;
    float m0 = md.mass > 0 ? md.mass : 1.f;
    float cc = b2Dot(md.center, md.center);
    float i_centre = (md.I - m0 * cc) * (m / m0);
    md.mass = m;
    md.I = i_centre > 0 ? i_centre + m * cc : 0.f;
    r.body->SetMassData(&md);
}

Physics2D::BodyRec* Physics2D::owner_of(GameObject& o, GameObject** owner_object) {
    for (GameObject* p = &o; p; p = p->parent()) {
        Body* b = p->get<Body>();
        if (!b) continue;
        if (b->physics_ != this) return nullptr;
        BodyRec* r = bodies_.find(b->physics_id_);
        if (!r || !r->body || !r->body->IsEnabled()) return nullptr;
        *owner_object = p;
        return r;
    }
    return nullptr;
}

b2Body* Physics2D::shared_body() {
    if (!shared_) {
        b2BodyDef d;
        d.type = b2_staticBody;
        shared_ = b2_->CreateBody(&d);
    }
    return shared_;
}

void Physics2D::sync_collider(ColliderRec& c, bool active) {
    if (!active) {
        drop_fixture(c);
        return;
    }
    GameObject& o = c.comp->object();
    GameObject* owner_obj = nullptr;
    BodyRec* owner = owner_of(o, &owner_obj);
    b2Body* target = owner ? owner->body : shared_body();
    Placement pl = place(o, owner_obj, *c.comp);
    pl.body = target;
    bool sensor = c.comp->overlap_only;
    if (c.fixture && pl == c.placed) {
        // Box2D sends nothing when a touching fixture turns sensor; the pair's kind
        // is taken from the component when the pairs are collected.
        if (c.fixture->IsSensor() != sensor) c.fixture->SetSensor(sensor);
        return;
    }
    if (c.fixture) {
        if (!owner) c.mobile = true;  // a collider without a body moved by code
        capture_sweep_start(c);
        if (BodyRec* r = bodies_.find(c.owner)) r->mass_dirty = true;
        c.fixture->GetBody()->DestroyFixture(c.fixture);
        c.fixture = nullptr;
    }
    b2PolygonShape shape;
    shape.SetAsBox(pl.hx, pl.hy, {pl.cx, pl.cy}, pl.angle);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = c.comp->friction;
    fd.isSensor = sensor;
    fd.userData.pointer = c.id;
    c.fixture = target->CreateFixture(&fd);
    c.owner = owner ? owner->id : 0;
    c.placed = pl;
    if (owner) owner->mass_dirty = true;
}

void Physics2D::capture_sweep_start(ColliderRec& c) {
    // The first place since the last step counts: a hook and an update may both move it.
    if (c.fresh || c.has_from || !c.fixture) return;
    c.from = world_quad(c.fixture);
    c.has_from = true;
}

void Physics2D::drop_fixture(ColliderRec& c) {
    if (c.fixture) {
        if (BodyRec* r = bodies_.find(c.owner)) r->mass_dirty = true;
        c.fixture->GetBody()->DestroyFixture(c.fixture);
    }
    c.fixture = nullptr;
    c.owner = 0;
    c.has_from = c.swept = false;
    c.fresh = true;
}

void Physics2D::destroy_body(b2Body* b) {
    if (b2_->IsLocked())
        doomed_.push_back(b);  // Box2D aborts on DestroyBody inside its step
    else
        b2_->DestroyBody(b);
}

void Physics2D::forget(Body& b) {
    if (BodyRec* rec = b.physics_ == this ? bodies_.find(b.physics_id_) : nullptr) {
        BodyRec& r = *rec;
        if (r.body) {
            // Box2D takes the fixtures with the body; their colliders find a new home.
            for (b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext())
                if (ColliderRec* c = rec_of(f); c && c->fixture == f) {
                    c->fixture = nullptr;
                    c->owner = 0;
                    c->has_from = c->swept = false;
                    c->fresh = true;
                }
            if (r.anchor) destroy_body(r.anchor);  // takes the joint with it
            destroy_body(r.body);
        }
        bodies_.erase(r.id);
    }
    b.physics_ = nullptr;
    b.physics_id_ = 0;
    b.b2_ = nullptr;
}

void Physics2D::forget(BoxCollider& c) {
    if (ColliderRec* rec = c.physics_ == this ? colliders_.find(c.physics_id_) : nullptr) {
        // Only a collider in the book's pairs owes anyone an end.
        if (rec->touching_at == collects_ && collects_ != 0) book_.keep_stand_in(rec->id, c.object());
        drop_fixture(*rec);
        colliders_.erase(rec->id);
    }
    c.physics_ = nullptr;
    c.physics_id_ = 0;
}

Physics2D::ColliderRec* Physics2D::rec_of(b2Fixture* f) {
    return colliders_.find(std::uint32_t(f->GetUserData().pointer));
}

}  // namespace engine
