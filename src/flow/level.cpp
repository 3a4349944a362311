/*
 * Converts a level-list entry to and from JSON. Reading is strict: it stops at the first unknown
 * key or unreadable value and returns a message, where an empty string means success.
 */
#include "flow/level.hpp"

namespace engine {

std::string FieldCodec<game::level>::read(const nlohmann::json& j, game::level& out, FieldContext& ctx) {
    if (!j.is_object()) return "expected a level record";
    // Filled aside, so a failed read leaves `out` untouched and a successful one resets absent
    // keys to their defaults.
    game::level l;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        std::string err;
        if (k == "level_txt")
            err = FieldCodec<std::string>::read(*it, l.level_txt, ctx);
        else if (k == "enable")
            err = FieldCodec<bool>::read(*it, l.enable, ctx);
        else if (k == "unlocked")
            err = FieldCodec<int>::read(*it, l.unlocked, ctx);
        else if (k == "txt_active")
            err = FieldCodec<bool>::read(*it, l.txt_active, ctx);
        else if (k == "levelReal")
            err = FieldCodec<std::string>::read(*it, l.levelReal, ctx);
        else if (k != "comment")
            err = "no such key";
        // The key goes in front of the message: {"enabled": true} gives "enabled: no such key". A
        // "comment" key is accepted and its value ignored.
        if (!err.empty()) return k + ": " + err;
    }
    out = std::move(l);
    return "";
}

// Writes all five keys, defaults included; a "comment" that was read does not come back.
nlohmann::json FieldCodec<game::level>::write(const game::level& v) {
    return {{"level_txt", v.level_txt},
            {"enable", v.enable},
            {"unlocked", v.unlocked},
            {"txt_active", v.txt_active},
            {"levelReal", v.levelReal}};
}

}  // namespace engine
