// Physics2D, contact side: sweeping colliders moved by code, testing the pairs
// Box2D leaves out, collecting the touching set, and the queries.
#include <algorithm>
#include <functional>

#include "platform/game_object.hpp"
#include "platform/physics/physics2d_internal.hpp"

namespace engine {

using namespace physics_detail;

namespace {
std::pair<std::uint32_t, std::uint32_t> ordered(std::uint32_t a, std::uint32_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}
}  // namespace

bool Physics2D::movable(const ColliderRec& c) const {
    return c.fixture && (c.fixture->GetBody()->GetType() == b2_kinematicBody || c.mobile);
}

void Physics2D::build_sweeps() {
    for (ColliderRec& c : colliders_) {
        if (!c.has_from || !c.fixture) continue;
        c.to = world_quad(c.fixture);
        b2Vec2 d = c.to.centre() - c.from.centre();
        float len = d.Length();
        if (len > 0 && len <= kMaxSweep) {
            c.path = hull(c.from, c.to);
            c.swept = true;
        }
    }
}

void Physics2D::catch_pass_through(PairSet& out) {
    // Box2D sees only where a moved body ends up, and sensors get no continuous
    // collision: a 16 units/s shot moves 0.27 units a step and would jump over a
    // thin enemy. Where Box2D does test the pair (one body is dynamic), add the
    // pairs the path crossed but neither end touches; Box2D reports the rest.
    for (ColliderRec& c : colliders_) {
        if (!c.swept) continue;
        FixtureQuery q(found_);
        b2_->QueryAABB(&q, bounds(c.path));
        if (q.found.empty()) continue;
        b2PolygonShape from = polygon(c.from), to = polygon(c.to);
        for (b2Fixture* f : q.found) {
            if (f->GetBody() == c.fixture->GetBody()) continue;
            ColliderRec* other = rec_of(f);
            if (!other) continue;
            if (!is_dynamic(f->GetBody()) && !is_dynamic(c.fixture->GetBody())) continue;
            if (overlaps(c.path, f) && !overlaps(from, f) && !overlaps(to, f)) out.emplace_back(c.id, other->id);
        }
    }
}

void Physics2D::test_unreported(PairSet& out) {
    // Box2D makes no contact unless one body is dynamic. A kinematic shot entering
    // a static-bodied enemy or a floor, or a platform meeting a wall, is tested
    // here: the collider where it is now, plus the path it was moved along.
    for (ColliderRec& c : colliders_) {
        if (!c.fixture || is_dynamic(c.fixture->GetBody()) || !movable(c)) continue;
        b2PolygonShape now = polygon(world_quad(c.fixture));
        b2AABB box = bounds(now);
        if (c.swept) box.Combine(bounds(c.path));
        FixtureQuery q(found_);
        b2_->QueryAABB(&q, box);
        for (b2Fixture* f : q.found) {
            if (f->GetBody() == c.fixture->GetBody() || is_dynamic(f->GetBody())) continue;
            ColliderRec* other = rec_of(f);
            if (!other) continue;
            if (overlaps(now, f) || (c.swept && overlaps(c.path, f))) out.emplace_back(c.id, other->id);
        }
    }
}

const ContactBook::TouchList& Physics2D::collect(const PairSet& extra) {
    PairSet& ids = pairs_;
    ids.clear();
    for (b2Contact* k = b2_->GetContactList(); k; k = k->GetNext())
        if (k->IsTouching())
            ids.push_back(ordered(std::uint32_t(k->GetFixtureA()->GetUserData().pointer),
                                  std::uint32_t(k->GetFixtureB()->GetUserData().pointer)));
    for (auto& p : listener_->began) ids.push_back(ordered(p.first, p.second));
    for (auto& p : extra) ids.push_back(ordered(p.first, p.second));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    // Sorted pairs of ids give keys sorted the same way, one per pair.
    ContactBook::TouchList& now = touches_;
    now.clear();
    ++collects_;
    for (auto& [x, y] : ids) {
        ColliderRec* pa = colliders_.find(x);
        ColliderRec* pb = colliders_.find(y);
        if (!pa || !pb || !pa->fixture || !pb->fixture) continue;
        ColliderRec& a = *pa;
        ColliderRec& b = *pb;
        a.touching_at = b.touching_at = collects_;
        ContactBook::Key key{a.id, b.id, a.comp->overlap_only || b.comp->overlap_only};
        now.emplace_back(key, ContactBook::Touch{a.obj, b.obj});
    }
    return now;
}

// ---------------------------------------------------------------------------
// queries

std::vector<Obj> Physics2D::overlap_box(Vec2 center, Vec2 size, bool include_overlap_only) {
    prepare();
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, 0.005f), std::max(size.y * 0.5f, 0.005f), {center.x, center.y}, 0);
    FixtureQuery q(found_);
    b2_->QueryAABB(&q, bounds(box));
    PairSet& hit = pairs_;  // collider ids (first), in id order
    hit.clear();
    for (b2Fixture* f : q.found) {
        ColliderRec* c = rec_of(f);
        if (!c || (!include_overlap_only && f->IsSensor())) continue;
        if (overlaps(box, f)) hit.emplace_back(c->id, 0);
    }
    std::sort(hit.begin(), hit.end());
    hit.erase(std::unique(hit.begin(), hit.end()), hit.end());
    std::vector<Obj> out;
    for (const auto& h : hit) {
        Obj o = colliders_.find(h.first)->obj;
        if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
    }
    return out;
}

namespace {
class ClosestRay : public b2RayCastCallback {
public:
    ClosestRay(std::function<bool(b2Fixture*)> accept) : accept_(std::move(accept)) {}
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        if (!accept_(f)) return -1;  // go on as if it were not there
        fixture = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac;  // only nearer hits from now on
    }

private:
    std::function<bool(b2Fixture*)> accept_;
};
}  // namespace

std::optional<Physics2D::RayHit> Physics2D::ray_cast(Vec2 from, Vec2 to, bool include_overlap_only) {
    if (from == to) return std::nullopt;  // Box2D asserts on an empty ray
    prepare();
    ClosestRay ray([&](b2Fixture* f) { return rec_of(f) && (include_overlap_only || !f->IsSensor()); });
    b2_->RayCast(&ray, {from.x, from.y}, {to.x, to.y});
    if (!ray.fixture) return std::nullopt;
    RayHit hit;
    hit.object = rec_of(ray.fixture)->obj;
    hit.point = {ray.point.x, ray.point.y};
    hit.normal = {ray.normal.x, ray.normal.y};
    hit.fraction = ray.fraction;
    return hit;
}

}  // namespace engine
