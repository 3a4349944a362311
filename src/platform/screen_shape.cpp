/*
 * Holds the logical width, the device insets and a change counter as namespace variables shared by
 * the functions below. fit_output settles the width from an output size first and then, if the
 * device gave shares, works the insets out from that new width. set_width and set_device_insets
 * raise the counter only when a value really changes, so fitting the same size again leaves it
 * alone.
 */
#include "platform/screen_shape.hpp"

#include <algorithm>
#include <cmath>

namespace engine::screen {

namespace {
int width_ = kAuthoredWidth;
Insets device_;
Insets shares_;
bool from_shares_ = false;
std::uint64_t revision_ = 0;

// The part of an inset of `share` x `out` output pixels that reaches into the
// picture, in logical pixels (a bar already keeps that much clear).
float into_picture(float share, int out, double scale, double bar) {
    // A share of 0.05 on a 2400 pixel wide output at scale 1.5 with no bar gives 0.05 * 2400 / 1.5
    // = 80.
    return float(std::max(0.0, double(share) * out / scale - bar));
}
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
    if (from_shares_ && out_w > 0 && out_h > 0) {
        const double scale = std::min(double(out_w) / width_, double(out_h) / kHeight);
        // A 3000x1000 output is held to 1728 at scale 1.389, which leaves (2160 - 1728) / 2 = 216
        // logical pixels of bar on each side.
        const double bar_x = (out_w / scale - width_) / 2, bar_y = (out_h / scale - kHeight) / 2;
        Insets in{into_picture(shares_.left, out_w, scale, bar_x), into_picture(shares_.top, out_h, scale, bar_y),
                  into_picture(shares_.right, out_w, scale, bar_x), into_picture(shares_.bottom, out_h, scale, bar_y)};
        set_device_insets(in);
        // set_device_insets has just cleared the flag; without this the next resize would keep the
        // old pixel insets.
        from_shares_ = true;
    }
    return width_ != was;
}

Insets device_insets() { return device_; }

void set_device_inset_shares(Insets shares) {
    auto sane = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 0.5f) : 0.f; };
    shares_ = {sane(shares.left), sane(shares.top), sane(shares.right), sane(shares.bottom)};
    // The insets in pixels stay as they were until the next fit_output.
    from_shares_ = true;
}

void set_device_insets(Insets in) {
    from_shares_ = false;
    auto sane = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.f, float(kHeight) / 3) : 0.f; };
    in = {sane(in.left), sane(in.top), sane(in.right), sane(in.bottom)};
    if (in == device_) return;
    device_ = in;
    ++revision_;
}

std::uint64_t revision() { return revision_; }

float ui_scale() { return width_ < kAuthoredWidth ? float(kAuthoredWidth) / float(width_) : 1.f; }
float ui_width() { return width_ < kAuthoredWidth ? float(kAuthoredWidth) : float(width_); }
float ui_height() { return float(kHeight) * ui_scale(); }

float view_width(float height) { return height * float(width_) / float(kHeight); }
float authored_view_width(float height) { return height * float(kAuthoredWidth) / float(kHeight); }

}  // namespace engine::screen
