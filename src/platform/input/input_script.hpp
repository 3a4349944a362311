#pragma once
// Scripted input: the text format of --input, --record and --replay.
//
// One event per line, `#` starts a comment, blank lines are skipped:
//   <tick> <Key> down|up              e.g.  30 Right down
//   <tick> button <object-name> down|up
//   <tick> touch <finger> <x> <y> down|move|up   (logical screen pixels: 720 tall, 1280 wide at 16:9)
// Ticks count from 0 (the first tick of the run) and never go backwards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.hpp"

namespace engine {

struct ScriptEvent {
    enum class Kind { Key, Button, Touch };
    enum class Phase { Down, Move, Up };
    std::int64_t tick = 0;
    Kind kind = Kind::Key;
    Phase phase = Phase::Down;
    Key key = Key::Up;
    std::string name;  // button object name
    int finger = 0;
    float x = 0, y = 0;
};

struct InputScript {
    std::vector<ScriptEvent> events;
};

/// @brief Parses a script; on a problem returns nullopt and sets `error` to
/// "<file>:<line>: <what is wrong>".
std::optional<InputScript> parse_input_script(const std::string& text, const std::string& file_name,
                                              std::string& error);
/// @brief Longest script read: an hour of recorded play is about a megabyte.
constexpr std::size_t kMaxInputScriptBytes = 32 * 1024 * 1024;
/// @brief Reads and parses `path`; a folder, a missing file or one over the cap is refused.
std::optional<InputScript> load_input_script(const std::string& path, std::string& error);
std::string format_event(const ScriptEvent& e);

/// @brief Feeds a script's events to the world tick by tick.
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
    /// @brief Hands the events of `tick` to `sink` (keys go to the keyboard).
    template <class Sink>
    void feed(std::int64_t tick, Sink&& sink) {
        while (next_ < script_.events.size() && script_.events[next_].tick <= tick) sink(script_.events[next_++]);
    }
    bool done() const { return next_ >= script_.events.size(); }

private:
    InputScript script_;
    std::size_t next_ = 0;
};

}  // namespace engine
