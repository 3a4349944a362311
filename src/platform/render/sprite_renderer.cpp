/*
 * Turns a sprite component and its object's transform into a world-space quad, then into the
 * upright rectangle around it. The sheet lookup feeds the quad and the quad feeds the bounds, each
 * worked out again on every call. Only the sheet pointer is kept between calls, and the shared
 * library owns the sheet behind it.
 */
#include "platform/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/render/sprite_library.hpp"

namespace engine {

const SpriteSheet* SpriteRenderer::sheet() const {
    if (sprite.empty()) return nullptr;
    SpriteLibrary& lib = sprite_library();
    // The generation is compared as well as the name, because after the library forgets its sheets
    // the same name would still match a stale pointer.
    if (!cached_ || cached_name_ != sprite || cached_generation_ != lib.generation()) {
        cached_ = &lib.get(sprite);
        cached_name_ = sprite;
        cached_generation_ = lib.generation();
    }
    return cached_;
}

SpriteQuad SpriteRenderer::quad() const {
    SpriteQuad q;
    const GameObject& o = object();
    q.origin = o.position().xy();
    q.rotation = o.rotation();
    const SpriteSheet* s = sheet();
    if (!s) return q;
    Vec2 base = size.x > 0 && size.y > 0 ? size : s->frame_size();
    Vec3 scale = o.lossy_scale();
    q.flip_x = scale.x < 0;
    q.flip_y = scale.y < 0;
    q.size = {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
    // Mirroring reflects the sprite about its pivot, so the pivot stays put.
    float px = q.flip_x ? 1 - s->pivot.x : s->pivot.x;
    float py = q.flip_y ? 1 - s->pivot.y : s->pivot.y;
    // With pivot x 0.25 and width 2 the left edge lies at -0.5, or at -1.5 when mirrored.
    q.min = {-px * q.size.x, -py * q.size.y};
    // Counted from the unscaled base, so scale stretches the repeats instead of adding more: 6
    // units at 32 pixels per unit over 48-pixel frames gives 4.
    if (tiled) q.repeats = {base.x * s->ppu / float(s->frame_w), base.y * s->ppu / float(s->frame_h)};
    return q;
}

Bounds SpriteRenderer::bounds() const {
    SpriteQuad q = quad();
    Vec2 corners[4] = {q.min, {q.min.x + q.size.x, q.min.y}, {q.min.x, q.min.y + q.size.y}, q.min + q.size};
    float c = 1, s = 0;
    if (q.rotation != 0) {
        const float rad = q.rotation * 3.14159265358979f / 180.f;
        c = std::cos(rad);
        s = std::sin(rad);
    }
    // Starts inside out, so the first corner replaces both limits.
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vec2 p : corners) {
        Vec2 w{q.origin.x + p.x * c - p.y * s, q.origin.y + p.x * s + p.y * c};
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    return b;
}

}  // namespace engine
