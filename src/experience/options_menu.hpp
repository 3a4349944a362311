#pragma once
// The settings screens of the main menu's options panel ("opt_panel"): its
// SETTINGS button ("opt_settings") opens pages for sound and video, assists,
// keyboard and gamepad bindings and touch, and the touch page opens an editor
// where each on-screen control is moved, sized and faded. Every change goes to
// the settings file at once. Built in code into whichever scene has the panel.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace game {

class options_menu : public engine::Behaviour {
public:
    enum Tab { kVideo, kAssists, kKeys, kPad, kTouch, kTabs };

    void on_create() override;
    void on_update() override;

    void open_settings();
    void close_settings();
    void show_tab(int tab);
    void open_touch_editor();
    void close_touch_editor();
    /// @brief The control the editor works on (index into the touch controls).
    void select_control(int index);
    /// @brief Moves the selected control by (dx, dy) pixels, resizes it by
    /// `size` and fades it by `opacity` percentage points.
    void adjust_control(float dx, float dy, float size, int opacity);

    engine::Obj screen() const { return screen_; }
    engine::Obj editor() const { return editor_; }
    int selected() const { return selected_; }

private:
    struct Row {
        engine::Ref<engine::ui::Text> text;      // a stepper's value
        engine::Ref<engine::ui::Button> button;  // a binding's button
        std::function<std::string()> show;
    };
    void build(engine::GameObject& panel);
    engine::GameObject& build_screen(engine::GameObject& panel);
    void build_video_page();
    void build_assists_page();
    void build_binding_pages();
    void build_touch_page();
    void build_editor(engine::GameObject& panel);
    engine::GameObject& page(int tab);
    void stepper(int tab, int row, const char* label_id, std::function<std::string()> show,
                 std::function<void(int)> step);
    void binding(int tab, int row, engine::settings::Action a, bool pad);
    void action(int tab, int row, const char* label_id, std::function<void()> fn);
    void refresh();
    void mark_selected();
    void warn_overlaps();

    engine::Obj panel_, screen_, editor_, preview_, marker_;
    std::vector<engine::Obj> pages_, tabs_;
    std::vector<Row> rows_;
    engine::Ref<engine::ui::Text> selected_txt_;
    engine::Ref<engine::ui::Text> overlap_txt_;  // empty while no two controls overlap
    int selected_ = 2;
    bool pending_ = true;
    std::uint64_t shown_revision_ = 0;
    bool shown_capture_ = false;
};

}  // namespace game
