#pragma once
// Draws a world onto an SDL renderer: the camera's background, every visible
// sprite, then the interface on top, on the 1280x720 logical screen letterboxed
// into whatever the renderer's output is.
//
// Draw order: sorting_order, then z (higher is nearer, drawn later), then the
// order the sprites were created in. Sprites wholly off screen are skipped (only
// the drawing; nothing else about them changes). Textures are made once per
// sheet and kept; consecutive sprites of one sheet go out as one batch where the
// SDL backend batches.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/bounds.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace engine {

class SpriteSheet;
class World;

/// @brief The sprites to draw for a view, in draw order (hidden, inactive and
/// off-screen ones left out).
std::vector<SpriteRenderer*> draw_list(const World& world, const View& view);

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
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
    SDL_Texture* texture_for(const SpriteSheet& sheet);
    void draw_sprite(const SpriteRenderer& sprite, const View& view, const Placement& at);
    static void segments(float start, float repeats, int texels, std::vector<Segment>& out);

    SDL_Renderer* renderer_;
    std::map<std::uint64_t, SDL_Texture*> textures_;  // by sheet serial
    std::uint64_t generation_ = 0;
    std::vector<Segment> cols_, rows_;
    int drawn_ = 0;
};

}  // namespace engine
