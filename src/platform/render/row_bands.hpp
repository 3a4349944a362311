#pragma once
// A large texture's rows in bands by what drawing them needs: rows with no
// visible pixel are skipped, rows with no see-through pixel are copied without
// blending, only the rest are blended. The scenery and cloud layers are mostly
// the first two kinds, and SDL's software blend costs several times a copy.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

enum class RowKind : std::uint8_t { Empty, Opaque, Mixed };

struct RowBand {
    int y0, y1;  // rows [y0, y1) of the texture
    RowKind kind;
};

/// @brief The rows of an ARGB8888 surface in bands of one kind each, top to
/// bottom. Empty or opaque runs shorter than `min_rows` join the blended rows
/// around them (a copy call costs more than blending a few rows).
std::vector<RowBand> classify_rows(const SDL_Surface* argb, int min_rows = 4);

/// @brief The opaque rows of `argb`, stacked in band order, converted to `format`
/// (the screen's, so copying them is a plain copy); null if there are none.
/// `offsets[i]` is where band i starts in the result (-1 for other kinds).
SDL_Surface* stack_opaque_rows(SDL_Surface* argb, const std::vector<RowBand>& bands, Uint32 format,
                               std::vector<int>& offsets);

}  // namespace engine
