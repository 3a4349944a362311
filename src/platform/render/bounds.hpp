#pragma once
// An axis-aligned rectangle in world units (x right, y up).
#include "platform/vec.hpp"

namespace engine {

struct Bounds {
    Vec2 min, max;

    Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    bool overlaps(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
