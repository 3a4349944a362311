/*
 * Sorts the rows of a surface into bands by their alpha and copies the opaque ones into a smaller
 * surface. classify_rows() makes two passes through push(): the first joins equal neighbours, the
 * second turns short runs to Mixed and joins again. stack_opaque_rows() takes such bands and
 * reports in `offsets` where each opaque one landed.
 */
#include "platform/render/row_bands.hpp"

namespace engine {

namespace {
RowKind row_kind(const SDL_Surface* s, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    // `any` collects bits set in at least one alpha, `all` keeps those set in every one. Alphas
    // 255 and 128 give 0xff and 0x80, hence Mixed.
    Uint32 any = 0, all = 0xff;
    for (int x = 0; x < s->w; ++x) {
        const Uint32 a = row[x] >> 24;
        any |= a;
        all &= a;
    }
    return any == 0 ? RowKind::Empty : all == 0xff ? RowKind::Opaque : RowKind::Mixed;
}

void push(std::vector<RowBand>& out, RowBand b) {
    if (!out.empty() && out.back().kind == b.kind && out.back().y1 == b.y0)
        out.back().y1 = b.y1;
    else
        out.push_back(b);
}
}  // namespace

std::vector<RowBand> classify_rows(const SDL_Surface* argb, int min_rows) {
    std::vector<RowBand> runs;
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return runs;
    // Pixels that need a lock are not read here; blending every row draws them correctly whatever
    // they hold.
    if (SDL_MUSTLOCK(argb)) return {{0, argb->h, RowKind::Mixed}};
    for (int y = 0; y < argb->h; ++y) push(runs, {y, y + 1, row_kind(argb, y)});
    std::vector<RowBand> out;
    for (RowBand b : runs) {
        // With min_rows 4, Mixed 0-10, Opaque 10-12 and Mixed 12-20 end as one Mixed band 0-20.
        if (b.kind != RowKind::Mixed && b.y1 - b.y0 < min_rows) b.kind = RowKind::Mixed;
        push(out, b);
    }
    return out;
}

SDL_Surface* stack_opaque_rows(SDL_Surface* argb, const std::vector<RowBand>& bands, Uint32 format,
                               std::vector<int>& offsets) {
    offsets.assign(bands.size(), -1);
    int rows = 0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].kind == RowKind::Opaque) {
            // Opaque bands 0-10 and 30-35 with an empty one between get offsets 0, -1 and 10, in a
            // surface of 15 rows.
            offsets[i] = rows;
            rows += bands[i].y1 - bands[i].y0;
        }
    if (rows == 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, argb->w, rows, 32, format);
    if (!out) return nullptr;
    SDL_BlendMode was = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(argb, &was);
    // The blit should only copy and convert. The caller's blend mode is put back below, after a
    // failed blit too.
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    bool ok = true;
    for (std::size_t i = 0; i < bands.size() && ok; ++i)
        if (offsets[i] >= 0) {
            SDL_Rect from{0, bands[i].y0, argb->w, bands[i].y1 - bands[i].y0};
            SDL_Rect to{0, offsets[i], argb->w, from.h};
            ok = SDL_BlitSurface(argb, &from, out, &to) == 0;
        }
    SDL_SetSurfaceBlendMode(argb, was);
    if (!ok) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

}  // namespace engine
