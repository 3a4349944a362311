#pragma once
// The game inside a web page (Emscripten builds only; nothing here is defined
// on the desktop).
//
// The page mounts an IndexedDB-backed folder before main() runs (pre.js) and
// points $GAME_STORE into it; `keep_in_browser` makes every store write copy
// that folder back to IndexedDB. `run_in_browser` hands one frame of the
// FrameLoop to the browser's animation-frame callback and returns at once: the
// browser calls the frames from then on, so everything they use must live on
// the heap, never on the caller's stack.
//
// The page talks to the running game through two exported C functions:
//   web_probe(request_json) -> answer_json   (see page_probe.hpp; plus {"op":"stats"})
//   web_page_hidden(hidden)                  (the page's visibilitychange)
#include <functional>
#include <memory>

#include "platform/progress_store.hpp"

namespace engine {
class FrameLoop;
class GameWindow;
class World;
}  // namespace engine

namespace engine::web {

/// @brief The store, copied to IndexedDB after every write.
std::unique_ptr<ProgressStore> keep_in_browser(std::unique_ptr<ProgressStore> store);

/// @brief Starts a copy of the saves folder to IndexedDB (for files written
/// there other than the store's, such as the settings file).
void copy_saves();

/// @brief Opens the audio device (it starts sounding on the page's first touch)
/// and lets the browser call `loop.frame()` once per animation frame until it
/// returns false. All three must outlive the page. `on_hidden` hears the tab
/// being hidden (true) and shown again (false), once per change, between frames.
void run_in_browser(World& world, FrameLoop& loop, GameWindow& window, std::function<void(bool)> on_hidden);

}  // namespace engine::web
