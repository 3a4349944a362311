#pragma once
// The player's settings: sound, video, language, assists, key and pad bindings
// and the touch layout, kept in a readable INI file
// ($XDG_CONFIG_HOME/skyrunner/settings.ini, else ~/.config/skyrunner/settings.ini).
//
// Every value has a default that leaves the game as it is without a file: full
// volume, a 1280x720 window, the classic keys, assists off, the touch
// controls where the level scenes put them. A line that cannot be read is
// reported on stderr with its file and line and its setting keeps its default;
// the other lines still apply.
#include <cstddef>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::settings {

/// @brief What the player can bind: each action feeds one of the game's keys.
enum class Action { Left, Right, Jump, Shot, Dash, Sword, Pause, Count };
constexpr std::size_t kActions = static_cast<std::size_t>(Action::Count);
/// @brief "left", "right", "jump", "shot", "dash", "sword", "pause".
const char* action_name(Action a);

/// @brief The six on-screen controls, in the order of the touch-controls template.
constexpr std::array<const char*, 6> kTouchControls = {"btn_left", "btn_right", "btn_jump",
                                                       "btn_shot", "btn_dash",  "btn_sword"};
constexpr std::size_t kTouchCount = kTouchControls.size();

/// @brief Where one on-screen control goes, relative to where the level authored it.
struct ControlLayout {
    float dx = 0, dy = 0;  ///< pixels moved (x right, y down)
    float scale = 1;       ///< size factor, 0.5..2
    int opacity = 100;     ///< % of the authored transparency, 20..200 (255 at most)
    friend bool operator==(const ControlLayout&, const ControlLayout&) = default;
};

/// @brief The screen's unsafe borders (a notch, rounded corners), in logical pixels.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

struct Settings {
    // [sound]
    int music_volume = 100;    ///< % (0..100); the mute switch still silences everything
    int effects_volume = 100;  ///< %
    // [video]
    bool fullscreen = false;
    float window_scale = 1;    ///< window size as a share of 1280x720: 0.5, 0.75, 1, 1.5, 2
    bool integer_scaling = false;
    bool vsync = true;
    int frame_cap = 60;        ///< 30 or 60 frames per second
    bool show_fps = false;
    // [general]
    std::string language = "en";
    // [assists]
    bool coyote_time = false;  ///< a jump 0.1 s after leaving the ground still counts
    bool jump_buffer = false;  ///< a jump pressed 0.1 s before landing happens on landing
    bool auto_fire = false;    ///< the shot repeats while its key is held (no charge)
    int game_speed = 100;      ///< %, 50..100
    int damage_scale = 100;    ///< % of every hit the hero takes: 25, 50, 75, 100
    // [keyboard]: SDL key names; [gamepad]: SDL game-controller button names
    std::array<std::string, kActions> keys;
    std::array<std::string, kActions> pad;
    // [touch]
    Insets safe_area;
    int hit_margin = 24;       ///< pixels around each on-screen control that still hit it
    std::array<ControlLayout, kTouchCount> touch;

    Settings();
    bool assists_off() const;
};

/// @brief The default key (SDL name) and pad button for an action.
const char* default_key(Action a);
const char* default_pad(Action a);

/// @brief Reads INI text; every problem is appended to `problems` as "file:line: what".
Settings parse(const std::string& text, const std::string& file, std::vector<std::string>& problems);
/// @brief The settings as INI text (every value, with comments).
std::string to_ini(const Settings& s);

/// @brief $XDG_CONFIG_HOME/skyrunner/settings.ini (or ~/.config/...); "" when neither is set.
std::string default_path();
/// @brief The longest settings file read (the game writes about 3 KB).
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;
/// @brief Reads `path` (a missing file gives the defaults silently), reports its
/// problems on stderr and returns what could be read. A folder, a file over the cap or
/// one that cannot be read gives the defaults, with a message naming it.
Settings load(const std::string& path);
/// @brief Writes `s` to `path` (making its folder); false with a message on stderr if it cannot.
bool save(const std::string& path, const Settings& s);

/// @brief The settings in force for this run, and the file they go back to ("" keeps them in memory).
Settings& current();
/// @brief The file the settings in force go back to (the web page saves it after a change).
const std::string& current_path();
void use(Settings s, std::string path);
/// @brief Counts changes: whoever applies settings compares it with the count it applied.
std::uint64_t revision();
/// @brief Marks `current()` as changed and writes it back to its file.
void changed();

}  // namespace engine::settings
