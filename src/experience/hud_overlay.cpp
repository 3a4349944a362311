#include "experience/hud_overlay.hpp"

#include <cmath>
#include <cstdio>

#include "experience/safe_area.hpp"
#include "experience/texts.hpp"
#include "experience/ui_build.hpp"
#include "experience/ux_runtime.hpp"
#include "experience/ux_shared.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/focus_nav.hpp"
#include "platform/ui/rect_transform.hpp"

namespace game {

namespace {
std::string one_decimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
}  // namespace

void hud_overlay::on_update() {
    update_text();
    update_ring();
}

void hud_overlay::update_text() {
    const UxShared& ux = ux_shared();
    const bool fps = engine::settings::current().show_fps;
    const bool toast = !ux.toast.empty() && world().tick_count() < ux.toast_until;
    const bool want = fps || ux.frame_overlay || toast;
    engine::GameObject* t = text_.get();
    if (!want) {
        if (t) t->set_active(false);
        return;
    }
    if (!t) {
        t = &ui_build::node(world(), nullptr, "ux_hud_text", engine::ui::Anchor::TopLeft, {12, 124}, {900, 32});
        ui_build::fill(*t, {0, 0, 0, 140}, false);  // readable over a bright sky
        ui_build::label(*t, "", 22, engine::ui::Anchor::Center, {255, 255, 160, 255});
        text_ = t->handle();
        next_refresh_ = 0;
    }
    t->set_active(true);
    // Twice a second is enough to read, and spares re-rendering the label every tick.
    if (world().tick_count() < next_refresh_) return;
    next_refresh_ = world().tick_count() + 30;
    const int rate = ux.frame_interval > 0 ? int(std::lround(1.0 / ux.frame_interval)) : 0;
    std::string line;
    if (ux.frame_overlay)
        line = tr("hud.frame", {std::to_string(rate), one_decimal(ux.frame_interval * 1000), one_decimal(ux.frame_work * 1000)});
    else if (fps)
        line = tr("hud.fps", {std::to_string(rate)});
    if (toast) line = line.empty() ? ux.toast : line + "   " + ux.toast;
    t->get<engine::ui::Text>()->set_text(line);
    // The backing fits the line: about 12 pixels a character at this size.
    const engine::settings::Insets safe = safe_area();
    ui_build::place(*t, 12.f + float(safe.left), 124.f + float(safe.top), 24.f + 12.f * float(line.size()), 32);
}

// A bright band inside a dark one, so that the frame reads on a pale sky and
// on a dark panel alike.
void hud_overlay::update_ring() {
    const UxShared& ux = ux_shared();
    if (ux.focus) ux.focus->follow();
    const bool menus = menu_mode(world());
    engine::GameObject* target = ux.focus && ux.focus_visible && menus ? ux.focus->focused() : nullptr;
    engine::GameObject* ring = ring_.get();
    if (!target) {
        if (ring) ring->set_active(false);
        return;
    }
    if (!ring) {
        ring = &ui_build::ring(world(), nullptr, "ux_focus_ring", {20, 16, 40, 255}, kDark + kBright + kDark);
        ring_ = ring->handle();
        ring_inner_ = ui_build::ring(world(), ring, "ux_focus_ring_inner", {255, 222, 60, 255}, kBright).handle();
    }
    // The dark band hugs the button and rings the bright one from outside too.
    const engine::ui::Rect r = engine::ui::rect_of(*target);
    const float out = kDark + kBright + kDark;
    ui_build::place(*ring, r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out);
    if (engine::GameObject* inner = ring_inner_.get())
        ui_build::place(*inner, kDark, kDark, r.w + 2 * (kBright + kDark), r.h + 2 * (kBright + kDark));
    ring->set_active(true);
}

}  // namespace game
