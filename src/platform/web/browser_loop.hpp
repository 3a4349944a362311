#pragma once
// The game inside a web page (Emscripten builds only; nothing here is defined
// on the desktop).
//
// The page reads the saves from IndexedDB before main() runs (pre.js);
// `keep_in_browser` gives the game a store made of them whose every commit goes
// back to IndexedDB, one record per key. `run_in_browser` hands one frame of the
// FrameLoop to the browser's animation-frame callback and returns at once: the
// browser calls the frames from then on, so everything they use must live on
// the heap, never on the caller's stack.
//
// The page talks to the running game through two exported C functions:
//   web_probe(request_json) -> answer_json   (see page_probe.hpp; plus {"op":"stats"})
//   web_page_hidden(hidden)                  (the page's visibilitychange)
//   web_saves_heard(records_json)            (another tab's commit, browser_saves.cpp)
//   web_settings_heard()                     (another tab's settings)
#include <functional>
#include <memory>

#include "platform/store/progress_store.hpp"

namespace engine {
class FrameLoop;
class GameWindow;
class World;
}  // namespace engine

namespace engine::web {

/// @brief The game's store in the browser: the progress read from IndexedDB,
/// every commit written back as records (a group's writes in one transaction)
/// and told to the other tabs. `opened` (the store at $GAME_STORE) is only read
/// when it holds an earlier build's progress, which is carried over once.
std::unique_ptr<ProgressStore> keep_in_browser(std::unique_ptr<ProgressStore> opened);

/// @brief Saves the settings file to IndexedDB if it changed (and tells the other tabs).
void save_settings();

/// @brief Opens the audio device (it starts sounding on the page's first touch)
/// and lets the browser call `loop.frame()` once per animation frame until it
/// returns false. All three must outlive the page. `on_hidden` hears the tab
/// being hidden (true) and shown again (false), once per change, between frames.
void run_in_browser(World& world, FrameLoop& loop, GameWindow& window, std::function<void(bool)> on_hidden);

}  // namespace engine::web
