#pragma once
// Where the game's picture goes on the page, and how many pixels it is drawn at.
//
// The canvas is shown at the largest size that fits the page with the logical
// screen's shape (CSS pixels, centred). Its backing store has that shape too and
// is the smallest of: the logical screen (never more pixels than the game
// draws), the shown size times the device pixel ratio (no more than the screen
// shows) and `most_rows` tall (what the art needs). The browser scales it up to
// the shown size with `image-rendering: pixelated`.
namespace engine::web {

struct CanvasFit {
    double css_w = 0, css_h = 0;  ///< the canvas on the page, in CSS pixels
    double css_x = 0, css_y = 0;  ///< its top-left corner in the page
    int store_w = 0, store_h = 0; ///< the backing store, in pixels
};

/// @brief The fit for a page of `page_w` x `page_h` CSS pixels at `dpr` device
/// pixels per CSS pixel, for a logical screen of `logical_w` x `logical_h`;
/// `most_rows` <= 0 sets no row limit of its own.
CanvasFit fit_canvas(double page_w, double page_h, double dpr, int logical_w, int logical_h, int most_rows = 0);

}  // namespace engine::web
