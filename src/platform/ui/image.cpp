/*
 * Keeps the fill between 0 and 1, on setting and again on reading, with NaN counted as empty.
 */
#include "platform/ui/image.hpp"

#include <cmath>

namespace engine::ui {

namespace {
float clamp01(float f) {
    if (std::isnan(f)) return 0;
    return f < 0 ? 0 : f > 1 ? 1 : f;
}
}  // namespace

void Image::set_fill_amount(float f) { fill_amount = clamp01(f); }
float Image::fill() const { return clamp01(fill_amount); }

}  // namespace engine::ui
