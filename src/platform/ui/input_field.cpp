/*
 * Edits a field's UTF-8 text by whole characters: typed text goes on the end and deletions come
 * off it, both stepping over continuation bytes (10xxxxxx) so that no sequence is split.
 */
#include "platform/ui/input_field.hpp"

#include "platform/ui/ui_assets.hpp"

namespace engine::ui {

namespace {
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!continuation(c)) ++n;
    return n;
}

InputField::InputField() : label_id_(new_label_id()) {}
InputField::~InputField() { forget_label(label_id_); }

void InputField::insert(std::string_view utf8) {
    if (!interactable) return;
    std::size_t have = utf8_length(text);
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t j = i + 1;
        while (j < utf8.size() && continuation(utf8[j])) ++j;
        // Checked before each character: with a limit of 5 and 4 present, typing "abc" adds only
        // "a".
        if (max_length > 0 && have >= std::size_t(max_length)) break;
        // Control characters (a stray newline or tab) have no place in one line.
        if (static_cast<unsigned char>(utf8[i]) >= 0x20 && utf8[i] != 0x7f) {
            text.append(utf8.substr(i, j - i));
            ++have;
        }
        i = j;
    }
}

void InputField::erase_last() {
    if (!interactable || text.empty()) return;
    // For "aé" (bytes 61 C3 A9) the scan starts at A9, stops at C3 and erases from there.
    std::size_t i = text.size() - 1;
    while (i > 0 && continuation(text[i])) --i;
    text.erase(i);
}

}  // namespace engine::ui
