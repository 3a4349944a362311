// Behind a modal panel on SDL's software renderer, drawing straight into the
// screen's surface at one output pixel a logical one: the last frame is still
// on that surface. A level that runs on behind its story panel changes in a
// few places a frame (an idle hero, a coin turning, a cloud drifting), so only
// the rectangles where a sprite changed are drawn again, the world and the
// whole interface clipped to each, which gives them the pixels the whole frame
// would. Anything else that changes draws the whole frame.
#include <algorithm>
#include <cmath>

#include "platform/fnv_hash.hpp"
#include "platform/render/blend_fill.hpp"
#include "platform/render/frame_renderer.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/render/sprite_library.hpp"
#include "platform/screen_shape.hpp"
#include "platform/ui/ui_assets.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {

namespace {
// Drawing again more than this share of the picture costs as much as all of it.
constexpr double kMostOfThePicture = 0.5;
// Pixels around a sprite's box that its rounded piece edges may reach.
constexpr int kEdge = 2;

// Folds `r` into the list, merging it with every rectangle it overlaps.
void add_rect(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    for (std::size_t i = 0; i < rects.size();) {
        if (SDL_HasIntersection(&rects[i], &r)) {
            SDL_UnionRect(&rects[i], &r, &r);
            rects.erase(rects.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(r);
}
}  // namespace

void FrameRenderer::forget_kept() {
    kept_ = false;
    kept_sprites_.clear();
}

// The sprites of this frame against the kept picture's: false if the list is
// not the same list (sprites came, went or changed places in it).
bool FrameRenderer::find_changes(const Frame& f) {
    now_sprites_.clear();
    const SDL_Rect picture{int(f.at.left), int(f.at.top), int(f.at.right - f.at.left), int(f.at.bottom - f.at.top)};
    for (const DrawEntry& e : entries_) {
        const Vec2 a = f.at.to_output(f.view.to_screen({e.bounds.min.x, e.bounds.max.y}));
        const Vec2 b = f.at.to_output(f.view.to_screen({e.bounds.max.x, e.bounds.min.y}));
        const int x0 = int(std::floor(std::min(a.x, b.x))) - kEdge, y0 = int(std::floor(std::min(a.y, b.y))) - kEdge;
        const int x1 = int(std::ceil(std::max(a.x, b.x))) + kEdge, y1 = int(std::ceil(std::max(a.y, b.y))) + kEdge;
        SDL_Rect at{x0, y0, x1 - x0, y1 - y0};
        if (!SDL_IntersectRect(&at, &picture, &at)) at = {0, 0, 0, 0};
        now_sprites_.push_back({e.sprite, sprite_signature(e), at, true});
    }
    changed_.clear();
    if (now_sprites_.size() != kept_sprites_.size()) return false;
    for (std::size_t i = 0; i < now_sprites_.size(); ++i) {
        const KeptSprite &was = kept_sprites_[i], &now = now_sprites_[i];
        if (was.sprite != now.sprite) return false;
        if (was.look == now.look) continue;
        if (!SDL_RectEmpty(&was.at)) add_rect(changed_, was.at);
        if (!SDL_RectEmpty(&now.at)) add_rect(changed_, now.at);
    }
    // A sprite SDL stretches or turns is drawn whole: cut by a clip, its
    // pixels along the cut may come from other texels.
    for (bool grew = true; grew;) {
        grew = false;
        for (const KeptSprite& k : kept_sprites_) {
            if (!k.stretched || SDL_RectEmpty(&k.at)) continue;
            for (const SDL_Rect& r : changed_) {
                SDL_Rect both;
                if (!SDL_IntersectRect(&k.at, &r, &both) || SDL_RectEquals(&both, &k.at)) continue;
                add_rect(changed_, k.at);
                grew = true;
                break;
            }
            if (grew) break;
        }
    }
    return true;
}

// The frame just drawn is on the screen whole: its sprites, with how each was
// drawn, are what the next frame is held against.
void FrameRenderer::keep_frame() {
    for (std::size_t i = 0; i < now_sprites_.size() && i < stretched_by_entry_.size(); ++i)
        now_sprites_[i].stretched = stretched_by_entry_[i] != 0;
    kept_sprites_.swap(now_sprites_);
    kept_ = true;
}

FrameRenderer::Kept FrameRenderer::draw_changes_only(World& world, const Frame& f, std::uint64_t interface_signature) {
    SDL_Surface* screen = screen_surface();
    const bool one_to_one = f.box.scale == 1 && f.box.logical_x == 0 && f.box.logical_y == 0 &&
                            screen::ui_scale() == 1 && f.out_w == f.view.screen_width && f.out_h == View::kHeight;
    if (!screen || !blend_fill_supported(screen) || SDL_GetRenderTarget(renderer_) || !one_to_one ||
        screen->w != f.out_w || screen->h != f.out_h || !ui::overlay_quiet()) {
        forget_kept();
        return Kept::Unused;
    }
    Fnv key;
    key.add(view_signature(f.view, f.out_w, f.out_h));
    key.add(interface_signature);
    key.add(sprite_library().generation());
    // Scaled copies still to be made would change a shade of the picture.
    key.add(scaled_changes_);
    key.add(ui::scaled_changes(renderer_));
    key.add(screen), key.add(screen->format->format);
    const bool same_sprites = find_changes(f);
    long changed_pixels = 0;
    for (const SDL_Rect& r : changed_) changed_pixels += long(r.w) * long(r.h);
    const bool patch = kept_ && key.h == kept_key_ && same_sprites &&
                       double(changed_pixels) <= kMostOfThePicture * double(f.out_w) * double(f.out_h);
    kept_key_ = key.h;
    if (!patch) {
        ++dimmed_draws_;
        return Kept::Keep;
    }
    ++frames_;
    for (const SDL_Rect& r : changed_) {
        draw_world(f, &r);
        begin_interface(f.box);
        SDL_RenderSetClipRect(renderer_, &r);  // the interface's pixels are the output's here
        set_direct_surface(renderer_, screen);
        ui::draw(world, renderer_);
        set_direct_surface(renderer_, nullptr);
        end_interface();
    }
    ++(changed_.empty() ? dimmed_reuses_ : dimmed_draws_);
    if (!changed_.empty()) ++dimmed_patches_;
    keep_frame();
    return Kept::Drawn;
}

}  // namespace engine
