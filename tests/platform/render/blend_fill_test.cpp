// The interface's own blended fill gives SDL's pixels: both of its loops
// (SSE2 and plain), on both 32-bit formats a window has, for every value a
// channel may hold, at alphas across the range, over rectangles that end off
// the four-pixel steps and off the surface.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdint>

#include "platform/render/blend_fill.hpp"

namespace {

// 256x256: every pair of channel values under every alpha byte.
void paint(SDL_Surface* s) {
    // Red is the column, green the row, blue their sum and the top byte 7x + y, the last two
    // modulo 256. Pixel (10, 20) thus gets red 10, green 20, blue 30 and top byte 90. As 7 is odd,
    // a row 256 pixels wide holds each top byte once.
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes, so the row offset is added to a byte pointer before the cast to
        // whole pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = Uint32((x * 7 + y) & 255) << 24 | Uint32(x) << 16 | Uint32(y) << 8 | Uint32((x + y) & 255);
    }
}

// Counts the pixels that differ over a's area, so b must be at least as large and also have 32-bit
// pixels. Whole words are compared, which means that for RGB888 the spare top byte has to match
// too.
int differing(const SDL_Surface* a, const SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            n += reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch)[x] !=
                 reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch)[x];
    return n;
}

TEST(BlendFill, BothLoopsGiveSdlsPixels) {
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Surface* simd = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        // This renderer draws straight into want's pixels, so it has to be destroyed before that
        // surface is freed.
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(want);
        ASSERT_TRUE(want && simd && plain && sdl);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        // The alpha under test comes from this loop; the fourth member of each colour below is not
        // used.
        for (int a : {1, 77, 128, 150, 200, 240, 254})
            for (const SDL_Color c : {SDL_Color{0, 0, 0, 0}, SDL_Color{28, 33, 64, 0}, SDL_Color{255, 255, 255, 0},
                                      SDL_Color{3, 250, 129, 0}})
                for (const SDL_Rect r : {SDL_Rect{0, 0, 256, 256}, SDL_Rect{3, 5, 250, 101}, SDL_Rect{-9, 200, 300, 99}}) {
                    // Blending depends on what is already there, so all three surfaces go back to
                    // the same picture before each fill. Of the rectangles, the one 250 wide
                    // leaves two pixels after 62 steps of four, and the last runs past the left,
                    // right and bottom edges, leaving 256x56 to fill.
                    paint(want), paint(simd), paint(plain);
                    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, Uint8(a));
                    SDL_RenderFillRect(sdl, &r);
                    // SDL may queue draw calls. Without the flush the fill could still be missing
                    // from want when it is compared, or land on the next repaint.
                    SDL_RenderFlush(sdl);
                    engine::blend_fill(simd, r, c.r, c.g, c.b, Uint8(a), true);
                    engine::blend_fill(plain, r, c.r, c.g, c.b, Uint8(a), false);
                    EXPECT_EQ(differing(want, simd), 0) << SDL_GetPixelFormatName(format) << " alpha " << a;
                    EXPECT_EQ(differing(want, plain), 0) << SDL_GetPixelFormatName(format) << " alpha " << a;
                }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(want), SDL_FreeSurface(simd), SDL_FreeSurface(plain);
    }
}

}  // namespace

namespace {

// The backdrop layers' partly transparent rows: our copy gives SDL's pixels for
// every source alpha over every destination value, clipped as SDL would clip.
TEST(BlendCopy, BothLoopsGiveSdlsPixels) {
    // Alpha equals the column here, so every row runs through all 256 values, and the colours are
    // not scaled by it: even the fully transparent column 0 has colour in it. Both formats read
    // this one surface, so it is freed only after the loop.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < 256; ++x)
            row[x] = Uint32(x) << 24 | Uint32((y * 3) & 255) << 16 | Uint32((y + 17) & 255) << 8 | Uint32((x + y * 7) & 255);
    }
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Surface* simd = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(want);
        // A texture belongs to the renderer that made it, so each format needs its own, destroyed
        // before that renderer.
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, src);
        ASSERT_TRUE(want && simd && plain && sdl && tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // The second case is 201 wide, one pixel more than 50 steps of four. In the third the copy
        // would cover x from -13 to 243 and y from 40 to 296; the clip cuts that to x 10 to 241
        // and y 40 to 170, so the first source column read is 23.
        struct Case {
            SDL_Rect src;
            int x, y;
            SDL_Rect clip;
        } cases[] = {{{0, 0, 256, 256}, 0, 0, {0, 0, 256, 256}},
                     {{5, 9, 201, 77}, 30, 100, {0, 0, 256, 256}},
                     {{0, 0, 256, 256}, -13, 40, {10, 20, 231, 150}}};
        for (const Case& c : cases) {
            paint(want), paint(simd), paint(plain);
            // The clip stays set on the renderer, so every case sets its own; paint writes to the
            // pixels directly and is not held back by it.
            SDL_RenderSetClipRect(sdl, &c.clip);
            // The same size as the source rectangle, so SDL copies pixel for pixel without
            // scaling.
            const SDL_Rect dst{c.x, c.y, c.src.w, c.src.h};
            SDL_RenderCopy(sdl, tex, &c.src, &dst);
            SDL_RenderFlush(sdl);
            engine::blend_copy(src, c.src, simd, c.x, c.y, c.clip, true);
            engine::blend_copy(src, c.src, plain, c.x, c.y, c.clip, false);
            // RGB888 has no alpha: its spare byte is not compared.
            const Uint32 mask = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu;
            int bad_simd = 0, bad_plain = 0;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const auto at = [&](SDL_Surface* s) {
                        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] & mask;
                    };
                    bad_simd += at(simd) != at(want);
                    bad_plain += at(plain) != at(want);
                }
            EXPECT_EQ(bad_simd, 0) << SDL_GetPixelFormatName(format) << " at " << c.x << "," << c.y;
            EXPECT_EQ(bad_plain, 0) << SDL_GetPixelFormatName(format) << " at " << c.x << "," << c.y;
        }
        SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(want), SDL_FreeSurface(simd), SDL_FreeSurface(plain);
    }
    SDL_FreeSurface(src);
}

}  // namespace
