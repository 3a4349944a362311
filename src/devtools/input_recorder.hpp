#pragma once
// Records a player's keys, mouse and touches as a scripted input file
// (docs/input-format.md), for `--record FILE`; `--replay FILE` plays it back.
//
// It sees the window's events before the game does and stamps each with the
// tick it is applied before, so a replay of the same scene, seed and store
// plays the same game. The left mouse button is finger 0, as in the game.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

namespace game {

class InputRecorder {
public:
    /// @brief Opens `path` for writing; false (with `error`) if it cannot.
    bool open(const std::string& path, std::string& error);
    /// @brief Writes the event if it is input the game uses; never consumes it.
    void on_event(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer, std::int64_t tick);
    /// @brief Events written so far.
    int count() const { return count_; }
    /// @brief The first write that failed (a full disk), "" while all went in.
    const std::string& error() const { return error_; }
    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

private:
    int finger_slot(SDL_FingerID id, bool claim);
    void write(const std::string& line);
    void write_line(const std::string& line);

    int fd_ = -1;
    std::string path_;
    std::string error_;
    int count_ = 0;
    bool mouse_down_ = false;
    std::array<SDL_FingerID, 10> fingers_{};
    std::array<bool, 10> used_{};
};

}  // namespace game
