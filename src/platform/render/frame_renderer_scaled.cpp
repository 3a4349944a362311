// The frames scaled once to the size they show at (software renderer only):
// made after a size and tint were asked for a few frames running, drawn 1:1
// band by band and run by run, forgotten when unused.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/render/blend_fill.hpp"
#include "platform/render/frame_renderer.hpp"
#include "platform/render/render_shortcuts.hpp"
#include "platform/render/sprite_sheet.hpp"

namespace engine {

namespace {
// Pre-scaled frames: freed once this many frames went by without them, and no
// more than this many pixels in all (64 MB); none larger than this a side.
constexpr std::uint64_t kScaledKeepFrames = 120;
constexpr std::size_t kScaledMaxPixels = std::size_t(16) << 20;
// A copy is made once a size and tint were asked for this often (a few frames).
constexpr int kScaledAfterAsks = 3;
constexpr std::uint32_t kWhite = 0xffffffffu;
// Scaled copies at least this large are drawn band by band (a backdrop layer
// is 1281x721; a character's frame is not worth the extra copies).
constexpr std::size_t kBandedMinPixels = 256 * 256;

// Multiplies every pixel of an ARGB8888 surface by a tint the way SDL's colour
// and alpha modulation does (x * m / 255), so copying the result unmodulated
// gives the same picture as modulating at every copy.
void apply_tint(SDL_Surface* s, std::uint32_t tint) {
    const Uint32 mr = tint >> 24, mg = (tint >> 16) & 0xff, mb = (tint >> 8) & 0xff, ma = tint & 0xff;
    if (tint == 0xffffffffu) return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = (p >> 24) * ma / 255, r = ((p >> 16) & 0xff) * mr / 255;
            const Uint32 g = ((p >> 8) & 0xff) * mg / 255, b = (p & 0xff) * mb / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}
}  // namespace

const FrameRenderer::Scaled* FrameRenderer::scaled_for(const SpriteSheet& sheet, const SDL_Rect& frame, int out_w,
                                                        int out_h, std::uint32_t tint, bool& baked) {
    const ScaledKey key{sheet.serial, frame.x, frame.y, frame.w, frame.h, out_w, out_h, tint};
    baked = true;
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.used = frames_;
        return &it->second;
    }
    ++scaled_changes_;
    if (asked_.size() > 4096) asked_.clear();
    Asked& asked = asked_[key];
    // Once a frame: a picture drawn again in parts asks as often as it has parts.
    if (asked.last != frames_) {
        asked.last = frames_;
        ++asked.frames;
    }
    if (asked.frames < kScaledAfterAsks) {
        // Not held long yet: a new tint (a flash, a fade) modulates the untinted copy.
        ScaledKey plain = key;
        plain.tint = kWhite;
        it = tint != kWhite ? scaled_.find(plain) : scaled_.end();
        if (it == scaled_.end()) return nullptr;
        it->second.used = frames_;
        baked = false;
        return &it->second;
    }
    asked_.erase(key);
    const std::size_t pixels = std::size_t(out_w + 1) * std::size_t(out_h + 1);
    if (!sheet.image || scaled_pixels_ + pixels > kScaledMaxPixels) return nullptr;
    Scaled made = make_scaled(sheet, frame, out_w, out_h, tint);
    if (!made.texture) return nullptr;
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
    made.used = frames_;
    scaled_pixels_ += pixels;
    return &scaled_.emplace(key, std::move(made)).first->second;
}

FrameRenderer::Scaled FrameRenderer::make_scaled(const SpriteSheet& sheet, const SDL_Rect& frame, int out_w, int out_h,
                                                 std::uint32_t tint) {
    Scaled made;
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, out_w + 1, out_h + 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!big) return made;
    SDL_Surface* src = sheet.image.get();
    SDL_BlendMode was = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(src, &was);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);  // copy the texels, alpha and all
    SDL_Rect from = frame, to{0, 0, out_w, out_h};
    const bool ok = SDL_BlitScaled(src, &from, big, &to) == 0;
    SDL_SetSurfaceBlendMode(src, was);
    if (ok) {
        // The spare column and row repeat the last ones.
        auto* px = static_cast<Uint8*>(big->pixels);
        for (int y = 0; y < out_h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(px + y * big->pitch);
            row[out_w] = row[out_w - 1];
        }
        std::memcpy(px + out_h * big->pitch, px + (out_h - 1) * big->pitch, std::size_t(out_w + 1) * 4);
        apply_tint(big, tint);
        if (render_shortcuts() && std::size_t(big->w) * std::size_t(big->h) >= kBandedMinPixels)
            made.bands = classify_rows(big);
        const bool opaque = made.bands.size() == 1 && made.bands[0].kind == RowKind::Opaque;
        made.texture = make_texture(big, opaque);
        if (made.texture && !opaque && !made.bands.empty()) {
            if (SDL_Surface* rows = stack_opaque_rows(big, made.bands, screen_format_, made.offsets)) {
                made.twin = make_texture(rows, true);
                if (made.twin) SDL_SetTextureBlendMode(made.twin, SDL_BLENDMODE_NONE);
                SDL_FreeSurface(rows);
            }
        }
        const bool blends = made.bands.empty() || std::any_of(made.bands.begin(), made.bands.end(), [](const RowBand& b) {
                                return b.kind == RowKind::Mixed;
                            });
        if (made.texture && !opaque && blends && render_shortcuts())  // kept for blend_copy()
            made.pixels = std::make_unique<SpannedPixels>(std::exchange(big, nullptr));
    }
    if (big) SDL_FreeSurface(big);
    return made;
}

void FrameRenderer::copy_banded(const Scaled& s, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                                bool full_alpha, bool unmodulated) {
    const auto copy = [&](SDL_Texture* t, const SDL_Rect& from, const SDL_FRect& to) {
        if (flip)
            SDL_RenderCopyExF(renderer_, t, &from, &to, 0, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopyF(renderer_, t, &from, &to);
    };
    // Our own blend gives SDL's pixels; what SDL queued lies underneath.
    const bool ours = direct_ && s.pixels && !flip && unmodulated;
    const auto blend = [&](const SDL_Rect& from, const SDL_FRect& to) {
        SDL_RenderFlush(renderer_);
        blend_copy(s.pixels->surface, from, direct_, int(to.x), int(to.y), world_clip_, true, &s.pixels->spans);
    };
    // Rows map straight across unless the copy is turned upside down.
    if (s.bands.empty() || (flip & SDL_FLIP_VERTICAL)) {
        if (ours)
            blend(src, dst);
        else
            copy(s.texture, src, dst);
        return;
    }
    for (std::size_t i = 0; i < s.bands.size(); ++i) {
        const RowBand& b = s.bands[i];
        const int r0 = std::max(src.y, b.y0), r1 = std::min(src.y + src.h, b.y1);
        if (r0 >= r1 || b.kind == RowKind::Empty) continue;  // nothing there to see
        const SDL_FRect to{dst.x, dst.y + float(r0 - src.y), dst.w, float(r1 - r0)};
        if (b.kind == RowKind::Opaque && full_alpha && s.twin) {
            copy(s.twin, {src.x, s.offsets[i] + (r0 - b.y0), src.w, r1 - r0}, to);
        } else if (b.kind == RowKind::Mixed && ours) {
            blend({src.x, r0, src.w, r1 - r0}, to);
        } else {
            copy(s.texture, {src.x, r0, src.w, r1 - r0}, to);
        }
    }
}

void FrameRenderer::forget_unused_scaled() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.used + kScaledKeepFrames < frames_) {
            destroy(it->second);
            scaled_pixels_ -= std::size_t(it->first.out_w + 1) * std::size_t(it->first.out_h + 1);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
