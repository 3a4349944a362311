/*
 * Turns script text into a list of tick-stamped events, and a single event back into a script
 * line. Loading reads the file under a size cap and hands its text to the parser, which cuts
 * comments, splits each line into words and has a helper fill one event or say what is wrong. The
 * first bad line ends the parse, so a caller gets the whole script or nothing, with the reason in
 * `error`.
 */
#include "platform/input/input_script.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/files/bounded_files.hpp"

namespace engine {

namespace {
// Succeeds only if the whole word is a number: "12x" stops early and fails the pointer test, and a
// value too big for 64 bits sets `ec`. A minus sign is accepted, so callers check the range
// themselves.
bool parse_number(const std::string& s, std::int64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Touches land on the 1280x720 screen; a pointer dragged outside the window may be off
// it by a screen or so, never by more.
constexpr float kMostTouchOffScreen = 10000;

// std::stof throws on a word that is no number or is out of range, hence the catch. It also
// accepts "3px", "nan" and "inf"; the `used` count refuses the first and isfinite the other two.
bool parse_float(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out) && std::fabs(out) <= kMostTouchOffScreen;
    } catch (...) {
        return false;
    }
}

// A word of a bad line as a message quotes it: a line may be any length.
std::string quote(const std::string& word) {
    constexpr std::size_t kMostShown = 40;
    if (word.size() <= kMostShown) return "'" + word + "'";
    return "'" + word.substr(0, kMostShown) + "...' (" + std::to_string(word.size()) + " characters)";
}

std::optional<ScriptEvent::Phase> parse_phase(const std::string& s, bool allow_move) {
    if (s == "down") return ScriptEvent::Phase::Down;
    if (s == "up") return ScriptEvent::Phase::Up;
    if (allow_move && s == "move") return ScriptEvent::Phase::Move;
    return std::nullopt;
}

const char* phase_name(ScriptEvent::Phase p) {
    switch (p) {
        case ScriptEvent::Phase::Down: return "down";
        case ScriptEvent::Phase::Move: return "move";
        case ScriptEvent::Phase::Up: return "up";
    }
    return "?";
}

// Parses one non-empty line into `e`; returns "" or what is wrong.
std::string parse_line(const std::vector<std::string>& w, ScriptEvent& e) {
    // `w` must hold at least one word; the caller skips empty lines before coming here. On failure
    // `e` may be partly filled, and the caller drops it.
    if (!parse_number(w[0], e.tick) || e.tick < 0) return quote(w[0]) + " is not a tick number";
    if (w.size() < 3) return "expected '<tick> <key> down|up'";
    if (w[1] == "button") {
        if (w.size() != 4) return "expected '<tick> button <name> down|up'";
        auto ph = parse_phase(w[3], false);
        if (!ph) return "expected down or up, got " + quote(w[3]);
        e.kind = ScriptEvent::Kind::Button;
        e.name = w[2];
        e.phase = *ph;
        return "";
    }
    if (w[1] == "touch") {
        if (w.size() != 6) return "expected '<tick> touch <finger> <x> <y> down|move|up'";
        std::int64_t finger = 0;
        // The range is checked on the 64-bit value, so the later cast to int cannot cut a huge
        // number down to a valid finger.
        if (!parse_number(w[2], finger) || finger < 0 || finger > 9) return "finger must be 0-9";
        if (!parse_float(w[3], e.x) || !parse_float(w[4], e.y)) return "touch position must be two finite numbers from -10000 to 10000";
        auto ph = parse_phase(w[5], true);
        if (!ph) return "expected down, move or up, got " + quote(w[5]);
        e.kind = ScriptEvent::Kind::Touch;
        e.finger = int(finger);
        e.phase = *ph;
        return "";
    }
    if (w.size() != 3) return "expected '<tick> <key> down|up'";
    auto key = key_from_name(w[1]);
    if (!key) return "unknown key " + quote(w[1]);
    auto ph = parse_phase(w[2], false);
    if (!ph) return "expected down or up, got " + quote(w[2]);
    e.kind = ScriptEvent::Kind::Key;
    e.key = *key;
    e.phase = *ph;
    return "";
}
}  // namespace

std::optional<InputScript> parse_input_script(const std::string& text, const std::string& file_name,
                                              std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int line_no = 0;
    std::int64_t last_tick = 0;
    while (std::getline(in, line)) {
        ++line_no;
        // The cut is made before the split into words, so a `#` inside a word also starts a
        // comment and a button name cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        ScriptEvent e;
        std::string problem = parse_line(w, e);
        // Equal ticks pass: 30 after 30 is fine, 29 after 30 is not. ScriptPlayer::feed stops at
        // the first event later than its tick, so an event out of order would be held back behind
        // it.
        if (problem.empty() && e.tick < last_tick) problem = "tick " + w[0] + " comes before the previous line's";
        if (!problem.empty()) {
            error = file_name + ":" + std::to_string(line_no) + ": " + problem;
            return std::nullopt;
        }
        last_tick = e.tick;
        script.events.push_back(std::move(e));
    }
    return script;
}

std::optional<InputScript> load_input_script(const std::string& path, std::string& error) {
    std::string text;
    switch (files::read_bounded(path, kMaxInputScriptBytes, text, error)) {
        case files::ReadStatus::ok: return parse_input_script(text, path, error);
        case files::ReadStatus::missing: error = path + ": no such file"; break;
        // `error` stays as read_bounded left it.
        case files::ReadStatus::refused: break;
    }
    return std::nullopt;
}

// Writes the word order parse_line expects. Touch positions use the stream's default six
// significant digits, so 1234.567 comes out as 1234.57.
std::string format_event(const ScriptEvent& e) {
    std::ostringstream out;
    out << e.tick << ' ';
    switch (e.kind) {
        case ScriptEvent::Kind::Key: out << key_name(e.key); break;
        case ScriptEvent::Kind::Button: out << "button " << e.name; break;
        case ScriptEvent::Kind::Touch: out << "touch " << e.finger << ' ' << e.x << ' ' << e.y; break;
    }
    out << ' ' << phase_name(e.phase);
    return out.str();
}

}  // namespace engine
