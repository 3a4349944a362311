#pragma once
// The screen's safe area: per border, the larger of what the player set
// (Settings, touch.safe_area) and what the device reports (a browser's
// env(safe-area-inset-*)), in interface pixels (logical pixels, on a screen
// narrower than 16:9 times screen::ui_scale()). Every control and label keeps
// inside it.
#include "platform/settings/settings.hpp"
#include "platform/ui/ui_types.hpp"

namespace game {

engine::settings::Insets safe_area();
/// @brief The logical screen less the safe area's borders.
engine::ui::Rect safe_rect();

}  // namespace game
