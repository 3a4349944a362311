/*
 * Translates SDL events into script events and appends each as one text line to an open file.
 * `open` has to succeed first, since without a descriptor `on_event` ignores everything. Each
 * event is filtered, converted to the game's logical coordinates where it has a position, stamped
 * with the caller's tick and written at once. The mouse flag and the finger slots carry state
 * between events, so events must arrive in order, and the first write error is kept and blocks all
 * later writes.
 */
#include "devtools/input_recorder.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/files/bounded_files.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/render/letterbox.hpp"

namespace game {

// A new file renamed to `path` (a link planted there is replaced, not followed); each
// line goes straight to it, so a closed window or a crash keeps what was played.
bool InputRecorder::open(const std::string& path, std::string& error) {
    fd_ = engine::files::create_replacing(path, error);
    if (fd_ < 0) return false;
    path_ = path;
    // The header goes through `write_line`, not `write`, so it does not count as an event, and a
    // disk that is already full shows up here.
    write_line("# Recorded play (docs/input-format.md); replay with --replay FILE.");
    error = error_;
    return error_.empty();
}

InputRecorder::~InputRecorder() {
    if (fd_ >= 0) ::close(fd_);
}

void InputRecorder::write(const std::string& line) {
    write_line(line);
    ++count_;
}

// After a failed write the recording stops: a file with a hole would replay another game.
void InputRecorder::write_line(const std::string& line) {
    if (!error_.empty()) return;
    const std::string text = line + "\n";
    std::string_view rest = text;
    while (!rest.empty()) {
        // The system may take only part of the text, so the loop goes on with the rest; a call
        // interrupted by a signal is simply repeated.
        const ssize_t wrote = ::write(fd_, rest.data(), rest.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of zero bytes sets no errno, so it is reported as a full disk.
            error_ = path_ + ": cannot write: " + std::strerror(wrote < 0 ? errno : ENOSPC);
            std::fprintf(stderr, "game: --record: %s; the recording stops here\n", error_.c_str());
            return;
        }
        rest.remove_prefix(std::size_t(wrote));
    }
}

// The same slots the game gives fingers: the first free one, in order of touch.
int InputRecorder::finger_slot(SDL_FingerID id, bool claim) {
    // A finger already down keeps its slot. Only a touch-down may claim a new one; a move or lift
    // of an unknown finger, or an eleventh finger, gets -1 and is not recorded.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (used_[i] && fingers_[i] == id) return int(i);
    if (!claim) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!used_[i]) {
            used_[i] = true;
            fingers_[i] = id;
            return int(i);
        }
    return -1;
}

void InputRecorder::on_event(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer, std::int64_t tick) {
    if (fd_ < 0) return;
    engine::ScriptEvent ev;
    ev.tick = tick;
    // These sizes stand in when there is no window or renderer. Window and output size are asked
    // for separately because they differ on high-density screens, where mouse positions count in
    // window units.
    int win_w = 1280, win_h = 720, out_w = 1280, out_h = 720;
    if (window) SDL_GetWindowSize(window, &win_w, &win_h);
    if (renderer) SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = engine::input::bound_key(e.key.keysym.sym);
            // Unbound keys are dropped, and so are auto-repeats: a held key is one Down until its
            // Up.
            if (!key || e.key.repeat) return;
            ev.kind = engine::ScriptEvent::Kind::Key;
            ev.key = *key;
            ev.phase = e.type == SDL_KEYDOWN ? engine::ScriptEvent::Phase::Down : engine::ScriptEvent::Phase::Up;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            const bool motion = e.type == SDL_MOUSEMOTION;
            // SDL also reports touches as mouse events; those would record the same touch twice.
            if ((motion ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return;
            if (!motion && e.button.button != SDL_BUTTON_LEFT) return;
            // Movement counts only during a drag, as a touch has no hovering.
            if (motion && !mouse_down_) return;
            const float x = float(motion ? e.motion.x : e.button.x), y = float(motion ? e.motion.y : e.button.y);
            const engine::Vec2 at = engine::window_to_logical({x, y}, win_w, win_h, out_w, out_h);
            ev.kind = engine::ScriptEvent::Kind::Touch;
            ev.finger = 0;
            ev.x = at.x;
            ev.y = at.y;
            // Must be updated before the phase is chosen below, which reads it to tell Down from
            // Up.
            if (!motion) mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
            ev.phase = motion ? engine::ScriptEvent::Phase::Move
                       : mouse_down_ ? engine::ScriptEvent::Phase::Down
                                     : engine::ScriptEvent::Phase::Up;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return;
            const engine::Vec2 at = engine::finger_to_logical({e.tfinger.x, e.tfinger.y}, out_w, out_h);
            ev.kind = engine::ScriptEvent::Kind::Touch;
            ev.finger = slot;
            ev.x = at.x;
            ev.y = at.y;
            ev.phase = e.type == SDL_FINGERDOWN ? engine::ScriptEvent::Phase::Down
                       : e.type == SDL_FINGERUP ? engine::ScriptEvent::Phase::Up
                                                : engine::ScriptEvent::Phase::Move;
            // Freed only after the Up has taken its number. With fingers in slots 0 and 1, lifting
            // the first lets the next touch reuse 0.
            if (e.type == SDL_FINGERUP) used_[std::size_t(slot)] = false;
            break;
        }
        default:
            return;
    }
    write(engine::format_event(ev));
}

}  // namespace game
