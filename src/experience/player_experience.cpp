/*
 * Prepares a run in two steps: one function picks and installs the settings and sets the volumes
 * from them, the other builds the persistent object whose behaviours read input and draw the
 * extras. Scene labels are translated by a callback tied to that object.
 */
#include "experience/player_experience.hpp"

#include <cstdlib>

#include "camera/view_fit.hpp"
#include "experience/auto_fire.hpp"
#include "experience/hud_overlay.hpp"
#include "experience/jump_assist.hpp"
#include "experience/level_timer.hpp"
#include "experience/locked_zone_hint.hpp"
#include "experience/options_menu.hpp"
#include "experience/pause_key.hpp"
#include "experience/screen_layout.hpp"
#include "experience/sword_key.hpp"
#include "experience/texts.hpp"
#include "platform/audio/volume.hpp"
#include "platform/game_object.hpp"
#include "platform/settings/settings.hpp"
#include "platform/world.hpp"

namespace game {

void use_player_settings(bool headless) {
    const char* env = std::getenv("GAME_SETTINGS");
    // A non-empty GAME_SETTINGS wins even in a headless run; set but empty, it counts as unset. An
    // empty path means default settings with no file behind them.
    std::string path = env && *env ? env : headless ? "" : engine::settings::default_path();
    engine::settings::Settings s = path.empty() ? engine::settings::Settings() : engine::settings::load(path);
    engine::settings::use(std::move(s), std::move(path));
    // Stored as percent, played as a fraction: 70 becomes 0.7.
    engine::audio::set_music_volume(float(engine::settings::current().music_volume) / 100.f);
    engine::audio::set_effects_volume(float(engine::settings::current().effects_volume) / 100.f);
}

void install_player_experience(engine::World& world) {
    engine::GameObject& ux = world.create("ux");
    ux.make_persistent();
    // Order matters within a tick: the keys first, the screens before the layout
    // that places them, the overlays last (drawn on top).
    ux.add<pause_key>();
    ux.add<sword_key>();
    ux.add<jump_assist>();
    ux.add<auto_fire>();
    ux.add<level_timer>();
    ux.add<options_menu>();
    ux.add<locked_zone_hint>();
    ux.add<screen_layout>();
    ux.add<view_fit>();
    ux.add<hud_overlay>();
    // The callback keeps a reference to the world and runs again for each scene loaded, since new
    // scenes bring their authored English labels.
    world.on_scene_loaded(ux.handle(), [&world](int) { translate_scene(world); });
}

}  // namespace game
