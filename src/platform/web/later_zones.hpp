#pragma once
// The later zones in a web page (Emscripten builds only).
//
// The first download holds the menus and the first zone; the page loads the
// later zones' scenes and sprites (zones.data) in the background once the game
// runs. `wait_for_later_zones` holds a scene load whose file has not come yet,
// and any scene outside the list (a development scene or a custom level, which
// may use their art), until the page calls web_zones_arrived(): the screen the
// player tapped on stays, under the page's "Loading" cover, and the scene
// starts once the package is there. A file still missing then is reported as
// on the desktop (the game goes back to the main menu).
namespace engine {
class World;
}

namespace engine::web {

/// @brief Installs the wait into `world` (its scene source must be SceneFiles).
void wait_for_later_zones(World& world);

}  // namespace engine::web
