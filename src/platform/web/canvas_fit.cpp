#include "platform/web/canvas_fit.hpp"

#include <algorithm>
#include <cmath>

namespace engine::web {

CanvasFit fit_canvas(double page_w, double page_h, double dpr, int logical_w, int logical_h, int least_rows) {
    CanvasFit fit;
    if (logical_w <= 0 || logical_h <= 0) return fit;
    page_w = std::max(page_w, 1.0);
    page_h = std::max(page_h, 1.0);
    if (!(dpr > 0)) dpr = 1;
    const double shown = std::min(page_w / logical_w, page_h / logical_h);  // CSS px per logical px
    fit.css_w = logical_w * shown;
    fit.css_h = logical_h * shown;
    fit.css_x = (page_w - fit.css_w) / 2;
    fit.css_y = (page_h - fit.css_h) / 2;
    // Store pixels per logical pixel: one per CSS pixel shown, or the art's rows
    // where the device has them, never more than the logical screen.
    double drawn = shown;
    if (least_rows > 0) drawn = std::max(drawn, std::min(shown * dpr, double(least_rows) / logical_h));
    drawn = std::min(drawn, 1.0);
    fit.store_w = std::max(1, int(std::lround(logical_w * drawn)));
    fit.store_h = std::max(1, int(std::lround(logical_h * drawn)));
    return fit;
}

}  // namespace engine::web
