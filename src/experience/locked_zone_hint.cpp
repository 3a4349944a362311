/*
 * Answers a tap on a zone button that is still locked. After a scene load the first on_update lays
 * an invisible button over each locked one; a tap there runs tapped, which starts the shake and
 * shows the line, and on_update then plays both out by the world's tick count. shaking_ is an
 * index into covers_, so a load resets the two together.
 */
#include "experience/locked_zone_hint.hpp"

#include <cmath>
#include <string>

#include "experience/texts.hpp"
#include "experience/ui_build.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"

namespace game {

void locked_zone_hint::on_create() {
    world().on_scene_loaded(self_handle(), [this](int) {
        covers_.clear();
        line_ = {};
        shaking_ = -1;
        pending_ = true;  // the zone buttons are opened or locked in the scene's first frame
    });
}

// Zones 2 to 6 are looked up by name; a button that is missing, already interactable or not active
// gets no cover.
void locked_zone_hint::cover_locked_zones() {
    for (int zone = 2; zone <= 6; ++zone) {
        engine::GameObject* b = world().find("btn_zone0" + std::to_string(zone)).get();
        auto* button = b ? b->get<engine::ui::Button>() : nullptr;
        auto* rt = b ? b->get<engine::ui::RectTransform>() : nullptr;
        if (!button || !rt || button->interactable || !b->active()) continue;
        engine::GameObject& cover = ui_build::node(world(), b, "ux_locked_zone0" + std::to_string(zone),
                                                   engine::ui::Anchor::Center, {0, 0}, rt->size);
        auto& press = cover.add<engine::ui::Button>();
        press.color = {0, 0, 0, 0};
        press.pressed_color = {0, 0, 0, 0};
        press.on_click(self_handle(), [this, zone] { tapped(zone); });
        // The x offset is stored here, before a shake has moved the button, because the shake
        // swings around it.
        covers_.push_back({cover.handle(), b->handle(), zone, rt->offset.x});
    }
}

void locked_zone_hint::tapped(int zone) {
    for (std::size_t i = 0; i < covers_.size(); ++i)
        if (covers_[i].zone == zone) shaking_ = int(i);
    shake_from_ = world().tick_count();
    // The line is built on the first tap in a scene and then reused; a later tap swaps its text
    // and starts its 180 ticks afresh.
    engine::GameObject* line = line_.get();
    if (!line) {
        line = &ui_build::node(world(), nullptr, "ux_locked_line", engine::ui::Anchor::Bottom, {0, -124}, {900, 38});
        ui_build::fill(*line, {20, 16, 40, 210}, false);
        ui_build::label(*line, "", 24, engine::ui::Anchor::Center, {255, 240, 200, 255});
        line_ = line->handle();
    }
    line->get<engine::ui::Text>()->set_text(tr("zone.locked" + std::to_string(zone)));
    line->set_active(true);
    line_until_ = world().tick_count() + kLineTicks;
}

// Runs at any time scale: the zone-select screen is a menu.
void locked_zone_hint::on_update() {
    if (pending_) {
        pending_ = false;
        cover_locked_zones();
    }
    if (shaking_ >= 0 && shaking_ < int(covers_.size())) {
        Cover& c = covers_[std::size_t(shaking_)];
        const std::int64_t t = world().tick_count() - shake_from_;
        engine::GameObject* b = c.zone_button.get();
        auto* rt = b ? b->get<engine::ui::RectTransform>() : nullptr;
        if (rt) {
            const float fade = 1.f - float(t) / float(kShakeTicks);
            // A sine of up to 10 pixels that fades linearly: tick 1 gives about 9.6, tick 12 about
            // 1.7, and from tick 24 the offset is home_x exactly.
            rt->offset.x = c.home_x + (t < kShakeTicks ? 10.f * fade * std::sin(float(t) * 1.6f) : 0.f);
        }
        if (t >= kShakeTicks) shaking_ = -1;
    }
    if (engine::GameObject* line = line_.get(); line && world().tick_count() >= line_until_) line->set_active(false);
}

}  // namespace game
