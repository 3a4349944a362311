#include "platform/render/frame_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/sprite_library.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/world.hpp"

namespace engine {

namespace {
// More pieces than this per axis means a wildly tiled quad: draw what fits.
constexpr std::size_t kMaxSegments = 4096;

struct Entry {
    SpriteRenderer* sprite;
    int order;
    float z;
};
}  // namespace

std::vector<SpriteRenderer*> draw_list(const World& world, const View& view) {
    std::vector<Entry> entries;
    const Bounds screen = view.world_rect();
    world.for_each<SpriteRenderer>([&](SpriteRenderer& s) {
        if (!s.visible || s.color.a <= 0 || !s.sheet()) return;
        if (!s.bounds().overlaps(screen)) return;
        entries.push_back({&s, s.sorting_order, s.object().position().z});
    });
    // Stable: equal keys keep the creation order for_each visits them in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.z < b.z;
    });
    std::vector<SpriteRenderer*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.sprite);
    return out;
}

FrameRenderer::~FrameRenderer() {
    for (auto& [serial, tex] : textures_) SDL_DestroyTexture(tex);
}

SDL_Texture* FrameRenderer::texture_for(const SpriteSheet& sheet) {
    if (generation_ != sprite_library().generation()) {
        // The library forgot its sheets: their textures can never be asked for again.
        for (auto& [serial, tex] : textures_) SDL_DestroyTexture(tex);
        textures_.clear();
        generation_ = sprite_library().generation();
    }
    auto it = textures_.find(sheet.serial);
    if (it != textures_.end()) return it->second;
    SDL_Texture* tex = sheet.image ? SDL_CreateTextureFromSurface(renderer_, sheet.image.get()) : nullptr;
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    }
    textures_.emplace(sheet.serial, tex);  // a failure is remembered too: no retry every frame
    return tex;
}

void FrameRenderer::segments(float start, float repeats, int texels, std::vector<Segment>& out) {
    out.clear();
    if (texels <= 0 || !(repeats > 0)) return;
    const double wrapped = double(start) - std::floor(double(start));
    if (wrapped == 0 && repeats == 1) {
        out.push_back({0, texels, 0, 1});
        return;
    }
    const double n = double(texels);
    const double p0 = wrapped * n, total = double(repeats) * n, end = p0 + total;
    double pos = p0;
    while (pos < end - 1e-6 && out.size() < kMaxSegments) {
        const double cell = std::floor(pos / n) * n;
        const double seg_end = std::min(cell + n, end);
        const int s0 = int(std::lround(pos - cell)), s1 = int(std::lround(seg_end - cell));
        if (s1 > s0) out.push_back({s0, s1, float((pos - p0) / total), float((seg_end - p0) / total)});
        pos = seg_end;
    }
}

void FrameRenderer::draw_sprite(const SpriteRenderer& sprite, const View& view, const Placement& at) {
    const SpriteSheet* sheet = sprite.sheet();
    SDL_Texture* tex = sheet ? texture_for(*sheet) : nullptr;
    if (!tex) return;
    const SpriteQuad q = sprite.quad();
    if (!(q.size.x > 0) || !(q.size.y > 0)) return;
    const SDL_Rect frame = sheet->frame_rect(sheet->strip_or_first(sprite.strip), sprite.frame);

    // All in output pixels from here.
    const float ppu = view.pixels_per_unit() * at.scale;
    const Vec2 top_left = at.to_output(view.to_screen({q.origin.x + q.min.x, q.origin.y + q.min.y + q.size.y}));
    const Vec2 pivot = at.to_output(view.to_screen(q.origin));
    const float w = q.size.x * ppu, h = q.size.y * ppu;

    // Texture coordinates run left to right and top to bottom; the offset and the
    // tiling are anchored at the quad's bottom-left corner, so the top starts
    // wherever the repeats leave it.
    segments(sprite.texture_offset.x, q.repeats.x, frame.w, cols_);
    segments(-(sprite.texture_offset.y + q.repeats.y), q.repeats.y, frame.h, rows_);

    const Color c = sprite.color;
    SDL_SetTextureColorMod(tex, Color::to_byte(c.r), Color::to_byte(c.g), Color::to_byte(c.b));
    SDL_SetTextureAlphaMod(tex, Color::to_byte(c.a));
    const int flip = (q.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (q.flip_y ? SDL_FLIP_VERTICAL : 0);
    const double angle = -double(q.rotation);  // SDL turns clockwise on a y-down screen
    const bool upright = q.rotation == 0;

    // Piece edges are rounded to whole pixels, each edge once, so neighbouring
    // pieces (and neighbouring sprites on the unit grid) meet without gaps.
    for (const Segment& row : rows_) {
        const float a0 = q.flip_y ? 1 - row.t1 : row.t0, a1 = q.flip_y ? 1 - row.t0 : row.t1;
        const float y0 = std::round(top_left.y + a0 * h), y1 = std::round(top_left.y + a1 * h);
        if (y1 <= y0 || (upright && (y0 >= at.bottom || y1 <= at.top))) continue;
        for (const Segment& col : cols_) {
            const float b0 = q.flip_x ? 1 - col.t1 : col.t0, b1 = q.flip_x ? 1 - col.t0 : col.t1;
            const float x0 = std::round(top_left.x + b0 * w), x1 = std::round(top_left.x + b1 * w);
            if (x1 <= x0 || (upright && (x0 >= at.right || x1 <= at.left))) continue;
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            const SDL_Rect src{frame.x + col.src0, frame.y + row.src0, col.src1 - col.src0, row.src1 - row.src0};
            const SDL_FPoint centre{pivot.x - x0, pivot.y - y0};
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &centre, SDL_RendererFlip(flip));
        }
    }
    ++drawn_;
}

void FrameRenderer::draw(World& world) {
    const View view = main_view(world);
    int out_w = View::kWidth, out_h = View::kHeight;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const Letterbox box = letterbox(out_w, out_h);

    // The world is drawn in output pixels at scale 1 with no viewport offset:
    // SDL 2.26's software renderer misplaces flipped and rotated copies under a
    // scaled, offset viewport, and doing the scaling here lets piece edges snap
    // to whole output pixels.
    Placement at;
    at.scale = box.scale;
    at.origin = box.origin();
    at.left = std::round(at.origin.x);
    at.top = std::round(at.origin.y);
    at.right = std::round(at.origin.x + float(View::kWidth) * box.scale);
    at.bottom = std::round(at.origin.y + float(View::kHeight) * box.scale);

    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const SDL_Rect picture{int(at.left), int(at.top), int(at.right - at.left), int(at.bottom - at.top)};
    SDL_RenderSetClipRect(renderer_, &picture);
    const Color bg = view.background;
    SDL_SetRenderDrawColor(renderer_, Color::to_byte(bg.r), Color::to_byte(bg.g), Color::to_byte(bg.b), 255);
    SDL_RenderFillRect(renderer_, &picture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    drawn_ = 0;
    for (SpriteRenderer* s : draw_list(world, view)) draw_sprite(*s, view, at);

    // The interface draws in logical pixels: scale first, as SDL takes the
    // viewport in scaled units.
    SDL_RenderSetScale(renderer_, box.scale, box.scale);
    const SDL_Rect viewport{box.logical_x, box.logical_y, View::kWidth, View::kHeight};
    SDL_RenderSetViewport(renderer_, &viewport);
    const SDL_Rect screen{0, 0, View::kWidth, View::kHeight};
    SDL_RenderSetClipRect(renderer_, &screen);
    ui::draw(world, renderer_);
}

}  // namespace engine
