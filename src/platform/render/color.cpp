/*
 * Turns colour channels into bytes and parses JSON colours; a bad value comes back as an error
 * message with the output untouched, and an empty string means the colour was written.
 */
#include "platform/render/color.hpp"

#include <cmath>

namespace engine {

std::uint8_t Color::to_byte(float channel) {
    if (!(channel > 0)) return 0;  // also catches NaN
    if (channel >= 1) return 255;
    // 0.5 gives 127.5, which lround takes away from zero to 128.
    return std::uint8_t(std::lround(channel * 255.f));
}

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string FieldCodec<Color>::read(const nlohmann::json& j, Color& out, FieldContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected \"#rrggbb\" or \"#rrggbbaa\"";
        float ch[4] = {1, 1, 1, 1};
        // Each pass reads the two digits after i: for "#ff8000", i = 0, 2, 4 fill ch[0] to ch[2],
        // and ch[3] stays 1.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hex_digit(s[i + 1]), lo = i + 2 < s.size() ? hex_digit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return "expected hexadecimal digits in '" + s + "'";
            ch[i / 2] = float(hi * 16 + lo) / 255.f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return "";
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return "expected [r, g, b] or [r, g, b, a] from 0 to 1";
    // A missing alpha stays 1 even in a byte list: [255, 128, 0] has just its three entries
    // divided by 255.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected numbers from 0 to 1";
        ch[i] = j[i].get<float>();
    }
    // Lists written in bytes (as the interface's colours are) work too: any
    // channel above 1 means every channel counts from 0 to 255.
    if (ch[0] > 1 || ch[1] > 1 || ch[2] > 1 || (j.size() == 4 && ch[3] > 1))
        for (std::size_t i = 0; i < j.size(); ++i) ch[i] /= 255.f;
    out = {ch[0], ch[1], ch[2], ch[3]};
    return "";
}

}  // namespace engine
