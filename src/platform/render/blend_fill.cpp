#include "platform/render/blend_fill.hpp"

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// x / 255 for x up to 255 * 255, without a division.
inline std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

struct FillConsts {
    std::uint32_t inva;
    std::uint32_t pre[4];  // b, g, r, top byte: what the colour adds
    std::uint32_t keep;    // mask of the result (RGB888 clears its top byte)
};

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
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(q, pre);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(d, zero)), hi = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
    }
    fill_row_plain(p + i, n - i, k);
}
#endif

SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_surface = nullptr;

bool whole(float v) { return std::floor(v) == v; }
}  // namespace

bool blend_fill_supported(const SDL_Surface* s) {
    return s && (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           !SDL_MUSTLOCK(s);
}

void blend_fill(SDL_Surface* s, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool simd) {
    if (!blend_fill_supported(s) || a == 0) return;
    const SDL_Rect all{0, 0, s->w, s->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &all, &area)) return;
    const bool argb = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    // SDL premultiplies the colour by its alpha, then adds it to what is kept.
    FillConsts k{255u - a, {div255(b * a), div255(g * a), div255(r * a), argb ? a : 0u}, argb ? 0xffffffffu : 0x00ffffffu};
    for (int y = area.y; y < area.y + area.h; ++y) {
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

void set_direct_surface(SDL_Renderer* renderer, SDL_Surface* surface) {
    g_renderer = surface ? renderer : nullptr;
    g_surface = renderer ? surface : nullptr;
}

SDL_Surface* direct_surface(SDL_Renderer* renderer) { return renderer && renderer == g_renderer ? g_surface : nullptr; }

bool direct_blend_fill(SDL_Renderer* renderer, const SDL_FRect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    SDL_Surface* s = direct_surface(renderer);
    if (!blend_fill_supported(s) || SDL_GetRenderTarget(renderer)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (sx != 1 || sy != 1 || !whole(rect.x) || !whole(rect.y) || !whole(rect.w) || !whole(rect.h)) return false;
    SDL_Rect view;
    SDL_RenderGetViewport(renderer, &view);
    SDL_Rect area{int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
    const SDL_Rect inside{0, 0, view.w, view.h};
    if (!SDL_IntersectRect(&area, &inside, &area)) return true;  // nothing of it shows
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    area.x += view.x;
    area.y += view.y;
    SDL_RenderFlush(renderer);  // what was queued lies under the fill
    blend_fill(s, area, r, g, b, a);
    return true;
}

}  // namespace engine
