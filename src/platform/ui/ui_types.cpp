/*
 * Converts anchors and colours between their scene-data form and the values the interface uses.
 * The codecs' read functions return an empty string on success or an error message, and write
 * `out` only once the whole value has been accepted.
 */
#include "platform/ui/ui_types.hpp"

#include <array>
#include <cctype>
#include <cstdlib>

namespace engine::ui {

namespace {
// Must stay in the order of the Anchor enum, since names and values are matched by index.
constexpr std::array<std::string_view, 9> kAnchorNames = {
    "top_left", "top", "top_right", "left", "center", "right", "bottom_left", "bottom", "bottom_right"};
}

std::string_view anchor_name(Anchor a) { return kAnchorNames[static_cast<std::size_t>(a)]; }

std::optional<Anchor> anchor_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kAnchorNames.size(); ++i)
        if (kAnchorNames[i] == name) return static_cast<Anchor>(i);
    return std::nullopt;
}

// Relies on the enum running row by row, three to a row: Right is 5, so column 2 and row 1 give
// (1, 0.5).
Vec2 anchor_fraction(Anchor a) {
    int i = static_cast<int>(a);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

}  // namespace engine::ui

namespace engine {

namespace {
// The cast matters because isxdigit() is undefined for negative char values.
bool hex_digits(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string FieldCodec<ui::Color>::read(const nlohmann::json& j, ui::Color& out, FieldContext&) {
    static const char* kExpected = "expected [r, g, b], [r, g, b, a] (0-255) or \"#rrggbb\" / \"#rrggbbaa\"";
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() < 1 || s[0] != '#' || (s.size() != 7 && s.size() != 9) || !hex_digits(s.substr(1)))
            return kExpected;
        unsigned long v = std::strtoul(s.c_str() + 1, nullptr, 16);
        // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff, so both forms
        // unpack alike.
        if (s.size() == 7) v = (v << 8) | 0xff;
        out = {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
        return "";
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return kExpected;
    // Alpha stays 255 when only three components are given.
    int v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return kExpected;
        double d = j[i].get<double>();
        if (d < 0 || d > 255) return "colour components go from 0 to 255";
        // Rounds to nearest, so 127.5 becomes 128; the range check above keeps the result within a
        // byte.
        v[i] = int(d + 0.5);
    }
    out = {std::uint8_t(v[0]), std::uint8_t(v[1]), std::uint8_t(v[2]), std::uint8_t(v[3])};
    return "";
}

std::string FieldCodec<ui::Anchor>::read(const nlohmann::json& j, ui::Anchor& out, FieldContext&) {
    static const char* kExpected =
        "expected one of top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right";
    if (!j.is_string()) return kExpected;
    auto a = ui::anchor_from_name(j.get<std::string>());
    if (!a) return "unknown anchor '" + j.get<std::string>() + "': " + kExpected;
    out = *a;
    return "";
}

}  // namespace engine
