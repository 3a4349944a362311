#pragma once
// Draws a world onto an SDL renderer: the camera's background, every visible
// sprite, then the interface on top, on the logical screen (720 tall, as wide
// as screen::width()) letterboxed into whatever the renderer's output is.
//
// Draw order: sorting_order, then z (higher is nearer, drawn later), then the
// order the sprites were created in. Sprites wholly off screen are skipped (only
// the drawing; nothing else about them changes). Textures are made once per
// sheet and kept; consecutive sprites of one sheet go out as one batch where the
// SDL backend batches, and among sprites of equal order and z a sprite moves up
// to the others of its sheet when it overlaps none of those it passes (the
// picture stays the same, the texture changes less often).
//
// SDL's software renderer blends a stretched copy pixel by pixel, several times
// slower than a copy at 1:1. On it, a stretched upright sprite is drawn from a
// copy of its frame scaled once to the size it shows at, its tint applied (kept
// while it is used), and sheets without transparent pixels are copied without
// blending.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/bounds.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/row_bands.hpp"
#include "platform/render/row_spans.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace engine {

class SpriteSheet;
class World;

/// @brief The sprites to draw for a view, in draw order (hidden, inactive and
/// off-screen ones left out).
std::vector<SpriteRenderer*> draw_list(const World& world, const View& view);

/// @brief One sprite of a draw list with what sorting and batching need.
struct DrawEntry {
    SpriteRenderer* sprite;
    int order;
    float z;
    const SpriteSheet* sheet;
    Bounds bounds;
};
/// @brief draw_list into lists the caller keeps (no allocation once they have room).
void build_draw_list(const World& world, const View& view, std::vector<DrawEntry>& out);

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// @brief Draws one frame (without presenting it). The interface draws last,
    /// in logical coordinates: scale, viewport and clipping are set up for it.
    void draw(World& world);

    SDL_Renderer* sdl() const { return renderer_; }
    std::size_t texture_count() const { return textures_.size(); }
    /// @brief Sprites drawn by the last frame.
    int drawn() const { return drawn_; }
    /// @brief How often the last frame changed from one sheet's texture to another's.
    int texture_switches() const { return texture_switches_; }
    /// @brief Pre-scaled frame copies kept (software renderer only).
    std::size_t scaled_count() const { return scaled_.size(); }
    /// @brief The pixel format of what is drawn into (found from the window;
    /// a renderer on a memory surface is told).
    void set_screen_format(Uint32 format) { screen_format_ = format; }
    Uint32 screen_format() const { return screen_format_; }
    /// @brief The memory surface a software renderer draws into (a window's is
    /// found by itself): translucent interface fills are blended into it directly.
    void set_screen_surface(SDL_Surface* surface) { surface_ = surface; }
    /// @brief Kept scaled copies drawn band by band, and those with opaque rows
    /// in the screen's format beside them.
    std::size_t banded_count() const;
    std::size_t twin_count() const;
    /// @brief How often the dimmed picture behind a panel was drawn, and how
    /// often the kept one was shown instead.
    std::uint64_t dimmed_draws() const { return dimmed_draws_; }
    std::uint64_t dimmed_reuses() const { return dimmed_reuses_; }
    /// @brief Of the draws, those that only drew again where sprites changed.
    std::uint64_t dimmed_patches() const { return dimmed_patches_; }
    /// @brief Whether the last frame left out the background fill.
    bool skipped_fill() const { return skipped_fill_; }

private:
    struct Segment {
        int src0, src1;  // texels within the frame
        float t0, t1;    // fraction across the quad, from its left (top) edge
    };
    // Where the logical screen sits in the output, in output pixels.
    struct Placement {
        float scale = 1;
        Vec2 origin;
        float left = 0, top = 0, right = 0, bottom = 0;
        Vec2 to_output(Vec2 logical) const { return {origin.x + logical.x * scale, origin.y + logical.y * scale}; }
    };
    struct SheetTexture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // no pixel of the sheet is see-through
    };
    // A frame scaled to the size it is shown at, one pixel wider and taller
    // (the last column and row repeated) so a piece rounded up still fits.
    struct ScaledKey {
        std::uint64_t sheet;
        int x, y, w, h;  // the frame in the sheet
        int out_w, out_h;
        std::uint32_t tint;  // RGBA bytes multiplied in
        friend bool operator<(const ScaledKey& a, const ScaledKey& b) {
            return std::tie(a.sheet, a.x, a.y, a.w, a.h, a.out_w, a.out_h, a.tint) <
                   std::tie(b.sheet, b.x, b.y, b.w, b.h, b.out_w, b.out_h, b.tint);
        }
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        // A large copy's rows by kind; its opaque rows again, stacked in the
        // screen's format (`twin`, band i from row offsets[i]).
        std::vector<RowBand> bands;
        SDL_Texture* twin = nullptr;
        std::vector<int> offsets;
        std::unique_ptr<SpannedPixels> pixels;  // kept where pixels blend: drawn by blend_copy()
        std::uint64_t used = 0;  // the frame it was last drawn in
    };
    // What one frame draws into: the view, where it sits, the output's size.
    struct Frame {
        View view;
        Placement at;
        Letterbox box;
        int out_w = 0, out_h = View::kHeight;
    };
    /// The world, or (`clip`) the part of it inside a rectangle of the output.
    void draw_world(const Frame& f, const SDL_Rect* clip = nullptr);
    SDL_Surface* screen_surface() const;
    void begin_interface(const Letterbox& box);
    void end_interface();
    /// Shows the world and the interface up to a modal panel's dim from the
    /// kept texture, drawing it first if what it shows changed; false if no
    /// texture could be had (then the frame draws as usual).
    bool draw_dimmed(World& world, const Frame& f, std::uint64_t interface_signature);
    void drop_dimmed();
    /// Behind a modal panel on a surface drawn straight into at one output
    /// pixel a logical one, the last frame stays on it: a level that runs on
    /// behind its panel is drawn again only where its sprites changed
    /// (changed_only.cpp). `Drawn`: this frame is done; `Keep`: draw it
    /// whole, then keep_frame(); `Unused`: it does not apply.
    /// `interface_signature` covers every interface element.
    enum class Kept { Unused, Keep, Drawn };
    Kept draw_changes_only(World& world, const Frame& f, std::uint64_t interface_signature);
    void keep_frame();
    void forget_kept();
    bool find_changes(const Frame& f);
    const SheetTexture& texture_for(const SpriteSheet& sheet);
    /// The kept scaled copy for this size; `baked` tells whether the tint is in
    /// its pixels (else the untinted copy came back, to be modulated). Null
    /// until a size and tint have been asked for a few frames running, so a
    /// sprite that grows or fades every frame is not copied every frame.
    const Scaled* scaled_for(const SpriteSheet& sheet, const SDL_Rect& frame, int out_w, int out_h,
                             std::uint32_t tint, bool& baked);
    Scaled make_scaled(const SpriteSheet& sheet, const SDL_Rect& frame, int out_w, int out_h, std::uint32_t tint);
    /// A texture of `s` in the format textures are made in: the screen's for
    /// opaque art, else ARGB8888.
    SDL_Texture* make_texture(SDL_Surface* s, bool opaque);
    /// A 1:1 copy of `src` of a scaled copy, band by band (`full_alpha`: no
    /// alpha modulation, so opaque rows stay opaque).
    void copy_banded(const Scaled& s, const SDL_Rect& src, const SDL_FRect& dst, int flip, bool full_alpha,
                     bool unmodulated);
    /// True if the first sprite drawn covers the whole picture with opaque art.
    bool covers_picture(const DrawEntry& e, const View& view, const Placement& at);
    void forget_unused_scaled();
    void destroy(Scaled& s);
    // One sprite on its way to the screen (frame_renderer_sprite.cpp), in output pixels.
    struct SpriteDraw {
        SpriteQuad q;
        SDL_Rect frame{};
        Vec2 top_left, pivot;
        float w = 0, h = 0;
        int flip = 0;
        double angle = 0;
        bool upright = true;
        const Scaled* big = nullptr;  // the frame scaled to its shown size, if used
        bool big_baked = true;        // its tint multiplied in
        int big_w = 0, big_h = 0;
        bool full_alpha = true, unmodulated = true;
    };
    void draw_sprite(const SpriteRenderer& sprite, const View& view, const Placement& at);
    static bool place_sprite(const SpriteRenderer& sprite, const SpriteSheet& sheet, const View& view,
                             const Placement& at, SpriteDraw& d);
    void pick_scaled_copy(const SpriteSheet& sheet, Color c, SpriteDraw& d);
    void set_blend_modes(SDL_Texture* tex, bool opaque, Color c, SpriteDraw& d);
    void draw_pieces(SDL_Texture* tex, const Placement& at, const SpriteDraw& d);
    static void segments(float start, float repeats, int texels, std::vector<Segment>& out);

    SDL_Renderer* renderer_;
    bool software_ = false;
    bool skipped_fill_ = false;
    Uint32 screen_format_ = SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* direct_ = nullptr;  // the screen's pixels while the world draws straight to it
    SDL_Rect world_clip_{};
    std::map<std::uint64_t, SheetTexture> textures_;  // by sheet serial
    std::map<ScaledKey, Scaled> scaled_;
    // In how many frames a copy not made yet was asked for, and the last one.
    struct Asked {
        int frames = 0;
        std::uint64_t last = ~std::uint64_t(0);
    };
    std::map<ScaledKey, Asked> asked_;
    std::size_t scaled_pixels_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<Segment> cols_, rows_;
    std::vector<DrawEntry> entries_;
    SDL_Texture* dimmed_ = nullptr;  // the world and the interface up to the dim
    int dimmed_w_ = 0, dimmed_h_ = 0;
    std::uint64_t dimmed_key_ = 0, dimmed_draws_ = 0, dimmed_reuses_ = 0;
    std::uint64_t last_key_ = 0;  // what the last frame with a dim showed
    // Where each sprite of the kept picture drew, and what it showed.
    struct KeptSprite {
        const SpriteRenderer* sprite;
        std::uint64_t look;
        SDL_Rect at;
        bool stretched;  // drawn by SDL stretching or turning: not cut by a clip to the same pixels
    };
    bool stretched_ = false;  // the sprite being drawn went through SDL stretched or turned
    std::vector<std::uint8_t> stretched_by_entry_;
    bool kept_ = false;           // the last frame is on the screen whole, and kept_sprites_ drew it
    std::uint64_t kept_key_ = 0;  // all but the sprites of what it shows
    std::vector<KeptSprite> kept_sprites_, now_sprites_;
    std::vector<SDL_Rect> changed_;  // where this frame differs from the kept picture
    std::uint64_t dimmed_patches_ = 0;
    std::uint64_t scaled_changes_ = 0;  // scaled copies asked for and not there yet
    const SpriteSheet* last_sheet_ = nullptr;
    int drawn_ = 0;
    int texture_switches_ = 0;
};

}  // namespace engine
