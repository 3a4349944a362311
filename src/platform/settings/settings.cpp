/*
 * Turns the player's options into INI text and back, and holds the one live copy of them. A single
 * table of entries pairs each setting's section and name with a reader and a writer: parse hands
 * each value to the matching entry, and to_ini walks the same table, so a setting added there is
 * both read and saved. Reading starts from the defaults, and a refused line does not stop the
 * lines after it. What load returns becomes live only through use(), which also sets the path;
 * code that edits current() must then call changed() to raise the revision and save.
 */
#include "platform/settings/settings.hpp"

#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <type_traits>

#include "platform/files/bounded_files.hpp"

namespace engine::settings {

namespace {

// Indexed by Action, as are the two default tables below, so all three must keep the enum's order.
// The names are also the keys in the file: after a rename, lines saved under the old name are
// reported as unknown.
constexpr const char* kActionNames[] = {"left", "right", "jump", "shot", "dash", "sword", "pause"};
// This checks the count only; a swapped pair of names would still compile.
static_assert(std::size(kActionNames) == kActions);
// The classic keys (arrows, S, D), plus A for the sword and Escape for the pause.
constexpr const char* kDefaultKeys[] = {"Left", "Right", "Up", "S", "D", "A", "Escape"};
constexpr const char* kDefaultPad[] = {"dpleft", "dpright", "a", "x", "b", "y", "start"};
constexpr float kWindowScales[] = {0.5f, 0.75f, 1.f, 1.5f, 2.f};
constexpr int kDamageScales[] = {25, 50, 75, 100};

// The carriage return in the set matters for files with Windows line ends, since getline strips
// only the newline. Text that is all blanks gives "".
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

std::string lower(std::string s) {
    // The cast is needed because tolower is undefined for a negative char, which bytes above 127
    // can be.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts a value only if the number runs to the end of the text, so "12px" is refused at the 'p'.
// On failure `out` is left untouched.
bool read_int(const std::string& v, int& out) {
    // strtol would read empty text as 0 with nothing left over, which would pass the checks below.
    if (v.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise refuse a
    // good number.
    errno = 0;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (errno || *end || n < -100000 || n > 100000) return false;
    out = int(n);
    return true;
}

bool read_float(const std::string& v, float& out) {
    if (v.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float f = std::strtof(v.c_str(), &end);
    // strtof also reads "nan" and "inf", hence the finite test on top of the checks read_int
    // makes.
    if (errno || *end || !std::isfinite(f)) return false;
    out = f;
    return true;
}

std::string fmt_float(float f) {
    char buf[32];
    // %g drops trailing zeros, so 2.0 is written as "2", and keeps six significant digits, so
    // 123.4567 is written as "123.457".
    std::snprintf(buf, sizeof buf, "%g", double(f));
    return buf;
}

std::string fmt_bool(bool b) { return b ? "true" : "false"; }

// One setting: how to read a value into the settings ("" or what is wrong) and write it.
struct Entry {
    // Section and key must be lower case here, because parse lowers the file's names before it
    // compares them.
    const char* section;
    const char* key;
    const char* comment;  // shown above it in a written file, "" for none
    // The returned text continues a sentence: parse puts the name and the value in front, as in
    // "jump = 'Foo' is not a key name".
    std::function<std::string(Settings&, const std::string&)> read;
    std::function<std::string(const Settings&)> write;
};

// Captures a pointer to member rather than an object, so one entry serves the settings being
// parsed, the live ones and a fresh default alike.
Entry flag(const char* section, const char* key, const char* comment, bool Settings::*m) {
    return {section, key, comment,
            [m](Settings& s, const std::string& v) -> std::string {
                const std::string l = lower(v);
                if (l == "true" || l == "yes" || l == "on" || l == "1") s.*m = true;
                else if (l == "false" || l == "no" || l == "off" || l == "0") s.*m = false;
                else return "wants true or false";
                return "";
            },
            [m](const Settings& s) { return fmt_bool(s.*m); }};
}

// Both limits are inclusive, and they must lie within the 100000 either way that read_int accepts.
Entry whole(const char* section, const char* key, const char* comment, int Settings::*m, int lo, int hi) {
    return {section, key, comment,
            [m, lo, hi](Settings& s, const std::string& v) -> std::string {
                int n = 0;
                if (!read_int(v, n) || n < lo || n > hi)
                    return "wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
                s.*m = n;
                return "";
            },
            [m](const Settings& s) { return std::to_string(s.*m); }};
}

template <class T, std::size_t N>
std::string choices(const T (&list)[N]) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if constexpr (std::is_same_v<T, float>)
            out += fmt_float(list[i]);
        else
            out += std::to_string(list[i]);
        // The separator depends on how many items are left: for 25, 50, 75, 100 the first two get
        // ", ", the third " or " and the last nothing, giving "25, 50, 75 or 100".
        out += i + 2 < N ? ", " : i + 1 < N ? " or " : "";
    }
    return out;
}

Entry key_entry(Action a) {
    const auto i = static_cast<std::size_t>(a);
    // Only the first action carries the help text, so it appears once, at the top of the section.
    // This relies on the table adding the actions in order.
    return {"keyboard", kActionNames[i], i == 0 ? "Key names as SDL writes them: Up, Left, A, Space, Return, Left Shift, ..." : "",
            [i](Settings& s, const std::string& v) -> std::string {
                const SDL_Keycode k = SDL_GetKeyFromName(v.c_str());
                if (k == SDLK_UNKNOWN) return "is not a key name";
                // Stores SDL's own spelling instead of the player's, so "left shift" is kept and
                // saved as "Left Shift".
                s.keys[i] = SDL_GetKeyName(k);
                return "";
            },
            [i](const Settings& s) { return s.keys[i]; }};
}

Entry pad_entry(Action a) {
    const auto i = static_cast<std::size_t>(a);
    return {"gamepad", kActionNames[i],
            i == 0 ? "Buttons: a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder, "
                     "dpup, dpdown, dpleft, dpright. The left stick always runs too."
                   : "",
            [i](Settings& s, const std::string& v) -> std::string {
                const auto b = SDL_GameControllerGetButtonFromString(lower(v).c_str());
                if (b == SDL_CONTROLLER_BUTTON_INVALID) return "is not a gamepad button name";
                // As with the keys, the name kept is the one SDL gives back for the button.
                s.pad[i] = SDL_GameControllerGetStringForButton(b);
                return "";
            },
            [i](const Settings& s) { return s.pad[i]; }};
}

Entry layout_entry(std::size_t i) {
    return {"touch", kTouchControls[i],
            i == 0 ? "Each control: moved x y (pixels), size factor (0.5 to 2), opacity (% of the level's, 20 to 200)"
                   : "",
            [i](Settings& s, const std::string& v) -> std::string {
                std::istringstream in(v);
                // With too few words the last strings stay empty and the number readers refuse
                // them; a fifth word lands in `extra` and refuses the line too.
                std::string a, b, c, d, extra;
                in >> a >> b >> c >> d;
                // Filled apart from the settings, so a line that fails halfway changes nothing.
                // "10 -20 1.5 80" moves the control by 10 and -20, at 1.5 times its size and 80%
                // opacity.
                ControlLayout l;
                if (!(in >> extra) && read_float(a, l.dx) && read_float(b, l.dy) && read_float(c, l.scale) &&
                    read_int(d, l.opacity) && std::abs(l.dx) <= 1280 && std::abs(l.dy) <= 720 && l.scale >= 0.5f &&
                    l.scale <= 2.f && l.opacity >= 20 && l.opacity <= 200) {
                    s.touch[i] = l;
                    return "";
                }
                return "wants 'x y size opacity', e.g. '0 0 1 100' (size 0.5 to 2, opacity 20 to 200)";
            },
            [i](const Settings& s) {
                const ControlLayout& l = s.touch[i];
                return fmt_float(l.dx) + " " + fmt_float(l.dy) + " " + fmt_float(l.scale) + " " +
                       std::to_string(l.opacity);
            }};
}

const std::vector<Entry>& entries() {
    // Built once, on the first call. The order here is the order of the written file, and entries
    // of one section must stay together, because to_ini starts a new header whenever the section
    // changes.
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t;
        t.push_back(whole("sound", "music_volume", "Volumes in % (the mute switch silences everything on top)",
                          &Settings::music_volume, 0, 100));
        t.push_back(whole("sound", "effects_volume", "", &Settings::effects_volume, 0, 100));
        t.push_back(flag("video", "fullscreen", "", &Settings::fullscreen));
        t.push_back({"video", "window_scale", "The window as a share of 1280x720: 0.5, 0.75, 1, 1.5 or 2",
                     [](Settings& s, const std::string& v) -> std::string {
                         float f = 0;
                         if (read_float(v, f))
                             for (float c : kWindowScales)
                                 if (std::abs(f - c) < 1e-4f) {
                                     // Keeps the listed value rather than the typed one, so
                                     // 0.75001 becomes exactly 0.75.
                                     s.window_scale = c;
                                     return "";
                                 }
                         return "wants " + choices(kWindowScales);
                     },
                     [](const Settings& s) { return fmt_float(s.window_scale); }});
        t.push_back(flag("video", "integer_scaling", "Scale the picture by whole steps only (sharper pixels, wider bars)",
                         &Settings::integer_scaling));
        t.push_back(flag("video", "vsync", "", &Settings::vsync));
        t.push_back({"video", "frame_cap", "Frames per second: 30 or 60 (the game itself always runs 60 steps a second)",
                     [](Settings& s, const std::string& v) -> std::string {
                         int n = 0;
                         if (!read_int(v, n) || (n != 30 && n != 60)) return "wants 30 or 60";
                         s.frame_cap = n;
                         return "";
                     },
                     [](const Settings& s) { return std::to_string(s.frame_cap); }});
        t.push_back(flag("video", "show_fps", "", &Settings::show_fps));
        t.push_back({"general", "language", "Language of the texts (en)",
                     [](Settings& s, const std::string& v) -> std::string {
                         // Checks the form only, not whether texts exist for the language: "pt-BR"
                         // passes, while "e" is too short and "e1" has a digit.
                         const bool ok = v.size() >= 2 && v.size() <= 8 &&
                                         v.find_first_not_of("abcdefghijklmnopqrstuvwxyz_-ABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
                                             std::string::npos;
                         if (!ok) return "wants a language code such as en";
                         s.language = v;
                         return "";
                     },
                     [](const Settings& s) { return s.language; }});
        t.push_back(flag("assists", "coyote_time", "Assists, all off by default: the game as it was made",
                         &Settings::coyote_time));
        t.push_back(flag("assists", "jump_buffer", "", &Settings::jump_buffer));
        t.push_back(flag("assists", "auto_fire", "", &Settings::auto_fire));
        t.push_back(whole("assists", "game_speed", "Game speed in %, 50 to 100", &Settings::game_speed, 50, 100));
        t.push_back({"assists", "damage_scale", "Share of each hit the hero takes, in %: 25, 50, 75 or 100",
                     [](Settings& s, const std::string& v) -> std::string {
                         int n = 0;
                         if (read_int(v, n))
                             for (int c : kDamageScales)
                                 if (n == c) {
                                     s.damage_scale = n;
                                     return "";
                                 }
                         return "wants " + choices(kDamageScales);
                     },
                     [](const Settings& s) { return std::to_string(s.damage_scale); }});
        for (std::size_t a = 0; a < kActions; ++a) t.push_back(key_entry(static_cast<Action>(a)));
        for (std::size_t a = 0; a < kActions; ++a) t.push_back(pad_entry(static_cast<Action>(a)));
        t.push_back({"touch", "safe_area", "Unsafe screen borders (a notch): left top right bottom, in logical pixels (720 tall)",
                     [](Settings& s, const std::string& v) -> std::string {
                         std::istringstream in(v);
                         std::string a, b, c, d, extra;
                         in >> a >> b >> c >> d;
                         Insets i;
                         // All four numbers are needed and a fifth word refuses the line. "40 0 0
                         // 20" keeps 40 pixels clear on the left and 20 at the bottom.
                         if (!(in >> extra) && read_int(a, i.left) && read_int(b, i.top) && read_int(c, i.right) &&
                             read_int(d, i.bottom) && i.left >= 0 && i.top >= 0 && i.right >= 0 && i.bottom >= 0 &&
                             i.left <= 200 && i.top <= 200 && i.right <= 200 && i.bottom <= 200) {
                             s.safe_area = i;
                             return "";
                         }
                         return "wants four whole numbers from 0 to 200: left top right bottom";
                     },
                     [](const Settings& s) {
                         const Insets& i = s.safe_area;
                         return std::to_string(i.left) + " " + std::to_string(i.top) + " " + std::to_string(i.right) +
                                " " + std::to_string(i.bottom);
                     }});
        t.push_back(whole("touch", "hit_margin", "Pixels around each control that still press it",
                          &Settings::hit_margin, 0, 80));
        for (std::size_t i = 0; i < kTouchCount; ++i) t.push_back(layout_entry(i));
        return t;
    }();
    return table;
}

Settings& the_settings() {
    // Created on the first call, so code that runs during static initialisation still gets a
    // constructed object.
    static Settings s;
    return s;
}
std::string& the_path() {
    static std::string p;
    return p;
}
// Starts at 1, so a reader that begins with 0 as its last seen revision finds a change on its
// first look.
std::uint64_t the_revision = 1;

}  // namespace

// The action is used directly as an index, here and in the two functions below, so it must be one
// of the kActions values.
const char* action_name(Action a) { return kActionNames[static_cast<std::size_t>(a)]; }
const char* default_key(Action a) { return kDefaultKeys[static_cast<std::size_t>(a)]; }
const char* default_pad(Action a) { return kDefaultPad[static_cast<std::size_t>(a)]; }

// Fills the bindings for any new Settings, so parse starts from a complete set and a file may
// leave out any key or button.
Settings::Settings() {
    for (std::size_t a = 0; a < kActions; ++a) {
        keys[a] = kDefaultKeys[a];
        pad[a] = kDefaultPad[a];
    }
}

bool Settings::assists_off() const {
    return !coyote_time && !jump_buffer && !auto_fire && game_speed == 100 && damage_scale == 100;
}

// Goes line by line, carrying the current section along. Problems are added to the list and never
// stop the reading, so the result is usable whatever the text holds.
Settings parse(const std::string& text, const std::string& file, std::vector<std::string>& problems) {
    Settings s;
    // A byte order mark some editors write is not part of the first line.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
    std::string line, section;
    int number = 0;
    // Captures the line number by reference, so each message carries the line being read at that
    // moment, as in "settings.ini:12: ...".
    auto problem = [&](const std::string& what) { problems.push_back(file + ":" + std::to_string(number) + ": " + what); };
    while (std::getline(in, line)) {
        ++number;
        line = trim(line);
        // Comments are whole lines only. In "vsync = on # fast" the value is "on # fast", which
        // the reader refuses.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') {
                problem("a section header wants a closing ']'");
                // No entry has the section "?", so the lines below a bad header match nothing and
                // are skipped without a message each; the header's own message covers them.
                section = "?";
                continue;
            }
            section = lower(trim(line.substr(1, line.size() - 2)));
            bool known = false;
            for (const Entry& e : entries()) known = known || section == e.section;
            if (!known) {
                problem("unknown section [" + section + "]; its settings are ignored");
                section = "?";
            }
            continue;
        }
        // Splits at the first '=', so a value may hold one itself: "jump = =" binds the jump to
        // the equals key.
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            problem("'" + line + "' is not 'name = value'; ignored");
            continue;
        }
        const std::string key = lower(trim(line.substr(0, eq))), value = trim(line.substr(eq + 1));
        // The pointer stays good because the table is static and never changes once built.
        const Entry* entry = nullptr;
        for (const Entry& e : entries())
            if (section == e.section && key == e.key) entry = &e;
        if (!entry) {
            if (section != "?") problem("unknown setting '" + key + "' in [" + section + "]; ignored");
            continue;
        }
        // A copy to go back to, so a refused value cannot leave a setting half changed, whatever
        // its reader did before it gave up.
        const Settings before = s;
        if (std::string why = entry->read(s, value); !why.empty()) {
            s = before;
            problem(key + " = '" + value + "' " + why + "; using the default " + entry->write(Settings()));
        }
    }
    return s;
}

// Writes every entry, including those still at their default, so the file doubles as a list of
// what can be set. Lines a player added by hand, such as comments or unknown names, are not
// carried over.
std::string to_ini(const Settings& s) {
    std::string out = "# Skyrunner settings. Edited by the game's options; a line it cannot read is\n"
                      "# reported when the game starts and that setting keeps its default.\n";
    std::string section;
    for (const Entry& e : entries()) {
        if (section != e.section) {
            section = e.section;
            out += "\n[" + section + "]\n";
        }
        if (*e.comment) out += std::string("# ") + e.comment + "\n";
        out += std::string(e.key) + " = " + e.write(s) + "\n";
    }
    return out;
}

// A variable that is set but empty counts as not set. With neither variable the result is "", and
// use() with that path makes changed() skip the saving.
std::string default_path() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/skyrunner/settings.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/skyrunner/settings.ini";
    return "";
}

// A missing file gives the defaults silently, a refused one gives them with a message, and a file
// with some bad lines still keeps its good ones.
Settings load(const std::string& path) {
    std::string text, error;
    switch (files::read_bounded(path, kMaxSettingsBytes, text, error)) {
        case files::ReadStatus::ok: break;
        case files::ReadStatus::missing: return Settings();  // a first launch
        case files::ReadStatus::refused:
            std::fprintf(stderr, "settings: %s; using the defaults\n", error.c_str());
            return Settings();
    }
    std::vector<std::string> problems;
    Settings s = parse(text, path, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "settings: %s\n", p.c_str());
    return s;
}

bool save(const std::string& path, const Settings& s) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    // A bare file name has no folder to create. The error code keeps create_directories from
    // throwing; its value is not looked at, since the write below decides the result.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // A new file beside it, renamed over it: a crash never leaves half a file, and a
    // link planted at a fixed temporary name cannot redirect the write.
    const std::string error = files::write_replacing(path, to_ini(s));
    if (error.empty()) return true;
    std::fprintf(stderr, "settings: %s\n", error.c_str());
    return false;
}

// Hands out the live object itself. Writing to it neither raises the revision nor saves, which is
// why changed() has to follow.
Settings& current() { return the_settings(); }
const std::string& current_path() { return the_path(); }

// Replaces settings and path together and raises the revision, but writes no file.
void use(Settings s, std::string path) {
    the_settings() = std::move(s);
    the_path() = std::move(path);
    ++the_revision;
}

std::uint64_t revision() { return the_revision; }

// The revision goes up even when there is no path or the save fails, so the running game follows
// the change either way.
void changed() {
    ++the_revision;
    if (!the_path().empty()) save(the_path(), the_settings());
}

}  // namespace engine::settings
