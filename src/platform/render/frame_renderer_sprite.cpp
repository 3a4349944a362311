#include "platform/render/frame_renderer.hpp"

// One sprite drawn: where its quad lands, the scaled copy it may be drawn from,
// the blend and modulation it needs, then its pieces (one per repeat of a tiled
// frame, cut where the view ends).
#include <algorithm>
#include <cmath>

#include "platform/render/sprite_sheet.hpp"

namespace engine {

namespace {
// More pieces than this per axis means a wildly tiled quad: draw what fits.
constexpr std::size_t kMaxSegments = 4096;
// No scaled copy larger than this a side.
constexpr int kScaledMaxSide = 4096;
}  // namespace

void FrameRenderer::segments(float start, float repeats, int texels, std::vector<Segment>& out) {
    out.clear();
    if (texels <= 0 || !(repeats > 0)) return;
    const double wrapped = double(start) - std::floor(double(start));
    if (wrapped == 0 && repeats == 1) {
        out.push_back({0, texels, 0, 1});
        return;
    }
    const double n = double(texels);
    const double p0 = wrapped * n, total = double(repeats) * n, end = p0 + total;
    double pos = p0;
    while (pos < end - 1e-6 && out.size() < kMaxSegments) {
        const double cell = std::floor(pos / n) * n;
        const double seg_end = std::min(cell + n, end);
        const int s0 = int(std::lround(pos - cell)), s1 = int(std::lround(seg_end - cell));
        if (s1 > s0) out.push_back({s0, s1, float((pos - p0) / total), float((seg_end - p0) / total)});
        pos = seg_end;
    }
}

bool FrameRenderer::place_sprite(const SpriteRenderer& sprite, const SpriteSheet& sheet, const View& view,
                                 const Placement& at, SpriteDraw& d) {
    d.q = sprite.quad();
    const SpriteQuad& q = d.q;
    if (!(q.size.x > 0) || !(q.size.y > 0)) return false;
    d.frame = sheet.frame_rect(sheet.strip_or_first(sprite.strip), sprite.frame);
    const float ppu = view.pixels_per_unit() * at.scale;
    d.top_left = at.to_output(view.to_screen({q.origin.x + q.min.x, q.origin.y + q.min.y + q.size.y}));
    d.pivot = at.to_output(view.to_screen(q.origin));
    d.w = q.size.x * ppu;
    d.h = q.size.y * ppu;
    d.flip = (q.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (q.flip_y ? SDL_FLIP_VERTICAL : 0);
    d.angle = -double(q.rotation);  // SDL turns clockwise on a y-down screen
    d.upright = q.rotation == 0;
    return true;
}

void FrameRenderer::pick_scaled_copy(const SpriteSheet& sheet, Color c, SpriteDraw& d) {
    // The size one repeat of the frame shows at; on the software renderer a
    // stretched upright sprite is copied 1:1 from the frame scaled to it.
    if (!software_ || !d.upright || d.frame.w <= 0 || d.frame.h <= 0) return;
    d.big_w = int(std::lround(double(d.w) / double(d.q.repeats.x)));
    d.big_h = int(std::lround(double(d.h) / double(d.q.repeats.y)));
    const std::uint32_t tint = std::uint32_t(Color::to_byte(c.r)) << 24 | std::uint32_t(Color::to_byte(c.g)) << 16 |
                               std::uint32_t(Color::to_byte(c.b)) << 8 | Color::to_byte(c.a);
    if ((d.big_w != d.frame.w || d.big_h != d.frame.h) && d.big_w > 0 && d.big_h > 0 && d.big_w < kScaledMaxSide &&
        d.big_h < kScaledMaxSide)
        d.big = scaled_for(sheet, d.frame, d.big_w, d.big_h, tint, d.big_baked);
    if (!d.big) return;
    const Color m = d.big_baked ? Color::white() : c;
    for (SDL_Texture* t : {d.big->texture, d.big->twin}) {
        if (!t) continue;
        SDL_SetTextureColorMod(t, Color::to_byte(m.r), Color::to_byte(m.g), Color::to_byte(m.b));
        SDL_SetTextureAlphaMod(t, Color::to_byte(m.a));
    }
}

void FrameRenderer::set_blend_modes(SDL_Texture* tex, bool opaque, Color c, SpriteDraw& d) {
    // Opaque art at full alpha covers what is under it: no blending needed.
    const SDL_BlendMode blend = opaque && Color::to_byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureColorMod(tex, Color::to_byte(c.r), Color::to_byte(c.g), Color::to_byte(c.b));
    SDL_SetTextureAlphaMod(tex, Color::to_byte(c.a));
    SDL_SetTextureBlendMode(tex, blend);
    if (d.big) SDL_SetTextureBlendMode(d.big->texture, blend);
    d.full_alpha = d.big_baked || Color::to_byte(c.a) == 255;
    d.unmodulated = d.big_baked || (Color::to_byte(c.r) == 255 && Color::to_byte(c.g) == 255 &&
                                    Color::to_byte(c.b) == 255 && Color::to_byte(c.a) == 255);
}

void FrameRenderer::draw_pieces(SDL_Texture* tex, const Placement& at, const SpriteDraw& d) {
    const SpriteQuad& q = d.q;
    // Piece edges are rounded to whole pixels, each edge once, so neighbouring
    // pieces (and neighbouring sprites on the unit grid) meet without gaps.
    for (const Segment& row : rows_) {
        const float a0 = q.flip_y ? 1 - row.t1 : row.t0, a1 = q.flip_y ? 1 - row.t0 : row.t1;
        const float y0 = std::round(d.top_left.y + a0 * d.h), y1 = std::round(d.top_left.y + a1 * d.h);
        if (y1 <= y0 || (d.upright && (y0 >= at.bottom || y1 <= at.top))) continue;
        for (const Segment& col : cols_) {
            const float b0 = q.flip_x ? 1 - col.t1 : col.t0, b1 = q.flip_x ? 1 - col.t0 : col.t1;
            const float x0 = std::round(d.top_left.x + b0 * d.w), x1 = std::round(d.top_left.x + b1 * d.w);
            if (x1 <= x0 || (d.upright && (x0 >= at.right || x1 <= at.left))) continue;
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            if (d.big) {
                // The same texels in the scaled copy, exactly as many pixels as the piece covers.
                const int sw = int(x1 - x0), sh = int(y1 - y0);
                const int px = std::min(int(std::lround(double(col.src0) * d.big_w / d.frame.w)), d.big_w + 1 - sw);
                const int py = std::min(int(std::lround(double(row.src0) * d.big_h / d.frame.h)), d.big_h + 1 - sh);
                if (px >= 0 && py >= 0) {
                    copy_banded(*d.big, {px, py, sw, sh}, dst, d.flip, d.full_alpha, d.unmodulated);
                    continue;
                }
            }
            const SDL_Rect src{d.frame.x + col.src0, d.frame.y + row.src0, col.src1 - col.src0, row.src1 - row.src0};
            const SDL_FPoint centre{d.pivot.x - x0, d.pivot.y - y0};
            if (float(src.w) != dst.w || float(src.h) != dst.h || d.angle != 0) stretched_ = true;
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, d.angle, &centre, SDL_RendererFlip(d.flip));
        }
    }
}

void FrameRenderer::draw_sprite(const SpriteRenderer& sprite, const View& view, const Placement& at) {
    const SpriteSheet* sheet = sprite.sheet();
    if (!sheet) return;
    const SheetTexture& st = texture_for(*sheet);
    if (!st.texture) return;
    SpriteDraw d;
    if (!place_sprite(sprite, *sheet, view, at, d)) return;
    // Texture coordinates run left to right and top to bottom; the offset and the
    // tiling are anchored at the quad's bottom-left corner, so the top starts
    // wherever the repeats leave it.
    segments(sprite.texture_offset.x, d.q.repeats.x, d.frame.w, cols_);
    segments(-(sprite.texture_offset.y + d.q.repeats.y), d.q.repeats.y, d.frame.h, rows_);
    pick_scaled_copy(*sheet, sprite.color, d);
    set_blend_modes(st.texture, st.opaque, sprite.color, d);
    draw_pieces(st.texture, at, d);
    ++drawn_;
}

}  // namespace engine
