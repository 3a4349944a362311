#pragma once
// One colour blended over a rectangle of a 32-bit surface with exactly the
// pixels SDL's software renderer gives a blended fill (each channel
// (d * (255 - a)) / 255 + (c * a) / 255, the top byte of RGB888 cleared),
// four pixels at a time with SSE2 where there is SSE2. A modal panel's
// full-screen dim costs SDL several milliseconds in plain C.
#include <SDL.h>

#include "platform/render/row_spans.hpp"

namespace engine {

/// @brief ARGB8888 and RGB888 surfaces can be filled here.
bool blend_fill_supported(const SDL_Surface* s);
/// @brief Blends (r, g, b, a) over `rect` (clipped to the surface). `simd`
/// false takes the plain loop (tests compare the two).
void blend_fill(SDL_Surface* s, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool simd = true);

/// @brief A 1:1 copy of `from` (ARGB8888, per-pixel alpha, no modulation) to
/// `to` at (x, y), blended with exactly SDL's pixels for such a copy (each
/// channel (s * a >> 8) + (d * (255 - a) >> 8), alpha as if the source's were
/// 255; a = 0 keeps the pixel, a = 255 copies it), clipped to `clip`. `simd`
/// false takes the plain loop. With `spans` (of `from`) only their blended
/// runs are blended: empty ones are skipped and opaque ones copied, which
/// gives the same pixels.
void blend_copy(const SDL_Surface* from, SDL_Rect src, SDL_Surface* to, int x, int y, const SDL_Rect& clip,
                bool simd = true, const RowSpans* spans = nullptr);

/// @brief The surface a software renderer is drawing into right now, where
/// the frame knows it (null while it draws into a texture): the interface
/// blends its translucent fills straight into it.
void set_direct_surface(SDL_Renderer* renderer, SDL_Surface* surface);
SDL_Surface* direct_surface(SDL_Renderer* renderer);

/// @brief A blended fill of `rect` (logical coordinates under the renderer's
/// viewport and clip) done here instead of by SDL; false (nothing done) where
/// it cannot be done with the same pixels (no direct surface, a scale, a rect
/// off whole pixels).
bool direct_blend_fill(SDL_Renderer* renderer, const SDL_FRect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

/// @brief A 1:1 blended copy of `src` of `from` to `at` (logical coordinates
/// under the renderer's viewport and clip) done here instead of by SDL, with
/// its pixels; false (nothing done) where there is no direct surface or a scale.
bool direct_blend_copy(SDL_Renderer* renderer, const SpannedPixels& from, const SDL_Rect& src, SDL_Point at);

}  // namespace engine
