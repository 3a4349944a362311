/*
 * Reduces a loaded level to plain geometry and searches it for narrow open pits. One pass over the
 * world turns terrain colliders into axis-aligned boxes and notes the x position of whatever can
 * bridge a gap. A second pass pairs each box with the nearest one facing it on the right and keeps
 * the space between them only if it is narrow, unfloored, unbridged and not yet listed.
 */
#include "devtools/gap_check.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/world.hpp"

namespace game {

namespace {

struct Box {
    float left, right, bottom, top;
};

// The generator's terrain: ground strips and their bodies, ledges and walls.
bool is_terrain(const engine::GameObject& o) {
    if (o.tag != "floor" && o.tag != "wall") return false;
    for (std::string_view prefix : {"ground", "body", "ledge", "wall"})
        if (o.name.rfind(prefix, 0) == 0) return true;
    return false;
}

// What carries the hero over a gap: the platforms and springs.
bool is_bridge(const engine::GameObject& o) {
    return o.name.rfind("platform", 0) == 0 || o.name.rfind("mola", 0) == 0;
}

// Takes the first enabled collider that blocks, and leaves `out` unset when it returns false. Size
// uses the absolute scale, but the offset keeps its sign, so a mirrored object's box moves to the
// other side: at x 10 with scale -2, size 3 and offset 0.5 it spans 6 to 12.
bool solid_box(const engine::GameObject& o, Box& out) {
    for (const auto& c : o.components()) {
        const auto* b = dynamic_cast<const engine::BoxCollider*>(c.get());
        if (!b || b->overlap_only || !b->enabled) continue;
        const engine::Vec3 p = o.position(), s = o.local_scale();
        const float w = b->size.x * std::abs(s.x), h = b->size.y * std::abs(s.y);
        const float cx = p.x + b->offset.x * s.x, cy = p.y + b->offset.y * s.y;
        out = {cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
        return true;
    }
    return false;
}

}  // namespace

std::vector<ClingGap> cling_gaps(engine::World& world) {
    std::vector<Box> terrain;
    std::vector<float> bridges;
    for (engine::Obj o : world.objects()) {
        Box b;
        if (is_terrain(*o.get()) && solid_box(*o.get(), b)) terrain.push_back(b);
        if (is_bridge(*o.get())) bridges.push_back(o->position().x);
    }
    constexpr float eps = 0.05f;
    std::vector<ClingGap> gaps;
    for (const Box& a : terrain) {
        // The nearest terrain facing a's right side at some height.
        const Box* facing = nullptr;
        // Boxes that touch within eps form one surface, not a gap, and the two must overlap in
        // height to face each other.
        for (const Box& b : terrain)
            if (b.left > a.right + eps && b.bottom < a.top && b.top > a.bottom && (!facing || b.left < facing->left))
                facing = &b;
        // The tolerance forgives rounding in placed positions: a gap of 2.96 passes as 3 wide.
        if (!facing || facing->left - a.right >= kMinPitWidth - eps) continue;
        const float l = a.right, r = facing->left;
        // Any terrain in the gap below its sides' tops (a floor, a step) makes it no pit.
        const bool floored = std::any_of(terrain.begin(), terrain.end(), [&](const Box& c) {
            // Shrinking the gap by eps on both sides keeps its own two walls from counting as its
            // floor.
            return c.left < r - eps && c.right > l + eps && c.bottom < std::max(a.top, facing->top) - eps;
        });
        // Only a bridge's position is known here, not its width, hence the margin of one unit.
        const bool bridged = std::any_of(bridges.begin(), bridges.end(), [&](float x) { return x > l - 1 && x < r + 1; });
        // Stacked boxes with the same edges yield the same gap again; it is listed once.
        const bool known = std::any_of(gaps.begin(), gaps.end(), [&](const ClingGap& g) {
            return std::abs(g.left - l) < eps && std::abs(g.right - r) < eps;
        });
        if (!floored && !bridged && !known) gaps.push_back({l, r});
    }
    std::sort(gaps.begin(), gaps.end(), [](const ClingGap& x, const ClingGap& y) { return x.left < y.left; });
    return gaps;
}

}  // namespace game
