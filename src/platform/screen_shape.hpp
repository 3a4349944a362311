#pragma once
// The logical screen: always 720 pixels tall, as wide as the real screen's
// shape asks, from 4:3 (960) to 2.4:1 (1728, a phone browser in landscape);
// a shape outside that range shows the nearest one with bars. Levels and
// panels were laid out on 16:9 (1280): at that width everything is as it was.
//
// Drawing, pointer input, the interface's anchors and the camera all read the
// one current width, which the frame loop sets from the window's output before
// each frame's ticks (a resize or full screen takes effect at the next frame)
// and a headless run sets once from --screen. Safe-area insets reported by the
// device (a browser's env(safe-area-inset-*)) sit here too, in logical pixels.
#include <cstdint>

namespace engine::screen {

constexpr int kHeight = 720;
constexpr int kMinWidth = 960;      // 4:3
constexpr int kMaxWidth = 1728;     // 2.4:1
constexpr int kAuthoredWidth = 1280;  // 16:9

/// @brief The logical width an output of `out_w` x `out_h` pixels gets (1280 for none).
int width_for(int out_w, int out_h);

/// @brief The current logical width.
int width();
/// @brief Sets the current width (clamped to the range).
void set_width(int w);
/// @brief Sets the width from an output size (and the device insets from their
/// shares, if a device gave them as shares); true if the width changed.
bool fit_output(int out_w, int out_h);

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};
/// @brief Borders the device itself keeps unsafe (a notch, a home-indicator band), in logical pixels.
Insets device_insets();
void set_device_insets(Insets in);
/// @brief The device's insets as shares of the output's width and height (a web
/// page's CSS insets over its viewport): turned into logical pixels by every
/// fit_output, the bars of a letterbox taken off.
void set_device_inset_shares(Insets shares);

/// @brief Counts every change of the width or of the device insets (layouts re-apply on a change).
std::uint64_t revision();

/// @brief The interface's pixels per logical pixel: 1 from 16:9 up; on a
/// narrower screen the interface lays out on a space 1280 wide (and taller
/// than 720) shown scaled down, so that no menu laid out for 16:9 runs off it.
float ui_scale();
/// @brief The interface's screen in its own pixels: width() x 720 times ui_scale().
float ui_width();
float ui_height();

/// @brief The world width a camera `height` units tall shows now, and at 16:9.
float view_width(float height);
float authored_view_width(float height);

}  // namespace engine::screen
