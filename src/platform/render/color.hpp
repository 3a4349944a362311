#pragma once
// An RGBA colour with channels from 0 to 1: a sprite's tint ("material colour")
// and the camera's background. Opaque white leaves a sprite as drawn.
#include <cstdint>

#include "platform/registry.hpp"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }

    /// @brief A channel as a byte (clamped, rounded).
    static std::uint8_t to_byte(float channel);
    friend bool operator==(Color, Color) = default;
};

/// @brief Reads [r, g, b], [r, g, b, a] (0 to 1; a list with a channel above 1
/// counts 0 to 255) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static std::string read(const nlohmann::json& j, Color& out, FieldContext&);
    static nlohmann::json write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
};

}  // namespace engine
