#pragma once
// The main menu: play leads to the zone-select screen; the options button
// toggles the options panel (authored visible so it can be found by name).
#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"

namespace game {

class menu_01 : public engine::Behaviour {
public:
    int next_scene = 1;                       // the scene play loads
    engine::Obj opt_panel;                    // "opt_panel"
    engine::Ref<engine::ui::Button> opt_btn;  // "options"
    bool active = false;                      // the options panel is shown

    void on_create() override;
    void play();
    void enable_opt();
};

}  // namespace game
