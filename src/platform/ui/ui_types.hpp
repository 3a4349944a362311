#pragma once
// Small value types of the interface: colours, the nine anchor points and
// screen rectangles, with their codecs so scene data can author them.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/registry.hpp"
#include "platform/vec.hpp"

namespace engine::ui {

/// @brief An 8-bit RGBA colour; alpha below 255 blends over what is beneath.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
};

/// @brief One of the nine points of a rectangle (screen y grows downwards).
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

std::string_view anchor_name(Anchor a);
std::optional<Anchor> anchor_from_name(std::string_view name);
/// @brief The anchor as fractions of a rectangle: (0, 0) top left, (1, 1) bottom right.
Vec2 anchor_fraction(Anchor a);

/// @brief A rectangle in logical screen pixels, origin top-left.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(Rect, Rect) = default;
};

}  // namespace engine::ui

namespace engine {

/// Colours are authored as [r, g, b] or [r, g, b, a] (0-255) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<ui::Color> {
    static std::string read(const nlohmann::json& j, ui::Color& out, FieldContext&);
    static nlohmann::json write(const ui::Color& c) { return {c.r, c.g, c.b, c.a}; }
};

/// Anchors are authored by name: "top_left", "top", ..., "bottom_right".
template <>
struct FieldCodec<ui::Anchor> {
    static std::string read(const nlohmann::json& j, ui::Anchor& out, FieldContext&);
    static nlohmann::json write(const ui::Anchor& a) { return std::string(ui::anchor_name(a)); }
};

}  // namespace engine
