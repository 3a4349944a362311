#include "platform/screen_shape.hpp"

#include <algorithm>
#include <cmath>

namespace engine::screen {

namespace {
int width_ = kAuthoredWidth;
Insets device_;
std::uint64_t revision_ = 0;
}  // namespace

int width_for(int out_w, int out_h) {
    if (out_w <= 0 || out_h <= 0) return kAuthoredWidth;
    const long w = std::lround(double(kHeight) * double(out_w) / double(out_h));
    return int(std::clamp<long>(w, kMinWidth, kMaxWidth));
}

int width() { return width_; }

void set_width(int w) {
    w = std::clamp(w, kMinWidth, kMaxWidth);
    if (w == width_) return;
    width_ = w;
    ++revision_;
}

bool fit_output(int out_w, int out_h) {
    const int was = width_;
    set_width(width_for(out_w, out_h));
    return width_ != was;
}

Insets device_insets() { return device_; }

void set_device_insets(Insets in) {
    auto sane = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.f, float(kHeight) / 3) : 0.f; };
    in = {sane(in.left), sane(in.top), sane(in.right), sane(in.bottom)};
    if (in == device_) return;
    device_ = in;
    ++revision_;
}

std::uint64_t revision() { return revision_; }

float view_width(float height) { return height * float(width_) / float(kHeight); }
float authored_view_width(float height) { return height * float(kAuthoredWidth) / float(kHeight); }

}  // namespace engine::screen
