/*
 * Cuts each row of a surface into runs of empty, opaque or mixed pixels, stored for all rows in
 * one array with first_ marking where each row begins. add_row() finds the exact runs in a scratch
 * vector, then turns the short ones to Mixed and joins neighbours while appending.
 */
#include "platform/render/row_spans.hpp"

namespace engine {

namespace {
RowKind kind_of(Uint32 pixel) {
    const Uint32 a = pixel >> 24;
    return a == 0 ? RowKind::Empty : a == 255 ? RowKind::Opaque : RowKind::Mixed;
}

// Only runs from row_start on may be extended, so a row cannot alter the one above it.
void push(std::vector<RowSpan>& out, std::size_t row_start, RowSpan s) {
    if (out.size() > row_start && out.back().kind == s.kind && out.back().x1 == s.x0)
        out.back().x1 = s.x1;
    else
        out.push_back(s);
}

// One row's runs of like pixels, the short plain runs turned to blended ones.
void add_row(const Uint32* row, int w, int min_run, std::vector<RowSpan>& out, std::vector<RowSpan>& runs) {
    runs.clear();
    for (int x = 0; x < w;) {
        const RowKind k = kind_of(row[x]);
        int end = x + 1;
        while (end < w && kind_of(row[end]) == k) ++end;
        runs.push_back({x, end, k});
        x = end;
    }
    const std::size_t start = out.size();
    for (RowSpan r : runs) {
        // With min_run 8, Opaque 0-20, Mixed 20-22, Empty 22-26 and Opaque 26-60 become Opaque
        // 0-20, Mixed 20-26 and Opaque 26-60.
        if (r.kind != RowKind::Mixed && r.x1 - r.x0 < min_run) r.kind = RowKind::Mixed;
        push(out, start, r);
    }
}
}  // namespace

RowSpans RowSpans::of(const SDL_Surface* argb, int min_run) {
    RowSpans s;
    // The result then has no rows and empty() is true, so callers must check that before using
    // begin() or end().
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(argb)) return s;
    s.first_.reserve(std::size_t(argb->h) + 1);
    std::vector<RowSpan> runs;
    // Drops to false at the first run that is not Opaque, judged after short runs have become
    // Mixed.
    s.opaque_ = true;
    for (int y = 0; y < argb->h; ++y) {
        s.first_.push_back(int(s.spans_.size()));
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          std::ptrdiff_t(y) * argb->pitch);
        add_row(row, argb->w, min_run, s.spans_, runs);
        for (const RowSpan* r = s.spans_.data() + s.first_.back(); r != s.spans_.data() + s.spans_.size(); ++r)
            s.opaque_ = s.opaque_ && r->kind == RowKind::Opaque;
    }
    // The closing entry lets end() read first_[y + 1] for the last row too: 3 rows need 4 entries.
    s.first_.push_back(int(s.spans_.size()));
    s.spans_.shrink_to_fit();
    return s;
}

}  // namespace engine
