#include "flow/save.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

std::string shortest_float_text(float v) {
    // The fewest significant digits that read back as the same float, but never
    // fewer than the whole part needs, so 100 stays "100" and not "1e+02"
    // (beyond nine whole digits the exponent form is the shorter one).
    char buf[64];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    float whole = std::fabs(v);
    int whole_digits = 1;
    while (whole >= 10.f && whole_digits < 10) {
        whole /= 10.f;
        ++whole_digits;
    }
    if (whole_digits <= 9 && whole_digits > digits) digits = whole_digits;
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
    return buf;
}

void save::on_start() {
    if (auto* t = txt.get()) t->set_text(shortest_float_text(store().get_float("pontos")));
}

void save::save_float() {
    engine::ui::InputField* field = caixa_txt.get();
    if (!field) return;
    const std::string& s = field->text;
    // The whole text must be a number: "12abc", "" and "abc" are not saved.
    std::size_t begin = s.find_first_not_of(" \t");
    std::size_t end = s.find_last_not_of(" \t");
    if (begin == std::string::npos) return;
    std::string number = s.substr(begin, end - begin + 1);
    char* stop = nullptr;
    float value = std::strtof(number.c_str(), &stop);
    if (stop != number.c_str() + number.size() || !std::isfinite(value)) return;
    testef = value;
    store().set_float("pontos", value);
}

}  // namespace game
