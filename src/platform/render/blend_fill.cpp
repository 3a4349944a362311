/*
 * Blends colour fills and ARGB pixel copies straight into the memory of 32-bit SDL surfaces. The
 * two public blends clip their rectangles, then hand each row to a plain or an SSE2 routine that
 * computes the same values. The direct_ functions do this for a renderer whose surface was
 * registered with set_direct_surface(). They first check that the renderer's state allows it,
 * convert logical positions to surface positions and flush queued drawing. They return false, with
 * nothing drawn, when the caller has to draw another way.
 */
#include "platform/render/blend_fill.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// x / 255 for x up to 255 * 255, without a division.
inline std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Values shared by every pixel of a fill. Each pre entry is at most the alpha and each kept part
// at most inva, which is 255 minus the alpha, so their sum stays within 255 and cannot carry into
// the next channel.
struct FillConsts {
    std::uint32_t inva;
    std::uint32_t pre[4];  // b, g, r, top byte: what the colour adds
    std::uint32_t keep;    // mask of the result (RGB888 clears its top byte)
};

// For a channel at 200 under colour 100 with alpha 128, inva is 127: 200 * 127 / 255 gives 99, the
// colour adds 50, and the result is 149.
void fill_row_plain(Uint32* p, int n, const FillConsts& k) {
    for (int i = 0; i < n; ++i) {
        const Uint32 d = p[i];
        Uint32 out = 0;
        for (int c = 0; c < 4; ++c) out |= (div255(((d >> (8 * c)) & 0xff) * k.inva) + k.pre[c]) << (8 * c);
        p[i] = out & k.keep;
    }
}

#if defined(__SSE2__)
void fill_row_sse2(Uint32* p, int n, const FillConsts& k) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i inva = _mm_set1_epi16(short(k.inva));
    const __m128i pre = _mm_setr_epi16(short(k.pre[0]), short(k.pre[1]), short(k.pre[2]), short(k.pre[3]),
                                       short(k.pre[0]), short(k.pre[1]), short(k.pre[2]), short(k.pre[3]));
    const __m128i keep = _mm_set1_epi32(int(k.keep));
    const auto blend = [&](__m128i px16) {
        const __m128i x = _mm_mullo_epi16(px16, inva);  // up to 65025: fits unsigned 16 bits
        // The same steps as div255, in 16-bit lanes. The largest sum is 65025 + 1 + 254 = 65280,
        // so it does not wrap.
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(q, pre);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Unaligned load and store, because a row may start at any pixel.
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(d, zero)), hi = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
    }
    // The last zero to three pixels; the results match, so no seam shows.
    fill_row_plain(p + i, n - i, k);
}
#endif

// One pixel as SDL blends a per-pixel alpha copy without modulation.
inline Uint32 blend_pixel(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    // These two cases are needed for exact results, not just speed: the shift by 8 divides by 256,
    // so at alpha 255 a channel of 255 would come out as 254.
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 out = 0;
    for (int c = 0; c < 3; ++c)
        out |= (((((s >> (8 * c)) & 0xff) * a) >> 8) + ((((d >> (8 * c)) & 0xff) * (255 - a)) >> 8)) << (8 * c);
    // The alpha channel blends as if the source held 255 there. Over an opaque pixel, alpha 128
    // gives 127 + 126 = 253.
    return out | (((255 * a) >> 8) + (((d >> 24) * (255 - a)) >> 8)) << 24;
}

void copy_row_plain(const Uint32* s, Uint32* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = blend_pixel(s[i], d[i]);
}

#if defined(__SSE2__)
// Blends four pixels at a time and then picks per pixel between destination, source and blend, in
// place of the early returns of blend_pixel.
void copy_row_sse2(const Uint32* s, Uint32* d, int n) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alpha_lanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i amask = _mm_set1_epi32(int(0xff000000u));
    const auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);  // each pixel's alpha
        // The alpha lane blends as if the source's alpha were 255.
        const __m128i src = _mm_or_si128(_mm_andnot_si128(alpha_lanes, s16), _mm_and_si128(alpha_lanes, full));
        const __m128i keep = _mm_sub_epi16(full, a);
        // Each product is shifted before the addition, as in blend_pixel; adding first would round
        // differently and could overflow 16 bits.
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(src, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, keep), 8));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i blended = _mm_packus_epi16(half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                                 half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
        const __m128i sa = _mm_and_si128(sv, amask);
        // Whole 32-bit lanes are compared, so each mask is all ones or all zeros across a pixel
        // and can select all four channels at once.
        const __m128i none = _mm_cmpeq_epi32(sa, zero), all = _mm_cmpeq_epi32(sa, amask);
        // a = 0 keeps the pixel, a = 255 takes the source's, else the blend.
        __m128i out = _mm_or_si128(_mm_and_si128(all, sv), _mm_andnot_si128(all, blended));
        out = _mm_or_si128(_mm_and_si128(none, dv), _mm_andnot_si128(none, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
    copy_row_plain(s + i, d + i, n - i);
}
#endif

// Without SSE2 the simd flag has no effect and the plain loop runs.
void blend_row(const Uint32* s, Uint32* d, int n, bool simd) {
#if defined(__SSE2__)
    if (simd) {
        copy_row_sse2(s, d, n);
        return;
    }
#else
    (void)simd;
#endif
    copy_row_plain(s, d, n);
}

// Both are set or both are null; set_direct_surface() keeps them paired.
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_surface = nullptr;

bool whole(float v) { return std::floor(v) == v; }
}  // namespace

// The row code needs 32-bit pixels with blue in the lowest byte, and writes to the pixel memory
// without locking the surface. A null surface is answered with false.
bool blend_fill_supported(const SDL_Surface* s) {
    return s && (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           !SDL_MUSTLOCK(s);
}

void blend_fill(SDL_Surface* s, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool simd) {
    if (!blend_fill_supported(s) || a == 0) return;
    const SDL_Rect all{0, 0, s->w, s->h};
    SDL_Rect area;
    // Clips to the surface bounds only; any clip rectangle must already be applied by the caller.
    if (!SDL_IntersectRect(&rect, &all, &area)) return;
    const bool argb = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    // SDL premultiplies the colour by its alpha, then adds it to what is kept.
    FillConsts k{255u - a, {div255(b * a), div255(g * a), div255(r * a), argb ? a : 0u}, argb ? 0xffffffffu : 0x00ffffffu};
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The pitch counts bytes, so the row is found through a byte pointer before x is added in
        // pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch) + area.x;
#if defined(__SSE2__)
        if (simd) {
            fill_row_sse2(row, area.w, k);
            continue;
        }
#else
        (void)simd;
#endif
        fill_row_plain(row, area.w, k);
    }
}

void blend_copy(const SDL_Surface* from, SDL_Rect src, SDL_Surface* to, int x, int y, const SDL_Rect& clip,
                bool simd, const RowSpans* spans) {
    if (!from || from->format->format != SDL_PIXELFORMAT_ARGB8888 || !blend_fill_supported(to)) return;
    const SDL_Rect in_from{0, 0, from->w, from->h};
    SDL_Rect s;
    if (!SDL_IntersectRect(&src, &in_from, &s)) return;
    // Cutting the source moves the target by the same amount: a src.x of -3 becomes 0 and x grows
    // by 3, so the remaining pixels land where they would have.
    x += s.x - src.x;
    y += s.y - src.y;
    SDL_Rect bounds{0, 0, to->w, to->h}, dst{x, y, s.w, s.h}, area;
    if (!SDL_IntersectRect(&bounds, &clip, &bounds) || !SDL_IntersectRect(&dst, &bounds, &area)) return;
    // The source pixel behind the first one drawn. With s.x = 10 and x = -5, drawing begins at
    // target column 0 and source column 15.
    const int sx = s.x + (area.x - x), sy = s.y + (area.y - y);
    // Spans are used only if they have one row for each row of the source; otherwise every pixel
    // is blended.
    const bool by_spans = spans && spans->rows() == from->h;
    for (int row = 0; row < area.h; ++row) {
        const auto* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                         std::ptrdiff_t(sy + row) * from->pitch);
        auto* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + std::ptrdiff_t(area.y + row) * to->pitch) +
                   area.x;
        if (!by_spans) {
            blend_row(sp + sx, dp, area.w, simd);
            continue;
        }
        for (const RowSpan* r = spans->begin(sy + row); r != spans->end(sy + row); ++r) {
            // Spans are in source columns, with x1 exclusive. A span from 2 to 10, with sx = 5 and
            // a width of 3, is cut to 5 up to 8 and written from the start of the target row.
            const int a = std::max(r->x0, sx), b = std::min(r->x1, sx + area.w);
            if (a >= b || r->kind == RowKind::Empty) continue;
            // An opaque pixel blends to itself: copied as it is.
            if (r->kind == RowKind::Opaque)
                std::memcpy(dp + (a - sx), sp + a, std::size_t(b - a) * sizeof(Uint32));
            else
                blend_row(sp + a, dp + (a - sx), b - a, simd);
        }
    }
}

// Passing null for either argument clears both, which turns direct drawing off. The surface is not
// owned here, so it has to be unregistered before it is freed.
void set_direct_surface(SDL_Renderer* renderer, SDL_Surface* surface) {
    g_renderer = surface ? renderer : nullptr;
    g_surface = renderer ? surface : nullptr;
}

SDL_Surface* direct_surface(SDL_Renderer* renderer) { return renderer && renderer == g_renderer ? g_surface : nullptr; }

namespace {
// The direct surface of a renderer at scale 1 drawing to the screen, where the
// viewport puts logical (0, 0) on it and what its viewport and clip leave.
bool direct_target(SDL_Renderer* renderer, SDL_Surface*& s, SDL_Point& origin, SDL_Rect& clip) {
    s = direct_surface(renderer);
    // With a render target set, drawing goes to a texture and not to this surface.
    if (!blend_fill_supported(s) || SDL_GetRenderTarget(renderer)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    SDL_Rect view;
    SDL_RenderGetViewport(renderer, &view);
    clip = {0, 0, view.w, view.h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(renderer, &c);
        // An empty clip still counts as success: callers then draw nothing and do not fall back to
        // another path.
        if (!SDL_IntersectRect(&clip, &c, &clip)) clip = {0, 0, 0, 0};
    }
    origin = {view.x, view.y};
    // SDL's clip rectangle is relative to the viewport, so it is intersected first and shifted
    // afterwards. A 100 x 50 viewport at (10, 20) with clip (5, 5, 200, 10) leaves 95 x 10 at (15,
    // 25).
    clip.x += view.x;
    clip.y += view.y;
    return true;
}
}  // namespace

bool direct_blend_fill(SDL_Renderer* renderer, const SDL_FRect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    SDL_Surface* s = nullptr;
    SDL_Point origin{};
    SDL_Rect clip{};
    if (!direct_target(renderer, s, origin, clip)) return false;
    // Pixels are written whole, so a rectangle with a fractional position or size is declined.
    if (!whole(rect.x) || !whole(rect.y) || !whole(rect.w) || !whole(rect.h)) return false;
    SDL_Rect area{int(rect.x) + origin.x, int(rect.y) + origin.y, int(rect.w), int(rect.h)};
    // Tested before the flush, so a fill that is out of view does not force queued work to run.
    if (!SDL_IntersectRect(&area, &clip, &area)) return true;  // nothing of it shows
    SDL_RenderFlush(renderer);  // what was queued lies under the fill
    blend_fill(s, area, r, g, b, a);
    return true;
}

bool direct_blend_copy(SDL_Renderer* renderer, const SpannedPixels& from, const SDL_Rect& src, SDL_Point at) {
    SDL_Surface* s = nullptr;
    SDL_Point origin{};
    SDL_Rect clip{};
    if (!from.surface || !direct_target(renderer, s, origin, clip)) return false;
    SDL_RenderFlush(renderer);  // what was queued lies underneath
    // Both the position and the clip are in surface coordinates by now.
    blend_copy(from.surface, src, s, at.x + origin.x, at.y + origin.y, clip, true, &from.spans);
    return true;
}

}  // namespace engine
