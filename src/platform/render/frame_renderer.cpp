#include "platform/render/frame_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/game_object.hpp"
#include "platform/render/blend_fill.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/render_shortcuts.hpp"
#include "platform/render/sprite_library.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/world.hpp"

namespace engine {

namespace {
// How many sprites of other sheets one may pass to join its own sheet's.
constexpr std::size_t kMaxBatchReach = 64;

bool all_opaque(const SDL_Surface* s) {  // an ARGB8888 surface
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// Equal sort keys: a sprite may move up to the last one of its sheet if it
// overlaps none of those it passes, which leaves every pixel as it was.
void group_by_sheet(std::vector<DrawEntry>& list, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin + 1; i < end; ++i) {
        const DrawEntry& e = list[i];
        if (list[i - 1].sheet == e.sheet) continue;
        std::size_t j = i;
        bool found = false;
        while (j > begin && i - j < kMaxBatchReach) {
            const DrawEntry& prev = list[j - 1];
            if (prev.sheet == e.sheet) {
                found = true;
                break;
            }
            if (prev.bounds.overlaps(e.bounds)) break;
            --j;
        }
        if (found) std::rotate(list.begin() + long(j), list.begin() + long(i), list.begin() + long(i) + 1);
    }
}
}  // namespace

void build_draw_list(const World& world, const View& view, std::vector<DrawEntry>& out) {
    out.clear();
    const Bounds screen = view.world_rect();
    world.for_each<SpriteRenderer>([&](SpriteRenderer& s) {
        if (!s.visible || s.color.a <= 0) return;
        const SpriteSheet* sheet = s.sheet();
        if (!sheet) return;
        const Bounds b = s.bounds();
        if (!b.overlaps(screen)) return;
        out.push_back({&s, s.sorting_order, s.object().position().z, sheet, b});
    });
    // Stable: equal keys keep the creation order for_each visits them in
    // (stable_sort would want a buffer every frame; the list is short).
    for (std::size_t i = 1; i < out.size(); ++i) {
        DrawEntry e = out[i];
        std::size_t j = i;
        for (; j > 0 && (e.order < out[j - 1].order || (e.order == out[j - 1].order && e.z < out[j - 1].z)); --j)
            out[j] = out[j - 1];
        out[j] = e;
    }
    std::size_t run = 0;
    for (std::size_t i = 1; i <= out.size(); ++i)
        if (i == out.size() || out[i].order != out[run].order || out[i].z != out[run].z) {
            if (i - run > 1) group_by_sheet(out, run, i);
            run = i;
        }
}

std::vector<SpriteRenderer*> draw_list(const World& world, const View& view) {
    std::vector<DrawEntry> entries;
    build_draw_list(world, view, entries);
    std::vector<SpriteRenderer*> out;
    out.reserve(entries.size());
    for (const DrawEntry& e : entries) out.push_back(e.sprite);
    return out;
}

namespace {
// A window of 8 bits a channel in 32-bit pixels: RGB888 counts 24 bits per
// pixel although it takes four bytes, so the bit count does not tell.
bool four_byte_rgb(Uint32 f) {
    return f != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_FOURCC(f) && SDL_BYTESPERPIXEL(f) == 4 &&
           !SDL_ISPIXELFORMAT_INDEXED(f);
}
}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
    if (SDL_Window* w = renderer ? SDL_RenderGetWindow(renderer) : nullptr)
        if (Uint32 f = SDL_GetWindowPixelFormat(w); four_byte_rgb(f)) screen_format_ = f;
}

std::size_t FrameRenderer::banded_count() const {
    return std::size_t(std::count_if(scaled_.begin(), scaled_.end(), [](const auto& kv) { return !kv.second.bands.empty(); }));
}

std::size_t FrameRenderer::twin_count() const {
    return std::size_t(std::count_if(scaled_.begin(), scaled_.end(), [](const auto& kv) { return kv.second.twin; }));
}

void FrameRenderer::destroy(Scaled& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.twin) SDL_DestroyTexture(s.twin);
    s.texture = s.twin = nullptr;
    s.pixels.reset();
}

SDL_Texture* FrameRenderer::make_texture(SDL_Surface* s, bool opaque) {
    if (!opaque || !render_shortcuts() || screen_format_ == s->format->format) return SDL_CreateTextureFromSurface(renderer_, s);
    // Opaque art in the screen's own format: a copy of it is a plain copy.
    SDL_Surface* same = SDL_ConvertSurfaceFormat(s, screen_format_, 0);
    if (!same) return SDL_CreateTextureFromSurface(renderer_, s);
    SDL_Texture* t = SDL_CreateTexture(renderer_, screen_format_, SDL_TEXTUREACCESS_STATIC, same->w, same->h);
    if (t && SDL_UpdateTexture(t, nullptr, same->pixels, same->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    SDL_FreeSurface(same);
    return t ? t : SDL_CreateTextureFromSurface(renderer_, s);
}

FrameRenderer::~FrameRenderer() {
    for (auto& [serial, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : scaled_) destroy(t);
    drop_dimmed();
}

const FrameRenderer::SheetTexture& FrameRenderer::texture_for(const SpriteSheet& sheet) {
    if (generation_ != sprite_library().generation()) {
        // The library forgot its sheets: their textures can never be asked for again.
        for (auto& [serial, t] : textures_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        textures_.clear();
        for (auto& [key, t] : scaled_) destroy(t);
        scaled_.clear();
        scaled_pixels_ = 0;
        generation_ = sprite_library().generation();
    }
    auto it = textures_.find(sheet.serial);
    if (it != textures_.end()) return it->second;
    SheetTexture made;
    // In the screen's own pixel format: no conversion at every copy.
    if (SDL_Surface* argb = sheet.image ? SDL_ConvertSurfaceFormat(sheet.image.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                        : nullptr) {
        made.opaque = all_opaque(argb);
        made.texture = make_texture(argb, made.opaque);
        SDL_FreeSurface(argb);
    }
    if (made.texture) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
    }
    // A failure is remembered too: no retry every frame.
    return textures_.emplace(sheet.serial, made).first->second;
}

bool FrameRenderer::covers_picture(const DrawEntry& e, const View& view, const Placement& at) {
    const SpriteRenderer& sprite = *e.sprite;
    if (!render_shortcuts() || Color::to_byte(sprite.color.a) != 255 || !texture_for(*e.sheet).opaque) return false;
    const SpriteQuad q = sprite.quad();
    // Upright, and few enough repeats that every piece is drawn.
    if (q.rotation != 0 || !(q.size.x > 0) || !(q.size.y > 0) || !(q.repeats.x < 1000) || !(q.repeats.y < 1000))
        return false;
    // The same corners draw_sprite rounds its outer piece edges from.
    const float ppu = view.pixels_per_unit() * at.scale;
    const Vec2 top_left = at.to_output(view.to_screen({q.origin.x + q.min.x, q.origin.y + q.min.y + q.size.y}));
    const float w = q.size.x * ppu, h = q.size.y * ppu;
    return std::round(top_left.x) <= at.left && std::round(top_left.x + w) >= at.right &&
           std::round(top_left.y) <= at.top && std::round(top_left.y + h) >= at.bottom;
}

void FrameRenderer::draw(World& world) {
    Frame f;
    f.view = main_view(world);
    f.out_w = f.view.screen_width;
    SDL_GetRendererOutputSize(renderer_, &f.out_w, &f.out_h);
    f.box = letterbox(f.out_w, f.out_h);

    // The world is drawn in output pixels at scale 1 with no viewport offset:
    // SDL 2.26's software renderer misplaces flipped and rotated copies under a
    // scaled, offset viewport, and doing the scaling here lets piece edges snap
    // to whole output pixels.
    Placement& at = f.at;
    at.scale = f.box.scale;
    at.origin = f.box.origin();
    at.left = std::round(at.origin.x);
    at.top = std::round(at.origin.y);
    at.right = std::round(at.origin.x + float(f.view.screen_width) * f.box.scale);
    at.bottom = std::round(at.origin.y + float(View::kHeight) * f.box.scale);
    // The width is whole logical pixels, so an output of the screen's own shape
    // can be a fraction of one wider or taller: that sliver is picture, not bar.
    if (at.left <= 0 && float(f.out_w) - at.right > 0 && float(f.out_w) - at.right <= at.scale) at.right = float(f.out_w);
    if (at.top <= 0 && float(f.out_h) - at.bottom > 0 && float(f.out_h) - at.bottom <= at.scale) at.bottom = float(f.out_h);
    build_draw_list(world, f.view, entries_);

    // Behind a modal panel the dimmed picture is kept while nothing in it changes.
    const ui::Dim dim = render_shortcuts() ? ui::find_dim(world) : ui::Dim{};
    const Kept kept = dim.found ? draw_changes_only(world, f, dim.all_elements) : Kept::Unused;
    if (kept == Kept::Drawn) return;
    if (!dim.found) forget_kept();
    const bool dimmed = dim.found && kept == Kept::Unused && draw_dimmed(world, f, dim.signature);
    if (!dim.found || kept != Kept::Unused) drop_dimmed();
    if (!dimmed) draw_world(f);
    begin_interface(f.box);
    set_direct_surface(renderer_, screen_surface());
    if (dimmed)
        ui::draw_part(world, renderer_, false);
    else
        ui::draw(world, renderer_);
    set_direct_surface(renderer_, nullptr);
    end_interface();
    if (kept == Kept::Keep) keep_frame();
}

SDL_Surface* FrameRenderer::screen_surface() const {
    if (!software_ || !render_shortcuts()) return nullptr;
    if (surface_) return surface_;
    // SDL's software renderer on a window draws into the window's surface.
    SDL_Window* w = SDL_RenderGetWindow(renderer_);
    return w ? SDL_GetWindowSurface(w) : nullptr;
}

void FrameRenderer::draw_world(const Frame& f, const SDL_Rect* clip) {
    const Placement& at = f.at;
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect picture{int(at.left), int(at.top), int(at.right - at.left), int(at.bottom - at.top)};
    // The bars are black; with none, the background fill below covers every pixel.
    if (!clip && (picture.x > 0 || picture.y > 0 || picture.w < f.out_w || picture.h < f.out_h)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (clip && !SDL_IntersectRect(&picture, clip, &picture)) return;

    SDL_RenderSetClipRect(renderer_, &picture);
    world_clip_ = picture;
    // Drawn straight to a surface we know (not into the texture behind a panel):
    // the large copies' blended rows go through blend_copy().
    direct_ = SDL_GetRenderTarget(renderer_) ? nullptr : screen_surface();
    if (direct_ && !blend_fill_supported(direct_)) direct_ = nullptr;
    // An opaque layer over the whole picture (a sky) hides the background.
    skipped_fill_ = !entries_.empty() && covers_picture(entries_.front(), f.view, at);
    if (!skipped_fill_) {
        const Color bg = f.view.background;
        SDL_SetRenderDrawColor(renderer_, Color::to_byte(bg.r), Color::to_byte(bg.g), Color::to_byte(bg.b), 255);
        SDL_RenderFillRect(renderer_, &picture);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    drawn_ = 0;
    texture_switches_ = 0;
    last_sheet_ = nullptr;
    if (!clip) ++frames_;  // a part drawn again is the same frame
    stretched_by_entry_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const DrawEntry& e = entries_[i];
        if (e.sheet != last_sheet_) ++texture_switches_;
        last_sheet_ = e.sheet;
        stretched_ = false;
        draw_sprite(*e.sprite, f.view, at);
        stretched_by_entry_[i] = stretched_;
    }
    direct_ = nullptr;
    forget_unused_scaled();
}

void FrameRenderer::begin_interface(const Letterbox& box) {
    // The interface draws in its own pixels (logical ones; on a screen narrower
    // than 16:9 a larger space, scaled down): scale first, as SDL takes the
    // viewport in scaled units.
    const float k = screen::ui_scale();
    SDL_RenderSetScale(renderer_, box.scale / k, box.scale / k);
    const SDL_Rect viewport{int(std::lround(float(box.logical_x) * k)), int(std::lround(float(box.logical_y) * k)),
                            int(std::lround(screen::ui_width())), int(std::lround(screen::ui_height()))};
    SDL_RenderSetViewport(renderer_, &viewport);
    const SDL_Rect screen{0, 0, viewport.w, viewport.h};
    SDL_RenderSetClipRect(renderer_, &screen);
}

void FrameRenderer::end_interface() {
    // SDL's renderer maps every finger event into the viewport set when it
    // arrives: leave none, so fingers stay relative to the whole window.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
}

}  // namespace engine
