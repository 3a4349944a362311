#pragma once
// The "Custom levels" screen (scene "custom_levels", reached from the main menu):
// one button per map in the custom levels folder, each starting that level, and a
// way back. Without maps it tells where to put them. On the web page an IMPORT
// button picks map files into that folder (platform/web/level_import.hpp).
#include "platform/behaviour.hpp"

namespace game {

/// @brief On a main-menu button: opens the custom levels screen.
class custom_levels_entry : public engine::Behaviour {
public:
    void on_create() override;
};

/// @brief Builds the screen's buttons from the folder's maps when the scene loads.
class custom_levels_menu : public engine::Behaviour {
public:
    int per_page = 6;  ///< buttons shown, the first maps by file name

    void on_create() override;
    void on_update() override;

private:
    int imports_seen_ = 0;  // the page's finished imports when the list was made
};

}  // namespace game
