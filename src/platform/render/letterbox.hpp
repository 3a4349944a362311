#pragma once
// The logical screen (720 tall, screen::width() wide) fitted into any output
// size: scaled evenly to the largest size that fits and centred, with black bars
// filling the rest. An output whose shape is inside the screen's range has no
// bars: the width follows it (screen_shape.hpp).
//
// Drawing and pointer input both go through `letterbox()`, so a touch always
// lands where the thing under it was drawn.
#include "platform/vec.hpp"

namespace engine {

struct Letterbox {
    float scale = 1;            ///< output pixels per logical pixel
    int logical_x = 0;          ///< the screen's top-left, in logical pixels from the output's corner
    int logical_y = 0;
    Vec2 origin() const { return {float(logical_x) * scale, float(logical_y) * scale}; }  ///< in output pixels
};

/// @brief Scales only by whole steps (2x, 3x, ...) when the output is at least
/// the logical screen, for crisp pixels with wider bars; off by default.
void set_integer_scaling(bool on);
bool integer_scaling();

/// @brief The fit of the logical screen into an output of `out_w` x `out_h` pixels.
Letterbox letterbox(int out_w, int out_h);

/// @brief An output pixel position to logical screen coordinates (points in the
/// bars come out below 0 or beyond the logical screen).
Vec2 output_to_logical(const Letterbox& box, Vec2 output);

/// @brief A mouse position in window coordinates (which may differ from output
/// pixels on high-density screens) to logical screen coordinates.
Vec2 window_to_logical(Vec2 window_point, int window_w, int window_h, int out_w, int out_h);

/// @brief A finger position, normalised 0..1 across the window, to logical screen coordinates.
Vec2 finger_to_logical(Vec2 normalised, int out_w, int out_h);

}  // namespace engine
