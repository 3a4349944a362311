#pragma once
// Every string the player-experience screens show, in one table per language,
// so a translation is one more column. The language comes from the settings;
// a language or an entry the table lacks falls back to English, and an id the
// table lacks shows as itself (a missing text is visible, never a crash).
//
// Scene labels authored in English (buttons, titles) go through the same table
// when a scene loads: `translate_scene` replaces each one that has an entry.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

/// @brief The text of `id` in the settings' language.
const std::string& tr(std::string_view id);
/// @brief The text of `id` with each "{}" in it filled by the next of `args`.
std::string tr(std::string_view id, std::initializer_list<std::string> args);
/// @brief The text of `id` in a language given by code ("en").
const std::string& tr_in(std::string_view language, std::string_view id);
/// @brief Replaces every authored English label of the loaded scene with its
/// translation; does nothing in English.
void translate_scene(engine::World& world);

}  // namespace game
