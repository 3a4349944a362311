/*
 * Times a level from scene load to the moment its completion panel appears, and keeps the best
 * time in the progress store. begin() resets the state for each scene, on_update() polls the
 * panel, and finish() runs once to save a record and add the result line to the panel.
 */
#include "experience/level_timer.hpp"

#include <cmath>
#include <cstdio>

#include "experience/texts.hpp"
#include "experience/ui_build.hpp"
#include "flow/custom_levels.hpp"
#include "flow/ui_management.hpp"

namespace game {

namespace {
// The two characters after "zone" are not checked, and the last must be 1 to 9, so "zone01_level0"
// is refused.
bool is_level_name(const std::string& n) {
    // "zone01_level1": the names of the level scenes (and of their copies in tests).
    return n.size() == 13 && n.rfind("zone", 0) == 0 && n.compare(6, 6, "_level") == 0 && n[12] >= '1' &&
           n[12] <= '9';
}
}  // namespace

std::string level_timer::format(double seconds) {
    if (seconds < 0) seconds = 0;
    // Rounding to hundredths before splitting lets the carry reach the minutes: 59.996 s becomes
    // 6000 and prints as "1:00.00", not as 60 seconds.
    const long hundredths = std::lround(seconds * 100);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return buf;
}

void level_timer::on_create() {
    world().on_scene_loaded(self_handle(), [this](int scene) { begin(scene); });
    // Covers a timer created when a scene is already active.
    if (world().active_scene() >= 0) begin(world().active_scene());
}

void level_timer::begin(int scene) {
    const std::string& name = world().active_scene_name();
    const std::string custom = custom_levels::name_of(world(), scene);
    // A custom map called "cave" becomes "custom.cave"; any other scene gives an empty name, which
    // switches the timer off.
    level = is_level_name(name) ? name : custom.empty() ? "" : "custom." + custom;
    started_ = world().time();
    seen_hidden_ = done_ = record = false;
    last_time = -1;
}

double level_timer::elapsed() const { return world().time() - started_; }

void level_timer::on_update() { finish_if_complete(); }

void level_timer::finish_if_complete() {
    if (level.empty() || done_) return;
    ui_management* ui = ui_management::inst.get();
    engine::GameObject* panel = ui ? ui->complete.get() : nullptr;
    if (!panel) return;
    if (!panel->active()) {
        // The panel must be seen hidden first, so one that is still active as the scene starts
        // does not count as a finish.
        seen_hidden_ = true;
        return;
    }
    if (seen_hidden_) finish();
}

void level_timer::finish() {
    // Set first, so later frames cannot finish the level again.
    done_ = true;
    last_time = elapsed();
    const std::string key = best_key(level);
    const bool had = store().has_key(key);
    const double best = had ? store().get_float(key) : 0;
    // A first completion has no stored time to beat and counts as a record.
    record = !had || last_time < best;
    if (record) store().set_float(key, float(last_time));

    ui_management* ui = ui_management::inst.get();
    engine::GameObject* panel = ui ? ui->complete.get() : nullptr;
    if (!panel) return;
    engine::GameObject* box = panel->find_child("panel_complete_box");
    engine::GameObject& line = ui_build::node(world(), box ? box : panel, "level_time_txt", engine::ui::Anchor::Top,
                                              {0, box ? 486.f : 120.f}, {560, 40});
    const std::string text = record ? tr("timer.record", {format(last_time)})
                                    : tr("timer.line", {format(last_time), format(best)});
    ui_build::label(line, text, 26, engine::ui::Anchor::Center, {255, 232, 140, 255});
}

}  // namespace game
