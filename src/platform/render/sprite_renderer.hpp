#pragma once
// Draws one frame of a sprite sheet at its object's position.
//
// The object's scale stretches the sprite; a negative x scale mirrors it (a
// negative y scale turns it upside down). `color` tints it, multiplying every
// pixel; `visible` false hides it without touching the object.
//
// A quad can also show its texture repeated: `size` sets the quad in world units,
// `tiled` repeats the texture at its own pixels-per-unit across it, and
// `texture_offset` slides the texture inside the quad, wrapping around, in
// texture widths and heights (an offset of 0.5 starts the quad halfway into the
// texture). Scrolling backdrops move it every frame.
#include <cstdint>
#include <string>

#include "platform/component.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/color.hpp"
#include "platform/vec.hpp"

namespace engine {

class SpriteSheet;

/// @brief Where a sprite lands in the world, before the camera.
struct SpriteQuad {
    Vec2 origin;           ///< the object's position: the pivot point
    Vec2 min;              ///< unrotated bottom-left corner, relative to `origin`
    Vec2 size;             ///< world units, never negative
    float rotation = 0;    ///< degrees about z, counter-clockwise, around `origin`
    bool flip_x = false, flip_y = false;
    Vec2 repeats{1, 1};    ///< how many times the texture fits across the quad
};

class SpriteRenderer : public Component {
public:
    std::string sprite;          ///< sheet name under assets/sprites ("" draws nothing)
    std::string strip;           ///< "" or unknown: the sheet's first strip
    int frame = 0;               ///< within the strip (wraps)
    Color color;                 ///< tint, opaque white by default
    bool visible = true;
    int sorting_order = 0;       ///< higher draws later (on top)
    Vec2 size;                   ///< world units; (0, 0): the frame's own size
    Vec2 texture_offset;         ///< texture slide, wrapping (see above)
    bool tiled = false;          ///< repeat the texture across `size`

    /// @brief The sheet drawn, loaded on first use; null while `sprite` is "".
    const SpriteSheet* sheet() const;
    SpriteQuad quad() const;
    /// @brief The world-space rectangle the sprite covers (rotation included).
    Bounds bounds() const;

private:
    mutable const SpriteSheet* cached_ = nullptr;
    mutable std::string cached_name_;
    mutable std::uint64_t cached_generation_ = 0;
};

}  // namespace engine
