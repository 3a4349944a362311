#pragma once
// A sprite sheet: one image cut into equal frames, rows of named strips.
//
// assets/sprites/<name>.png with an optional assets/sprites/<name>.json:
//   {"frame_w": 48, "frame_h": 48, "ppu": 32, "pivot": [0.5, 0.5],
//    "strips": {"idle": {"row": 0, "frames": 4, "fps": 8, "loop": true}, ...}}
// Rows count from the top of the image, frames from the left. The pivot is a
// fraction of the frame measured from its bottom-left corner. Without a json the
// whole image is one frame at 32 pixels per unit (docs/sprites.md).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vec.hpp"

namespace engine {

struct SpriteStrip {
    std::string name;
    int row = 0;
    int col = 0;     ///< first frame's column (strips may share a row)
    int frames = 1;
    float fps = 8;
    bool loop = true;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SpriteSheet {
public:
    std::string name;
    int frame_w = 32, frame_h = 32;
    float ppu = 32;
    Vec2 pivot{0.5f, 0.5f};
    std::vector<SpriteStrip> strips;  ///< in file order; never empty once loaded
    bool placeholder = false;         ///< the file was missing: a magenta checker stands in
    SurfacePtr image;
    std::uint64_t serial = 0;         ///< unique per loaded sheet (texture caches key on it)

    /// @brief The strip of that name, or null.
    const SpriteStrip* find_strip(std::string_view strip_name) const;
    /// @brief The strip of that name, else the first one (a sheet always has one).
    const SpriteStrip& strip_or_first(std::string_view strip_name) const;
    /// @brief The pixel rectangle of a frame of a strip (frame wraps into the strip).
    SDL_Rect frame_rect(const SpriteStrip& strip, int frame) const;
    /// @brief One frame's size in world units.
    Vec2 frame_size() const { return {float(frame_w) / ppu, float(frame_h) / ppu}; }
};

/// @brief Fills frame size, ppu, pivot and strips from a sheet's json text (the
/// image must already be set: missing sizes default to it). Returns "" or what is wrong.
std::string parse_sheet_json(const std::string& text, SpriteSheet& sheet);

/// @brief The one-frame layout of an image without a json.
void single_frame_layout(SpriteSheet& sheet);

}  // namespace engine
