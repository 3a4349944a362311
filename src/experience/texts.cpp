/*
 * Looks up display texts by id and fills in their placeholders. The constant tables are copied
 * once, on first use, into maps by language and id; lookups go through tr_in, which tries the
 * wanted language, then English, then gives back the id. The same maps translate scene labels,
 * whose authored English text serves as the id. Returned references stay valid for the rest of the
 * run, because the maps are static and their entries are never removed.
 */
#include "experience/texts.hpp"

#include <map>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"

namespace game {

namespace {

// One text and its id. The loader reads the text from `en` for each language's table, so a table
// in another language puts its own text in that field too.
struct Entry {
    const char* id;
    const char* en;
};

// English. Another language is another table of the same ids below.
constexpr Entry kEnglish[] = {
    // the options screens
    {"settings.title", "SETTINGS"},
    {"settings.open", "SETTINGS"},
    {"settings.back", "BACK"},
    {"tab.video", "SOUND & VIDEO"},
    {"tab.assists", "ASSISTS"},
    {"tab.keys", "KEYBOARD"},
    {"tab.pad", "GAMEPAD"},
    {"tab.touch", "TOUCH"},
    {"opt.music_volume", "Music volume"},
    {"opt.effects_volume", "Effects volume"},
    {"opt.fullscreen", "Fullscreen (F11)"},
    {"opt.window_scale", "Window size"},
    {"opt.integer_scaling", "Whole-step scaling"},
    {"opt.vsync", "Vertical sync"},
    {"opt.frame_cap", "Frame rate"},
    {"opt.show_fps", "Show FPS"},
    {"opt.language", "Language"},
    {"opt.coyote_time", "Late jump (0.1 s)"},
    {"opt.jump_buffer", "Early jump (0.1 s)"},
    {"opt.auto_fire", "Auto-fire"},
    {"opt.game_speed", "Game speed"},
    {"opt.damage_scale", "Damage taken"},
    {"opt.hit_margin", "Touch margin"},
    {"opt.safe_left", "Safe area left"},
    {"opt.safe_top", "Safe area top"},
    {"opt.safe_right", "Safe area right"},
    {"opt.safe_bottom", "Safe area bottom"},
    {"opt.edit_touch", "EDIT TOUCH LAYOUT"},
    {"opt.reset_keys", "RESET KEYS"},
    {"opt.reset_pad", "RESET BUTTONS"},
    {"opt.reset_touch", "RESET LAYOUT"},
    {"opt.assists_note", "Assists are off by default: the game as it was made."},
    {"value.on", "On"},
    {"value.off", "Off"},
    {"value.fps", "{} FPS"},
    {"value.percent", "{} %"},
    {"value.pixels", "{} px"},
    {"value.scale", "{} x"},
    {"lang.en", "English"},
    {"bind.press_key", "Press a key... (Esc: cancel)"},
    {"bind.press_button", "Press a button..."},
    {"action.left", "Run left"},
    {"action.right", "Run right"},
    {"action.jump", "Jump"},
    {"action.shot", "Shoot (hold to charge)"},
    {"action.dash", "Dash"},
    {"action.sword", "Sword"},
    {"action.pause", "Pause"},
    // the touch-layout editor
    {"touch.title", "Tap a control, then move, size or fade it"},
    {"touch.selected", "Selected: {}"},
    {"touch.bigger", "SIZE +"},
    {"touch.smaller", "SIZE -"},
    {"touch.more_opaque", "SOLID +"},
    {"touch.less_opaque", "SOLID -"},
    {"touch.reset", "RESET"},
    {"touch.reset_all", "RESET ALL"},
    {"touch.overlap", "{} and {} overlap: a touch there may press the wrong one"},
    {"touch.done", "DONE"},
    {"control.btn_left", "Left"},
    {"control.btn_right", "Right"},
    {"control.btn_jump", "Jump"},
    {"control.btn_shot", "Shot"},
    {"control.btn_dash", "Dash"},
    {"control.btn_sword", "Sword"},
    // the level
    {"timer.line", "Time {}   Best {}"},
    {"timer.record", "Time {}   New best!"},
    {"hud.fps", "{} FPS"},
    {"hud.frame", "{} FPS  {} ms/frame  {} ms work"},
    {"hud.screenshot", "Screenshot: {}"},
    {"hud.pad_unplugged", "Controller disconnected"},
    // a tap on a zone still locked: what opens it (in the gap under the zone cards)
    {"zone.locked2", "Reach the tank at the end of zone 1 to open zone 2"},
    {"zone.locked3", "Beat the tank, zone 1's boss, to open zone 3"},
    {"zone.locked4", "Beat the giant eye, zone 2's boss, to open zone 4"},
    {"zone.locked5", "Beat the fortress tower, zone 3's boss, to open zone 5"},
    {"zone.locked6", "Beat the crowned slime, zone 4's boss, to open zone 6"},
    // authored scene labels (main menu, level interface)
    {"PLAY", "PLAY"},
    {"OPTIONS", "OPTIONS"},
    {"CLOSE", "CLOSE"},
    {"HOW TO PLAY", "HOW TO PLAY"},
    {"Paused", "Paused"},
    {"Continue", "Continue"},
    {"Restart", "Restart"},
    {"Menu", "Menu"},
    {"Next level", "Next level"},
    {"Mission complete", "Mission complete"},
    {"Game over", "Game over"},
};

// Ties a language code to its table. The table is passed as pointer and count, so languages may
// have tables of different lengths; entries missing from one fall back to English.
struct Language {
    const char* code;
    const Entry* entries;
    std::size_t count;
};

// The "en" row must stay: it is the fallback for unknown codes, and table() throws if it is
// absent.
constexpr Language kLanguages[] = {
    {"en", kEnglish, std::size(kEnglish)},
};

using Table = std::map<std::string, std::string, std::less<>>;

// Returns the map for a language code, or the English one when the code is unknown, so callers
// can't tell the two cases apart.
const Table& table(std::string_view code) {
    // Built on the first call and not changed afterwards. The transparent comparator lets find()
    // take a string_view without making a string. If an id appears twice in one table, the later
    // entry wins.
    static std::map<std::string, Table, std::less<>> tables = [] {
        std::map<std::string, Table, std::less<>> t;
        for (const Language& l : kLanguages)
            for (std::size_t i = 0; i < l.count; ++i) t[l.code][l.entries[i].id] = l.entries[i].en;
        return t;
    }();
    auto it = tables.find(code);
    return it != tables.end() ? it->second : tables.at("en");
}

}  // namespace

// With an unknown language, `t` is already the English map and the second search just repeats the
// first. It matters for a known language that lacks this entry.
const std::string& tr_in(std::string_view language, std::string_view id) {
    const Table& t = table(language);
    if (auto it = t.find(id); it != t.end()) return it->second;
    const Table& en = table("en");
    if (auto it = en.find(id); it != en.end()) return it->second;
    // An unknown id shows as itself; kept so the reference stays valid.
    static std::map<std::string, std::string, std::less<>> missing;
    // emplace leaves an existing entry as it is, so asking again for the same unknown id returns
    // the same string. Map nodes do not move when others are added, which keeps earlier references
    // good.
    return missing.emplace(std::string(id), std::string(id)).first->second;
}

const std::string& tr(std::string_view id) { return tr_in(engine::settings::current().language, id); }

// Copies the pattern and puts the arguments in from left to right. "Time {}   Best {}" with "12.3"
// and "11.0" gives "Time 12.3   Best 11.0". Surplus arguments are ignored, and a "{}" without an
// argument stays visible. Inserted text is not searched again, so a "{}" inside an argument is
// harmless.
std::string tr(std::string_view id, std::initializer_list<std::string> args) {
    const std::string& pattern = tr(id);
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character compare() sees just one character, which can't equal "{}", so
        // nothing is read past the end.
        if (pattern.compare(i, 2, "{}") == 0 && arg != args.end()) {
            out += *arg++;
            // Skips the closing brace; the loop's own step skips the opening one.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Works from the authored English text, so it has to see labels as the scene loaded them: a label
// already replaced is usually no longer an id.
void translate_scene(engine::World& world) {
    const std::string& lang = engine::settings::current().language;
    if (lang == "en") return;
    const Table& en = table("en");
    // Checks the English map before calling tr_in, so texts without an entry, such as numbers, are
    // left alone and do not pile up in the map of unknown ids. The returned pointer refers to a
    // string in the static maps, not to the label.
    auto translated = [&](const std::string& text) -> const std::string* {
        auto it = en.find(text);  // authored labels are their own ids
        if (it == en.end()) return nullptr;
        return &tr_in(lang, text);
    };
    world.for_each<engine::ui::Text>([&](engine::ui::Text& t) {
        if (const std::string* s = translated(t.text)) t.set_text(*s);
    });
    world.for_each<engine::ui::Button>([&](engine::ui::Button& b) {
        if (const std::string* s = translated(b.label)) b.label = *s;
    });
}

}  // namespace game
