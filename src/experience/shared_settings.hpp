#pragma once
// The settings that mean the same on the desktop and in a web page: the
// volumes, the game speed and the key bindings. Each entry adds its own
// (window, vsync, frame cap, gamepad) around this.
#include <string>

namespace engine {
class FrameLoop;
}

namespace game {

/// @brief The keyboard and pad bindings as one string, to see whether they changed.
std::string binding_signature();

/// @brief Applies the volumes and the game speed; when the bindings differ from
/// `applied_keys`, lets go of every held key (held under the old bindings, it
/// would stay down under the new ones), updates `applied_keys` and returns true.
bool apply_shared_settings(engine::FrameLoop& loop, std::string& applied_keys);

}  // namespace game
