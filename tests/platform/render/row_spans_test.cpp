// A copy drawn by the runs of its rows (empty runs skipped, opaque runs
// copied, the rest blended) gives exactly SDL's pixels for a blended copy,
// through both blend loops, clipped and offset as SDL clips, on both 32-bit
// formats a window has.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdint>

#include "platform/render/blend_fill.hpp"
#include "platform/render/row_spans.hpp"

namespace {

using engine::RowKind;

// Gives a writable pixel of a 32-bit surface. The pitch is in bytes and may exceed four times the
// width, so rows are stepped in bytes. Coordinates are not checked.
Uint32& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Rows of empty, opaque and partly transparent runs of many lengths (some
// shorter than a run worth copying), shifted row by row.
SDL_Surface* outline_art() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const int u = (x + 3 * y) % 97;
            // Each 97-pixel cycle has 30 empty, 3 opaque, 3 empty, 34 opaque and 2 empty pixels,
            // then 25 partly transparent ones whose alpha climbs from 12 (u = 72) to 180 (u = 96).
            const Uint32 a = u < 30 ? 0 : u < 33 ? 255 : u < 36 ? 0 : u < 70 ? 255 : u < 72 ? 0 : Uint32(20 + 7 * u) & 255;
            at(s, x, y) = a << 24 | Uint32(x * 5 & 255) << 16 | Uint32(y * 9 & 255) << 8 | Uint32((x ^ y) & 255);
        }
    return s;
}

// Fills the target with a pattern that differs from pixel to pixel, so a copy that is shifted or
// spills over shows up. Coordinates must stay below 256 to fit their channels.
void paint(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) at(s, x, y) = Uint32((x * 7 + y) & 255) << 24 | Uint32(x) << 16 | Uint32(y) << 8 | 99u;
}

TEST(RowSpans, RunsOfARowShortPlainRunsJoiningTheBlendedOnes) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    const struct {
        int x0, x1;
        Uint32 alpha;
    } runs[] = {{0, 10, 0}, {10, 13, 255}, {13, 14, 128}, {14, 30, 255}, {30, 40, 0}};
    for (const auto& r : runs)
        for (int x = r.x0; x < r.x1; ++x) at(s, x, 0) = r.alpha << 24 | 0x123456u;
    // With a limit of 8, the 3 opaque pixels at 10 are too short for a run of their own and join
    // the blended pixel at 13 as Mixed 10 to 14. The 16 opaque pixels after them stay Opaque, so
    // five runs become four.
    const engine::RowSpans spans = engine::RowSpans::of(s, 8);
    ASSERT_EQ(spans.rows(), 1);
    ASSERT_EQ(spans.end(0) - spans.begin(0), 4);
    const engine::RowSpan want[] = {{0, 10, RowKind::Empty}, {10, 14, RowKind::Mixed}, {14, 30, RowKind::Opaque},
                                    {30, 40, RowKind::Empty}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spans.begin(0)[i].x0, want[i].x0) << i;
        EXPECT_EQ(spans.begin(0)[i].x1, want[i].x1) << i;
        EXPECT_EQ(spans.begin(0)[i].kind, want[i].kind) << i;
    }
    EXPECT_FALSE(spans.opaque());
    SDL_FreeSurface(s);
}

TEST(RowSpans, ACopyByItsRunsGivesSdlsPixels) {
    SDL_Surface* src = outline_art();
    const engine::RowSpans spans = engine::RowSpans::of(src);
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        SDL_Surface* got = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
        // The software renderer draws straight into the surface "want", so SDL's result can be
        // read there without copying it back.
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(want);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, src);
        ASSERT_TRUE(want && got && sdl && tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // The third case starts at x -13 with a clip from x 10, so its first visible source column
        // is 23. The fourth runs past the right and bottom edges (120 + 140 = 260, 150 + 120 =
        // 270).
        const struct {
            SDL_Rect src;
            int x, y;
            SDL_Rect clip;
        } cases[] = {{{0, 0, 200, 120}, 0, 0, {0, 0, 256, 256}},    {{31, 7, 101, 77}, 30, 100, {0, 0, 256, 256}},
                     {{0, 0, 200, 120}, -13, 40, {10, 20, 231, 150}}, {{60, 0, 140, 120}, 120, 150, {0, 0, 256, 256}},
                     {{2, 3, 5, 9}, 250, 3, {0, 0, 256, 256}}};
        for (bool simd : {true, false})
            for (const auto& c : cases) {
                // Blending reads what is already there, so both targets start each case from the
                // same picture.
                paint(want), paint(got);
                SDL_RenderSetClipRect(sdl, &c.clip);
                const SDL_Rect dst{c.x, c.y, c.src.w, c.src.h};
                SDL_RenderCopy(sdl, tex, &c.src, &dst);
                // SDL may queue drawing commands; the flush makes sure the pixels are written
                // before they are compared.
                SDL_RenderFlush(sdl);
                // The runs describe the whole source and are reused for every case, including
                // those that copy only a part of it.
                engine::blend_copy(src, c.src, got, c.x, c.y, c.clip, simd, &spans);
                // RGB888 has no alpha: its spare byte is not compared.
                const Uint32 mask = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu;
                int bad = 0;
                for (int y = 0; y < 256; ++y)
                    for (int x = 0; x < 256; ++x) bad += (at(got, x, y) & mask) != (at(want, x, y) & mask);
                EXPECT_EQ(bad, 0) << SDL_GetPixelFormatName(format) << (simd ? " sse2" : " plain") << " at " << c.x
                                  << "," << c.y;
            }
        // The texture belongs to the renderer and the renderer draws into "want", so they are
        // released in that order.
        SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(want), SDL_FreeSurface(got);
    }
    SDL_FreeSurface(src);
}

}  // namespace
