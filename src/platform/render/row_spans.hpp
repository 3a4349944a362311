#pragma once
// Each row of a copy with see-through pixels, cut into runs by what drawing
// them needs: empty runs are skipped, opaque runs copied, only the rest
// blended. A backdrop layer's row that a hill's outline crosses is mostly one
// or the other, and so are the rows of a tile or a sprite.
#include <SDL.h>

#include <vector>

#include "platform/render/row_bands.hpp"

namespace engine {

struct RowSpan {
    int x0, x1;  // columns [x0, x1)
    RowKind kind;
};

class RowSpans {
public:
    RowSpans() = default;
    /// @brief The runs of every row of an ARGB8888 surface. Empty or opaque
    /// runs shorter than `min_run` join the blended pixels around them.
    static RowSpans of(const SDL_Surface* argb, int min_run = 8);

    bool empty() const { return first_.empty(); }
    int rows() const { return first_.empty() ? 0 : int(first_.size()) - 1; }
    const RowSpan* begin(int y) const { return spans_.data() + first_[std::size_t(y)]; }
    const RowSpan* end(int y) const { return spans_.data() + first_[std::size_t(y) + 1]; }
    /// @brief No pixel of the surface is see-through.
    bool opaque() const { return opaque_; }

private:
    std::vector<RowSpan> spans_;
    std::vector<int> first_;  // where row y's runs start; one past the last row at the end
    bool opaque_ = false;
};

}  // namespace engine

namespace engine {

/// @brief A copy kept in memory with the runs of its rows, for blend_copy()
/// (the surface is ARGB8888 and owned here).
struct SpannedPixels {
    SDL_Surface* surface = nullptr;
    RowSpans spans;

    explicit SpannedPixels(SDL_Surface* argb) : surface(argb), spans(RowSpans::of(argb)) {}
    ~SpannedPixels() { SDL_FreeSurface(surface); }
    SpannedPixels(const SpannedPixels&) = delete;
    SpannedPixels& operator=(const SpannedPixels&) = delete;
};

}  // namespace engine
