#pragma once
// When the game may pause a level on the player's behalf (the window lost its
// focus, the pad went away, the pause key) — always through the level
// interface's own pause, `ui_management::uipause()`, so its panel, music and
// banner rules apply.
namespace engine {
class World;
}

namespace game {

/// @brief A level is being played: its interface has its pause panel and pause
/// button, the game is neither over nor complete, and no panel (a message, the
/// pause itself) has frozen it.
bool level_running(engine::World& world);
/// @brief Pauses the running level; false (nothing done) if none is running.
bool pause_level(engine::World& world);
/// @brief The pause key: pauses a running level, or ends the interface's own
/// pause; false if it did neither.
bool toggle_level_pause(engine::World& world);

}  // namespace game
