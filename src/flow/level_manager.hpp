#pragma once
// A level-select screen (scenes "zone01".."zone06"): one button per authored
// level, opened by the authored list or by the level key "<zone>_level<N>".
// The zone comes from the zone-select controller that travelled here with the
// player, read when the screen is built and again when a button is pressed.
#include <vector>

#include "flow/level.hpp"
#include "platform/behaviour.hpp"

namespace game {

class level_manager : public engine::Behaviour {
public:
    engine::Obj music;             // the menu music, found by "music" on start
    engine::TemplateRef btn;       // the level button
    engine::Obj zone_detect;       // the zone-select controller, found by "level_change" on creation
    engine::Obj local_btn;         // container the buttons are placed under
    std::vector<level> level_list;  // the levels of this zone in display order

    void on_create() override;
    void on_start() override;
    /// @brief Builds the level buttons from `level_list` and the level keys.
    void list_add();

    /// @brief Loads the previous scene; from index 1 also removes the menu music.
    void previous_scene();
    void next_scene();
    /// @brief Back to a fresh zone-select screen (the old controller goes).
    void menu_zones();
    void shop();

private:
    std::string picked_zone() const;
    void open_level(std::size_t record) const;
};

}  // namespace game
