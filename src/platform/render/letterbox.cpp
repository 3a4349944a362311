/*
 * Works out how the logical screen sits inside an output and turns pointer positions back through
 * the same fit. Window and finger positions are first brought to output pixels, then
 * output_to_logical() divides by the scale and takes off the bars.
 */
#include "platform/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/screen_shape.hpp"

namespace engine {

namespace {
bool integer_scaling_ = false;
}  // namespace

void set_integer_scaling(bool on) { integer_scaling_ = on; }
bool integer_scaling() { return integer_scaling_; }

Letterbox letterbox(int out_w, int out_h) {
    Letterbox box;
    // An output without area keeps the default scale of 1, so dividing by it stays possible.
    if (out_w <= 0 || out_h <= 0) return box;
    const int width = screen::width();
    const double sx = double(out_w) / width, sy = double(out_h) / screen::kHeight;
    double s = std::min(sx, sy);
    if (integer_scaling_ && s >= 1) s = std::floor(s);  // whole steps; below 1:1 nothing whole fits
    box.scale = float(s);
    // The renderer takes its viewport in whole logical pixels: round the bars the same way.
    box.logical_x = int(std::floor((double(out_w) / s - width) * 0.5 + 1e-6));
    // The 1e-6 keeps a bar that comes out a hair under a whole number from losing a pixel. A
    // 1280x720 screen in 1920x1200 has scale 1.5, and (800 - 720) / 2 gives 40.
    box.logical_y = int(std::floor((double(out_h) / s - screen::kHeight) * 0.5 + 1e-6));
    return box;
}

Vec2 output_to_logical(const Letterbox& box, Vec2 output) {
    return {output.x / box.scale - float(box.logical_x), output.y / box.scale - float(box.logical_y)};
}

Vec2 window_to_logical(Vec2 window_point, int window_w, int window_h, int out_w, int out_h) {
    const float kx = window_w > 0 ? float(out_w) / float(window_w) : 1.f;
    const float ky = window_h > 0 ? float(out_h) / float(window_h) : 1.f;
    return output_to_logical(letterbox(out_w, out_h), {window_point.x * kx, window_point.y * ky});
}

Vec2 finger_to_logical(Vec2 normalised, int out_w, int out_h) {
    return output_to_logical(letterbox(out_w, out_h), {normalised.x * float(out_w), normalised.y * float(out_h)});
}

}  // namespace engine
