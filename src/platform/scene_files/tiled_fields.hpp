#pragma once
// Typed fields of a Tiled map's JSON, read without throwing: the map reader
// checks (and reports) a wrong kind where it matters.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::tiled_fields {

using nlohmann::json;

inline bool finite(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// A key's value if it has the wanted kind, else the default.
inline std::string text_at(const json& j, const char* key, const std::string& def = "") {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
inline double number_at(const json& j, const char* key, double def = 0) {
    auto it = j.find(key);
    return it != j.end() && finite(*it) ? it->get<double>() : def;
}
inline bool flag_at(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}
inline long long whole_at(const json& j, const char* key, long long def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<long long>() : def;
}

// Tiled saved "type" before 1.9 and "class" since, for objects and tiles alike.
inline std::string class_of(const json& j) {
    for (const char* key : {"class", "type"})
        if (auto it = j.find(key); it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            return it->get<std::string>();
    return "";
}

}  // namespace engine::tiled_fields
