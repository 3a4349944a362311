/*
 * Builds the settings screens and the touch-control editor into the options panel and keeps their
 * texts in step with the current settings. A scene load only drops the old handles; the next
 * on_update looks for the panel and has build create the screens on it. A click on a setting
 * changes the settings object directly and then calls changed(). The shown values come from the
 * show functions in rows_, which refresh runs again, either straight from the click or from
 * on_update once the settings revision or the key capture differs from what was last shown.
 */
#include "experience/options_menu.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "experience/texts.hpp"
#include "experience/ui_build.hpp"
#include "experience/ux_shared.hpp"
#include "platform/game_object.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/world.hpp"

namespace game {

namespace {
using engine::settings::Action;
using engine::settings::Settings;
using A = engine::ui::Anchor;

// Row n of a page starts at y = 176 + 58 n, so row 6, the last on the touch page, is at 524; a
// height of 50 leaves 8 pixels between rows.
constexpr float kRowTop = 176, kRowStep = 58, kRowH = 50;
// Kept in ascending order, since the window scale's arrows walk it by index; the 5 and the 4 in
// that stepper's code must follow its length.
constexpr float kWindowScales[] = {0.5f, 0.75f, 1.f, 1.5f, 2.f};
// Indexed by the Tab enum, so the order here must match it.
constexpr const char* kTabLabels[] = {"tab.video", "tab.assists", "tab.keys", "tab.pad", "tab.touch"};
const engine::ui::Color kTabOn{255, 236, 140, 255}, kTabOff{255, 255, 255, 255};

// Fetched anew on each call, so the stored show and step functions work on the settings as they
// are when they run.
Settings& cur() { return engine::settings::current(); }

std::string on_off(bool b) { return tr(b ? "value.on" : "value.off"); }
std::string percent(int v) { return tr("value.percent", {std::to_string(v)}); }
std::string pixels(int v) { return tr("value.pixels", {std::to_string(v)}); }

// Steps `v` by `dir` x `step` inside lo..hi.
void nudge(int& v, int dir, int step, int lo, int hi) { v = std::clamp(v + dir * step, lo, hi); }
// Takes a direction it ignores: on a switch both arrows do the same thing, toggle it.
void flip(bool& b, int) { b = !b; }

// %g drops trailing zeros, so 1.0 shows as "1" and 0.75 as "0.75".
std::string scale_text(float s) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", double(s));
    return tr("value.scale", {buf});
}
}  // namespace

void options_menu::on_create() {
    // The widgets belong to the scene that is going, so their handles are dropped here and
    // building waits for the next on_update. selected_ is left alone, so the picked control
    // carries over to the next scene.
    world().on_scene_loaded(self_handle(), [this](int) {
        pending_ = true;
        rows_.clear();
        pages_.clear();
        tabs_.clear();
        panel_ = screen_ = editor_ = preview_ = {};
    });
}

void options_menu::on_update() {
    if (pending_) {
        pending_ = false;
        if (engine::GameObject* p = world().find_any("opt_panel").get()) build(*p);
    }
    // Stays empty in a scene without an options panel, which makes the rest of the update a no-op
    // there.
    engine::GameObject* panel = panel_.get();
    if (!panel) return;
    // Closing the options panel closes the screens on it: it opens on its card again.
    if (!panel->active_self()) {
        if (engine::GameObject* s = screen_.get(); s && s->active_self()) s->set_active(false);
        if (engine::GameObject* e = editor_.get(); e && e->active_self()) e->set_active(false);
        // A binding button still waiting for its key is called off too; close_settings and
        // show_tab do the same, so that no capture outlives the page it was started from.
        ux_shared().capture.active = false;
    }
    // Catches changes made without a direct refresh: the reset buttons and adjust_control only
    // call changed(). refresh stores both values at its end, so an unchanged state costs two
    // comparisons a frame.
    if (shown_revision_ != engine::settings::revision() || shown_capture_ != ux_shared().capture.active) refresh();
    mark_selected();
    warn_overlaps();
}

// Two controls over each other take each other's touches: the editor says so
// while it lasts (the layout is the player's to fix; nothing is moved for him).
void options_menu::warn_overlaps() {
    engine::GameObject* preview = preview_.get();
    engine::ui::Text* warning = overlap_txt_.get();
    // The text's active() is false while the editor is closed, so the pairs are only compared when
    // the warning can be seen.
    if (!preview || !warning || !warning->object().active()) return;
    std::string pair;
    // Each pair is tested once, as j starts after i, and both loops stop at the first overlap: the
    // warning names one pair at a time.
    for (std::size_t i = 0; i < engine::settings::kTouchCount && pair.empty(); ++i)
        for (std::size_t j = i + 1; j < engine::settings::kTouchCount && pair.empty(); ++j) {
            engine::GameObject* a = preview->find_child(engine::settings::kTouchControls[i]);
            engine::GameObject* b = preview->find_child(engine::settings::kTouchControls[j]);
            if (!a || !b || !a->active() || !b->active()) continue;
            const engine::ui::Rect ra = engine::ui::rect_of(*a), rb = engine::ui::rect_of(*b);
            // Strict comparisons, so controls that merely touch do not count: with one spanning x
            // 0 to 100 and the other starting at 100, 100 < 100 fails.
            if (ra.x < rb.x + rb.w && rb.x < ra.x + ra.w && ra.y < rb.y + rb.h && rb.y < ra.y + ra.h)
                pair = tr("touch.overlap", {tr(std::string("control.") + engine::settings::kTouchControls[i]),
                                            tr(std::string("control.") + engine::settings::kTouchControls[j])});
        }
    // Runs each frame, so the text is set only when it differs; an empty pair clears the warning
    // once the overlap is gone.
    if (warning->text != pair) warning->set_text(pair);
}

// The ring follows the picked control (the layout may just have moved it).
void options_menu::mark_selected() {
    engine::GameObject* marker = marker_.get();
    engine::GameObject* preview = preview_.get();
    engine::GameObject* control =
        preview ? preview->find_child(engine::settings::kTouchControls[std::size_t(selected_)]) : nullptr;
    if (!marker || !marker->active()) return;
    // The preview may be absent or lack this control; the ring is then hidden instead of being
    // left around nothing.
    if (!control) {
        marker->set_active(false);
        return;
    }
    const engine::ui::Rect r = engine::ui::rect_of(*control);
    // A margin of 6 pixels on each side: a control at (100, 200) sized 80 x 80 gets a ring at (94,
    // 194) sized 92 x 92.
    ui_build::place(*marker, r.x - 6, r.y - 6, r.w + 12, r.h + 12);
}

// Valid only once build_screen has filled pages_ and while those pages live: neither the index nor
// the handle is checked.
engine::GameObject& options_menu::page(int tab) { return *pages_[std::size_t(tab)].get(); }

void options_menu::build(engine::GameObject& panel) {
    panel_ = panel.handle();
    // Must come before the page builders, which place their rows through page() and so need pages_
    // filled.
    engine::GameObject& screen = build_screen(panel);
    build_video_page();
    build_assists_page();
    build_binding_pages();
    build_touch_page();
    build_editor(panel);
    screen.set_active(false);
    // Pages are made without setting which one is active; this leaves only the video page on and
    // colours the tabs to match.
    show_tab(kVideo);
    if (engine::GameObject* open = panel.find_child("opt_settings"))
        if (auto* b = open->get<engine::ui::Button>()) b->on_click(self_handle(), [this] { open_settings(); });
    refresh();
}

// The settings screen on the panel: its title, one tab and one page per tab, and the way back.
engine::GameObject& options_menu::build_screen(engine::GameObject& panel) {
    engine::World& w = world();
    engine::GameObject& screen = ui_build::node(w, &panel, "ux_settings", A::Center, {}, {});
    ui_build::fill(screen, {18, 22, 44, 255}, true);
    screen_ = screen.handle();
    ui_build::label(ui_build::node(w, &screen, "ux_settings_title", A::Top, {0, 18}, {800, 56}), tr("settings.title"),
                    40, A::Center, {255, 216, 74, 255})
        .bold = true;

    // tabs_ and pages_ are filled in the same pass, which show_tab relies on when it uses one
    // index for both. Tabs are 196 wide at steps of 204, so the fifth runs from x 856 to 1052.
    for (int t = 0; t < kTabs; ++t) {
        engine::GameObject& tab = ui_build::node(w, &screen, std::string("ux_tab_") + std::to_string(t), A::TopLeft,
                                                 {40.f + float(t) * 204.f, 88}, {196, 60});
        ui_build::button(tab, tr(kTabLabels[t]), 22).on_click(self_handle(), [this, t] { show_tab(t); });
        tabs_.push_back(tab.handle());
        engine::GameObject& pg = ui_build::node(w, &screen, std::string("ux_page_") + std::to_string(t), A::Center, {}, {});
        pages_.push_back(pg.handle());
    }
    engine::GameObject& back = ui_build::node(w, &screen, "ux_settings_back", A::TopRight, {-40, 88}, {170, 60});
    ui_build::button(back, tr("settings.back"), 24).on_click(self_handle(), [this] { close_settings(); });
    return screen;
}

// Sound and video
void options_menu::build_video_page() {
    stepper(kVideo, 0, "opt.music_volume", [] { return percent(cur().music_volume); },
            [](int d) { nudge(cur().music_volume, d, 10, 0, 100); });
    stepper(kVideo, 1, "opt.effects_volume", [] { return percent(cur().effects_volume); },
            [](int d) { nudge(cur().effects_volume, d, 10, 0, 100); });
    stepper(kVideo, 2, "opt.fullscreen", [] { return on_off(cur().fullscreen); },
            [](int d) { flip(cur().fullscreen, d); });
    stepper(kVideo, 3, "opt.window_scale", [] { return scale_text(cur().window_scale); },
            [](int d) {
                // A scale that is not in the table, say 1.2, counts as index 0: "<" then gives 0.5
                // and ">" gives 0.75. From 1.0, index 2, ">" gives 1.5, and the clamp makes the
                // arrows stop at either end instead of wrapping.
                int i = 0;
                for (int k = 0; k < 5; ++k)
                    if (std::abs(kWindowScales[k] - cur().window_scale) < 1e-4f) i = k;
                cur().window_scale = kWindowScales[std::clamp(i + d, 0, 4)];
            });
    stepper(kVideo, 4, "opt.integer_scaling", [] { return on_off(cur().integer_scaling); },
            [](int d) { flip(cur().integer_scaling, d); });
    stepper(kVideo, 5, "opt.vsync", [] { return on_off(cur().vsync); }, [](int d) { flip(cur().vsync, d); });
    // Either arrow swaps 60 and 30; a cap of any other value becomes 60 first.
    stepper(kVideo, 6, "opt.frame_cap", [] { return tr("value.fps", {std::to_string(cur().frame_cap)}); },
            [](int) { cur().frame_cap = cur().frame_cap == 60 ? 30 : 60; });
    stepper(kVideo, 7, "opt.show_fps", [] { return on_off(cur().show_fps); }, [](int d) { flip(cur().show_fps, d); });
    stepper(kVideo, 8, "opt.language", [] { return tr("lang." + cur().language); },
            [](int) { cur().language = "en"; });  // one language so far: the table is ready for more
}

void options_menu::build_assists_page() {
    stepper(kAssists, 0, "opt.coyote_time", [] { return on_off(cur().coyote_time); },
            [](int d) { flip(cur().coyote_time, d); });
    stepper(kAssists, 1, "opt.jump_buffer", [] { return on_off(cur().jump_buffer); },
            [](int d) { flip(cur().jump_buffer, d); });
    stepper(kAssists, 2, "opt.auto_fire", [] { return on_off(cur().auto_fire); },
            [](int d) { flip(cur().auto_fire, d); });
    // The lower bounds, 50 here and 25 for the damage, keep both scales away from zero; the upper
    // bound of 100 means these two can only ease the game from its normal setting.
    stepper(kAssists, 3, "opt.game_speed", [] { return percent(cur().game_speed); },
            [](int d) { nudge(cur().game_speed, d, 10, 50, 100); });
    stepper(kAssists, 4, "opt.damage_scale", [] { return percent(cur().damage_scale); },
            [](int d) { nudge(cur().damage_scale, d, 25, 25, 100); });
    ui_build::label(ui_build::node(world(), &page(kAssists), "ux_assists_note", A::TopLeft, {140, kRowTop + 5 * kRowStep + 20},
                                   {1000, kRowH}),
                    tr("opt.assists_note"), 24, A::Left, {200, 210, 255, 255});
}

// A key and a pad button for each action, and a way back to the defaults.
void options_menu::build_binding_pages() {
    // The action's number is also its row and its index in the keys and pad arrays, so both pages
    // list the actions in the same order and the reset button lands on the row after the last one.
    for (std::size_t a = 0; a < engine::settings::kActions; ++a) {
        binding(kKeys, int(a), Action(a), false);
        binding(kPad, int(a), Action(a), true);
    }
    action(kKeys, int(engine::settings::kActions), "opt.reset_keys", [] {
        for (std::size_t a = 0; a < engine::settings::kActions; ++a) cur().keys[a] = engine::settings::default_key(Action(a));
        engine::settings::changed();
    });
    action(kPad, int(engine::settings::kActions), "opt.reset_pad", [] {
        for (std::size_t a = 0; a < engine::settings::kActions; ++a) cur().pad[a] = engine::settings::default_pad(Action(a));
        engine::settings::changed();
    });
}

// The touch controls' editor, the margin around them and the screen's safe area.
void options_menu::build_touch_page() {
    action(kTouch, 0, "opt.edit_touch", [this] { open_touch_editor(); });
    stepper(kTouch, 1, "opt.hit_margin", [] { return pixels(cur().hit_margin); },
            [](int d) { nudge(cur().hit_margin, d, 8, 0, 80); });
    stepper(kTouch, 2, "opt.safe_left", [] { return pixels(cur().safe_area.left); },
            [](int d) { nudge(cur().safe_area.left, d, 8, 0, 120); });
    stepper(kTouch, 3, "opt.safe_top", [] { return pixels(cur().safe_area.top); },
            [](int d) { nudge(cur().safe_area.top, d, 8, 0, 120); });
    stepper(kTouch, 4, "opt.safe_right", [] { return pixels(cur().safe_area.right); },
            [](int d) { nudge(cur().safe_area.right, d, 8, 0, 120); });
    stepper(kTouch, 5, "opt.safe_bottom", [] { return pixels(cur().safe_area.bottom); },
            [](int d) { nudge(cur().safe_area.bottom, d, 8, 0, 120); });
    action(kTouch, 6, "opt.reset_touch", [] {
        cur().touch = {};
        cur().safe_area = {};
        // A bare int would become 0 from empty braces, so its default is taken from a freshly made
        // Settings.
        cur().hit_margin = Settings().hit_margin;
        engine::settings::changed();
    });
}

// Lays out one row as label, "<", value and ">". `step` gets -1 or 1 and changes the setting;
// `show` is kept in rows_ and supplies the value's text, which stays empty until the next refresh.
void options_menu::stepper(int tab, int row, const char* label_id, std::function<std::string()> show,
                           std::function<void(int)> step) {
    engine::World& w = world();
    engine::GameObject& pg = page(tab);
    const float y = kRowTop + float(row) * kRowStep;
    const std::string base = std::string("ux_") + label_id;
    ui_build::label(ui_build::node(w, &pg, base + "_label", A::TopLeft, {140, y}, {500, kRowH}), tr(label_id), 30, A::Left);
    // Makes one click handler per arrow, each with its own copy of `step`, since the parameter is
    // gone when a click comes. The setting is changed first, then announced, then shown, so the
    // text is never a step behind.
    auto bind = [this, step](int dir) {
        return [this, step, dir] {
            step(dir);
            engine::settings::changed();
            refresh();
        };
    };
    ui_build::button(ui_build::node(w, &pg, base + "_less", A::TopLeft, {660, y}, {70, kRowH}), "<", 30)
        .on_click(self_handle(), bind(-1));
    engine::GameObject& value = ui_build::node(w, &pg, base + "_value", A::TopLeft, {740, y}, {320, kRowH});
    ui_build::label(value, "", 30);
    ui_build::button(ui_build::node(w, &pg, base + "_more", A::TopLeft, {1070, y}, {70, kRowH}), ">", 30)
        .on_click(self_handle(), bind(1));
    rows_.push_back({engine::Ref<engine::ui::Text>(value.handle()), {}, std::move(show)});
}

// The button only arms the shared capture with this action and device; nothing here assigns the
// new key. As there is a single capture, clicking a second binding moves the wait to it, and the
// refresh puts the first button's old label back.
void options_menu::binding(int tab, int row, Action a, bool pad) {
    engine::World& w = world();
    engine::GameObject& pg = page(tab);
    const float y = kRowTop + float(row) * kRowStep;
    const std::string name = std::string("ux_") + (pad ? "pad_" : "key_") + engine::settings::action_name(a);
    ui_build::label(ui_build::node(w, &pg, name + "_label", A::TopLeft, {140, y}, {500, kRowH}),
                    tr(std::string("action.") + engine::settings::action_name(a)), 30, A::Left);
    engine::GameObject& btn = ui_build::node(w, &pg, name, A::TopLeft, {660, y}, {480, kRowH});
    ui_build::button(btn, "", 28).on_click(self_handle(), [this, a, pad] {
        UxShared::Capture& c = ux_shared().capture;
        c.active = true;
        c.pad = pad;
        c.action = a;
        refresh();
    });
    const std::size_t i = std::size_t(a);
    // Fills the button half of a Row and leaves the text empty; refresh writes to whichever of the
    // two is set. The label is the prompt while the capture is for exactly this action and device,
    // otherwise the current binding.
    rows_.push_back({{}, engine::Ref<engine::ui::Button>(btn.handle()), [i, pad, a] {
                         const UxShared::Capture& c = ux_shared().capture;
                         if (c.active && c.pad == pad && c.action == a)
                             return tr(pad ? "bind.press_button" : "bind.press_key");
                         return pad ? engine::input::pad_button_label(cur().pad[i]) : cur().keys[i];
                     }});
}

// A plain button whose label never depends on a setting, so it adds no Row; `fn` has to call
// changed() itself when it alters one.
void options_menu::action(int tab, int row, const char* label_id, std::function<void()> fn) {
    const float y = kRowTop + float(row) * kRowStep;
    engine::GameObject& btn =
        ui_build::node(world(), &page(tab), std::string("ux_") + label_id, A::Top, {0, y}, {560, kRowH});
    ui_build::button(btn, tr(label_id), 28).on_click(self_handle(), std::move(fn));
}

void options_menu::build_editor(engine::GameObject& panel) {
    engine::World& w = world();
    engine::GameObject& ed = ui_build::node(w, &panel, "ux_touch_editor", A::Center, {}, {});
    ui_build::fill(ed, {10, 14, 30, 235}, true);
    editor_ = ed.handle();
    // The controls as the levels have them, to be tapped and changed.
    if (const engine::Template* t = w.find_template("touch_controls")) {
        engine::GameObject& preview = w.instantiate(t->root, &ed);
        preview.name = "touch_preview";
        preview_ = preview.handle();
        // The index i is the one used for cur().touch and selected_ as well, so a tapped control
        // and its layout entry belong together. Controls the template lacks are passed over.
        for (std::size_t i = 0; i < engine::settings::kTouchCount; ++i)
            if (engine::GameObject* c = preview.find_child(engine::settings::kTouchControls[i]))
                if (auto* b = c->get<engine::ui::Button>())
                    b->on_press(self_handle(), [this, i] { select_control(int(i)); });
    }
    struct Tool {
        const char* label;
        float dx, dy, size;
        int opacity;
    };
    // Each tool changes a single value per click: 10 pixels of position, a tenth of the size or 10
    // points of opacity.
    const Tool tools[] = {{"◀", -10, 0, 0, 0},           {"▶", 10, 0, 0, 0},
                          {"▲", 0, -10, 0, 0},           {"▼", 0, 10, 0, 0},
                          {"touch.smaller", 0, 0, -0.1f, 0}, {"touch.bigger", 0, 0, 0.1f, 0},
                          {"touch.less_opaque", 0, 0, 0, -10}, {"touch.more_opaque", 0, 0, 0, 10}};
    float x = 40;
    for (const Tool& t : tools) {
        // Labels that start with "touch." are text ids to be translated and get a wider button;
        // the arrows are drawn as they are.
        const bool glyph = std::string(t.label).rfind("touch.", 0) != 0;
        // The name is built from x, so the tools are ux_tool_40, 128, 216, 304, 392, 530, 668 and
        // 806; changing a width or the order renames them.
        engine::GameObject& b = ui_build::node(w, &ed, std::string("ux_tool_") + std::to_string(int(x)), A::TopLeft,
                                               {x, 20}, {glyph ? 80.f : 130.f, 56});
        ui_build::button(b, glyph ? t.label : tr(t.label), glyph ? 30 : 22)
            .on_click(self_handle(), [this, t] { adjust_control(t.dx, t.dy, t.size, t.opacity); });
        x += glyph ? 88 : 138;
    }
    ui_build::button(ui_build::node(w, &ed, "ux_touch_reset", A::TopLeft, {x, 20}, {120, 56}), tr("touch.reset"), 22)
        .on_click(self_handle(), [this] {
            // selected_ is read at the click, so this resets the control picked then, not the one
            // picked when the editor was built.
            cur().touch[std::size_t(selected_)] = {};
            engine::settings::changed();
        });
    ui_build::button(ui_build::node(w, &ed, "ux_touch_reset_all", A::TopLeft, {x, 84}, {150, 48}), tr("touch.reset_all"), 20)
        .on_click(self_handle(), [] {
            cur().touch = {};
            engine::settings::changed();
        });
    ui_build::button(ui_build::node(w, &ed, "ux_touch_done", A::TopRight, {-40, 20}, {140, 56}), tr("touch.done"), 24)
        .on_click(self_handle(), [this] { close_touch_editor(); });
    ui_build::label(ui_build::node(w, &ed, "ux_touch_title", A::Top, {0, 96}, {1100, 40}), tr("touch.title"), 28);
    engine::GameObject& sel = ui_build::node(w, &ed, "ux_touch_selected", A::Top, {0, 140}, {1100, 40});
    ui_build::label(sel, "", 28, A::Center, {255, 216, 74, 255});
    selected_txt_ = engine::Ref<engine::ui::Text>(sel.handle());
    engine::GameObject& overlap = ui_build::node(w, &ed, "ux_touch_overlap", A::Top, {0, 184}, {1100, 40});
    ui_build::label(overlap, "", 26, A::Center, {255, 120, 100, 255});
    overlap_txt_ = engine::Ref<engine::ui::Text>(overlap.handle());
    marker_ = ui_build::ring(w, &ed, "ux_touch_marker", {255, 216, 74, 255}, 4).handle();
    ed.set_active(false);
}

// Rewrites each row from its show function, then the editor's line on the selected control.
// References that are empty or whose object is gone are skipped, so it can run before the editor
// exists.
void options_menu::refresh() {
    for (Row& r : rows_) {
        if (engine::ui::Text* t = r.text.get()) t->set_text(r.show());
        if (engine::ui::Button* b = r.button.get()) b->label = r.show();
    }
    if (engine::ui::Text* t = selected_txt_.get()) {
        const std::string control = std::string("control.") + engine::settings::kTouchControls[std::size_t(selected_)];
        const engine::settings::ControlLayout& l = cur().touch[std::size_t(selected_)];
        char extra[64];
        // With dx 10, dy -20, scale 1.2 and opacity 80 this reads "(+10, -20)  x1.2  80 %"; the
        // sign is shown for positive offsets too.
        std::snprintf(extra, sizeof extra, "  (%+.0f, %+.0f)  x%.1f  %d %%", double(l.dx), double(l.dy),
                      double(l.scale), l.opacity);
        t->set_text(tr("touch.selected", {tr(control)}) + extra);
    }
    shown_revision_ = engine::settings::revision();
    shown_capture_ = ux_shared().capture.active;
}

void options_menu::open_settings() {
    if (engine::GameObject* s = screen_.get()) s->set_active(true);
    // The screen opens on the video page whatever tab was left last; show_tab also refreshes the
    // rows.
    show_tab(kVideo);
}

void options_menu::close_settings() {
    ux_shared().capture.active = false;
    if (engine::GameObject* s = screen_.get()) s->set_active(false);
}

void options_menu::show_tab(int tab) {
    for (std::size_t t = 0; t < pages_.size(); ++t) {
        if (engine::GameObject* p = pages_[t].get()) p->set_active(int(t) == tab);
        if (auto* b = engine::Ref<engine::ui::Button>(tabs_[t]).get()) b->color = int(t) == tab ? kTabOn : kTabOff;
    }
    ux_shared().capture.active = false;
    refresh();
}

void options_menu::open_touch_editor() {
    // Both screens sit on the same panel, so one is hidden before the other is shown. The page
    // flags are not touched, which is why closing the editor returns to the touch page.
    if (engine::GameObject* s = screen_.get()) s->set_active(false);
    if (engine::GameObject* e = editor_.get()) e->set_active(true);
    refresh();
}

void options_menu::close_touch_editor() {
    if (engine::GameObject* e = editor_.get()) e->set_active(false);
    if (engine::GameObject* s = screen_.get()) s->set_active(true);
}

void options_menu::select_control(int index) {
    // Guards the unchecked uses of selected_ as an index in refresh, mark_selected and
    // adjust_control; an index out of range leaves the selection as it was.
    if (index < 0 || index >= int(engine::settings::kTouchCount)) return;
    selected_ = index;
    refresh();
}

void options_menu::adjust_control(float dx, float dy, float size, int opacity) {
    engine::settings::ControlLayout& l = cur().touch[std::size_t(selected_)];
    // The offsets add up over clicks and stop at 1280 pixels sideways and 720 up or down.
    l.dx = std::clamp(l.dx + dx, -1280.f, 1280.f);
    l.dy = std::clamp(l.dy + dy, -720.f, 720.f);
    // Rounded to a tenth before clamping, so repeated steps of 0.1 do not pile up float error:
    // 1.04 plus 0.1 becomes 1.1, not 1.14. The result stays within 0.5 to 2.
    l.scale = std::clamp(std::round((l.scale + size) * 10.f) / 10.f, 0.5f, 2.f);
    // The floor of 20 keeps a control from fading out completely, which would leave nothing to see
    // or pick in the editor.
    l.opacity = std::clamp(l.opacity + opacity, 20, 200);
    engine::settings::changed();
}

}  // namespace game
