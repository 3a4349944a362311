#pragma once
// Where the game's picture goes on the page, and how many pixels it is drawn at.
//
// The canvas is shown at the largest size that fits the page with the logical
// screen's shape (CSS pixels, centred). Its backing store has that shape too and
// is as large as the canvas is shown in CSS pixels, not times the device pixel
// ratio: on a throttled phone the extra pixels cost whole frames and show no
// more of the art (docs/web.md has the figures). Where the CSS size has fewer
// than `least_rows` rows (the art's own rows) the store still gets that many,
// as far as the device's pixels go; it never outgrows the logical screen. The
// browser scales it up to the shown size with `image-rendering: pixelated`.
namespace engine::web {

struct CanvasFit {
    double css_w = 0, css_h = 0;  ///< the canvas on the page, in CSS pixels
    double css_x = 0, css_y = 0;  ///< its top-left corner in the page
    int store_w = 0, store_h = 0; ///< the backing store, in pixels
};

/// @brief The fit for a page of `page_w` x `page_h` CSS pixels at `dpr` device
/// pixels per CSS pixel, for a logical screen of `logical_w` x `logical_h`;
/// `least_rows` <= 0 asks for no rows beyond the CSS size.
CanvasFit fit_canvas(double page_w, double page_h, double dpr, int logical_w, int logical_h, int least_rows = 0);

}  // namespace engine::web
