#include "experience/screen_layout.hpp"

#include <algorithm>
#include <cstring>

#include "experience/safe_area.hpp"
#include "experience/ux_shared.hpp"
#include "platform/game_object.hpp"
#include "platform/screen_shape.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"

namespace game {

namespace {
using engine::settings::kTouchControls;

int control_index(const std::string& name) {
    for (std::size_t i = 0; i < kTouchControls.size(); ++i)
        if (name == kTouchControls[i]) return int(i);
    return -1;
}

// Placed against the screen: no ancestor has a place of its own.
bool screen_placed(const engine::GameObject& o) {
    for (const engine::GameObject* p = o.parent(); p; p = p->parent())
        if (p->get<engine::ui::RectTransform>()) return false;
    return true;
}

// Overlays that place themselves every frame (the rings around another element,
// the self-sizing frame-time line, which keeps clear of the safe area itself).
bool placed_by_code(const engine::GameObject& o) {
    return o.name == "ux_focus_ring" || o.name == "ux_touch_marker" || o.name == "ux_hud_text";
}

// A control moved by the player stays whole inside the safe area on every
// screen width (a spot chosen on a wide screen may not exist on a narrow one).
engine::Vec2 keep_inside(const engine::ui::Rect& r, const engine::ui::Rect& safe) {
    auto push = [](float lo, float len, float safe_lo, float safe_len) {
        if (len >= safe_len) return safe_lo - lo;
        if (lo < safe_lo) return safe_lo - lo;
        if (lo + len > safe_lo + safe_len) return safe_lo + safe_len - (lo + len);
        return 0.f;
    };
    return {push(r.x, r.w, safe.x, safe.w), push(r.y, r.h, safe.y, safe.h)};
}

std::uint8_t scaled_alpha(std::uint8_t a, int percent) {
    return std::uint8_t(std::min(255, (int(a) * percent + 50) / 100));
}
}  // namespace

void screen_layout::on_create() {
    world().on_scene_loaded(self_handle(), [this](int) {
        pending_ = true;
        pad_hidden_ = false;
        // Elements gone with the old scene are forgotten; the persistent ones stay noted.
        seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const auto& s) { return !s.first.get(); }),
                    seen_.end());
    });
}

screen_layout::Authored& screen_layout::authored(engine::GameObject& o) {
    for (auto& [obj, a] : seen_)
        if (obj == o.handle()) return a;
    Authored a;
    const auto* rt = o.get<engine::ui::RectTransform>();
    a.offset = rt->offset;
    a.size = rt->size;
    if (const auto* b = o.get<engine::ui::Button>()) {
        a.button = true;
        a.color = b->color;
        a.pressed = b->pressed_color;
    }
    seen_.push_back({o.handle(), a});
    return seen_.back().second;
}

void screen_layout::apply() {
    const engine::settings::Settings& s = engine::settings::current();
    const engine::settings::Insets in = safe_area();
    const engine::ui::Rect safe = safe_rect();
    for (engine::Obj h : world().objects()) {
        engine::GameObject* o = h.get();
        auto* rt = o ? o->get<engine::ui::RectTransform>() : nullptr;
        if (!rt || !screen_placed(*o) || placed_by_code(*o)) continue;
        const Authored& a = authored(*o);
        // The anchor says which borders the element keeps to: a left anchor moves
        // right by the left inset, a centred one by half of each.
        const engine::Vec2 f = engine::ui::anchor_fraction(rt->anchor);
        engine::Vec2 shift{float(in.left) * (1 - f.x) - float(in.right) * f.x,
                           float(in.top) * (1 - f.y) - float(in.bottom) * f.y};
        rt->size = a.size;
        const int i = control_index(o->name);
        if (i >= 0) {
            const engine::settings::ControlLayout& l = s.touch[std::size_t(i)];
            shift.x += l.dx;
            shift.y += l.dy;
            rt->size = {a.size.x * l.scale, a.size.y * l.scale};
            if (auto* b = o->get<engine::ui::Button>(); b && a.button) {
                b->color = a.color;
                b->color.a = scaled_alpha(a.color.a, l.opacity);
                b->pressed_color = a.pressed;
                b->pressed_color.a = scaled_alpha(a.pressed.a, l.opacity);
                b->hit_margin = float(s.hit_margin);
            }
        }
        rt->offset = {a.offset.x + shift.x, a.offset.y + shift.y};
        if (i >= 0) {
            const engine::Vec2 in_safe = keep_inside(engine::ui::rect_of(*o), safe);
            rt->offset = {rt->offset.x + in_safe.x, rt->offset.y + in_safe.y};
        }
    }
    applied_ = engine::settings::revision();
    applied_screen_ = engine::screen::revision();
    pending_ = false;
}

void screen_layout::show_touch_controls(engine::World& world, bool on) {
    if (engine::GameObject* c = world.find_any("touch_controls").get(); c && c->active_self() != on) c->set_active(on);
}

void screen_layout::on_update() {
    if (pending_ || applied_ != engine::settings::revision() || applied_screen_ != engine::screen::revision())
        apply();
    const bool hide = ux_shared().pad_active;
    if (hide != pad_hidden_) {
        show_touch_controls(world(), !hide);
        pad_hidden_ = hide;
    }
}

}  // namespace game
