/*
 * Builds the ad settings in layers: the built-in defaults, the shipped file, the player's own
 * file, then the GAME_ADS variable, each overriding what came before. A file is checked section by
 * section against tables that map each key to a reader function. Errors travel as text: an empty
 * string means success, anything else is a message for stderr. No mistake in a file stops the
 * game, as load_settings reports it and carries on.
 */
#include "platform/ads/ad_settings.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/scene_files/json_file.hpp"
#include "platform/ui/ui_assets.hpp"

namespace engine::ads {

using nlohmann::json;

namespace {

std::string env_or_empty(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // look the same to callers.
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Like the other readers, writes to out only when the value has the right type, and returns a
// message that starts with the setting's name.
std::string read_text(const json& j, const std::string& where, std::string& out) {
    if (!j.is_string()) return where + " should be a text";
    out = j.get<std::string>();
    return "";
}
std::string read_bool(const json& j, const std::string& where, bool& out) {
    if (!j.is_boolean()) return where + " should be true or false";
    out = j.get<bool>();
    return "";
}
std::string read_seconds(const json& j, const std::string& where, double& out) {
    // Both ends are allowed: 0 and 3600 pass, -1 and 3601 are refused. Whole numbers and fractions
    // both count as numbers.
    if (!j.is_number() || j.get<double>() < 0 || j.get<double>() > 3600)
        return where + " should be a number of seconds from 0 to 3600";
    out = j.get<double>();
    return "";
}

// One section of the file: each key names a setting; unknown keys are mistakes.
using Reader = std::string (*)(const json&, const std::string&, AdSettings&);
// Stops at the first mistake, by which time earlier keys have already been written to s. The
// caller must therefore pass a copy it can throw away.
std::string read_section(const json& j, const std::string& name, const std::map<std::string, Reader>& keys,
                         AdSettings& s) {
    if (!j.is_object()) return "\"" + name + "\" should be an object";
    for (const auto& [key, value] : j.items()) {
        // JSON has no comments of its own, so a key with this name may hold any value and is
        // skipped.
        if (key == "comment") continue;
        auto it = keys.find(key);
        if (it == keys.end()) return "\"" + name + "\" has no setting \"" + key + "\"";
        // The reader gets the full name for its message, such as "house_ads.seed" in quotes.
        std::string e = it->second(value, "\"" + name + "." + key + "\"", s);
        if (!e.empty()) return e;
    }
    return "";
}

std::string read_settings(const json& j, AdSettings& out) {
    if (!j.is_object()) return "the file should hold one object";
    // The tables are static, so they are built once and the pointers to them in sections stay
    // valid. Their lambdas capture nothing, which lets them convert to the plain function pointer
    // Reader.
    static const std::map<std::string, Reader> banner = {
        {"banner_unit_id", [](const json& v, const std::string& w, AdSettings& s) { return read_text(v, w, s.banner_unit_id); }},
        {"interstitial_unit_id", [](const json& v, const std::string& w, AdSettings& s) { return read_text(v, w, s.interstitial_unit_id); }},
    };
    static const std::map<std::string, Reader> video = {
        {"game_id", [](const json& v, const std::string& w, AdSettings& s) { return read_text(v, w, s.video_game_id); }},
        {"test_mode", [](const json& v, const std::string& w, AdSettings& s) { return read_bool(v, w, s.video_test_mode); }},
    };
    static const std::map<std::string, Reader> interstitial = {
        {"account_id", [](const json& v, const std::string& w, AdSettings& s) { return read_text(v, w, s.interstitial_account_id); }},
    };
    static const std::map<std::string, Reader> house = {
        {"load_delay", [](const json& v, const std::string& w, AdSettings& s) { return read_seconds(v, w, s.load_delay); }},
        {"fill_rate", [](const json& v, const std::string& w, AdSettings& s) -> std::string {
             if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1) return w + " should be a number from 0 to 1";
             s.fill_rate = v.get<double>();
             return "";
         }},
        {"video_seconds", [](const json& v, const std::string& w, AdSettings& s) { return read_seconds(v, w, s.video_seconds); }},
        {"skip_after", [](const json& v, const std::string& w, AdSettings& s) { return read_seconds(v, w, s.skip_after); }},
        {"close_after", [](const json& v, const std::string& w, AdSettings& s) { return read_seconds(v, w, s.close_after); }},
        {"small_ad_seconds", [](const json& v, const std::string& w, AdSettings& s) { return read_seconds(v, w, s.small_ad_seconds); }},
        {"retry_delay", [](const json& v, const std::string& w, AdSettings& s) { return read_seconds(v, w, s.retry_delay); }},
        {"seed", [](const json& v, const std::string& w, AdSettings& s) -> std::string {
             // A negative number or one written with a fraction, such as 5.0, is not an unsigned
             // integer to the JSON library and is refused. The upper limit of 4294967295 makes the
             // narrowing to 32 bits below lossless.
             if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xffffffffu) return w + " should be a whole number from 0";
             s.seed = std::uint32_t(v.get<std::uint64_t>());
             return "";
         }},
    };
    static const std::map<std::string, const std::map<std::string, Reader>*> sections = {
        {"banner_network", &banner},
        {"video_network", &video},
        {"interstitial_network", &interstitial},
        {"house_ads", &house},
    };
    // Sections and keys left out of the file keep the values out came in with, so a file need only
    // name what it changes.
    for (const auto& [key, value] : j.items()) {
        if (key == "comment") continue;
        auto it = sections.find(key);
        if (it == sections.end()) return "no section \"" + key + "\"";
        std::string e = read_section(value, key, *it->second, out);
        if (!e.empty()) return e;
    }
    return "";
}

}  // namespace

std::string apply_settings_file(const std::string& path, AdSettings& into) {
    json j;
    std::string error;
    switch (read_json_file(path, path, j, error)) {
        // A missing file counts as success and changes nothing, since the player need not have
        // one.
        case ReadStatus::missing: return "";
        case ReadStatus::refused: return error;
        case ReadStatus::ok: break;
    }
    // All or nothing: half a file would mix the player's settings with the shipped ones.
    AdSettings s = into;
    // Works on the copy: a file with a good fill_rate but a bad seed leaves into wholly unchanged,
    // the fill_rate included.
    std::string problem = read_settings(j, s);
    if (!problem.empty()) return path + ": " + problem;
    into = s;
    return "";
}

// An empty mode is accepted and changes nothing; an unknown one returns false, also without a
// change. The match is exact, so "Always" is unknown.
bool apply_ads_mode(std::string_view mode, AdSettings& into) {
    if (mode.empty()) return true;
    if (mode == "always") {
        into.load_delay = 0;
        into.fill_rate = 1;
        return true;
    }
    // Only the fill rate changes here; the load delay stays as the files set it.
    if (mode == "never") {
        into.fill_rate = 0;
        return true;
    }
    return false;
}

std::string user_settings_path() {
    std::string config = env_or_empty("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid under the XDG rules and is ignored.
    if (config.empty() || config.front() != '/') {
        const std::string home = env_or_empty("HOME");
        config = (home.empty() ? std::string(".") : home) + "/.config";
    }
    return config + "/skyrunner/ads.json";
}

AdSettings load_settings() {
    AdSettings s;
    const std::string shipped = ui::asset_dir() + "/ads.json";
    // Reported here because apply_settings_file passes over a missing file in silence. The
    // error_code form keeps exists from throwing.
    if (std::error_code ec; !std::filesystem::exists(shipped, ec))
        std::fprintf(stderr, "ads: %s is missing; no ad will fill\n", shipped.c_str());
    // The order matters: the player's file comes second so that its values win. If it is refused,
    // s keeps what the shipped file gave it.
    for (const std::string& path : {shipped, user_settings_path()}) {
        std::string problem = apply_settings_file(path, s);
        if (!problem.empty()) std::fprintf(stderr, "ads: %s; using the defaults instead\n", problem.c_str());
    }
    const std::string mode = env_or_empty("GAME_ADS");
    // Applied last, so the variable overrides both files for this run.
    if (!apply_ads_mode(mode, s))
        std::fprintf(stderr, "ads: GAME_ADS=%s is not 'always' or 'never'; ignored\n", mode.c_str());
    return s;
}

}  // namespace engine::ads
