#pragma once
// An editable one-line text. A tap focuses it; while focused, typed text
// (`engine::ui::text_input`) is appended and `engine::ui::backspace` removes the
// last character. Code may set `text` at any time.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine::ui {

class InputField : public Component {
public:
    std::string text;         ///< UTF-8
    std::string placeholder;  ///< shown greyed while `text` is empty
    int font_size = 24;
    Color text_color{0, 0, 0, 255};
    Color color{255, 255, 255, 255};  ///< the background
    int max_length = 0;  ///< characters (code points); 0: no limit
    bool interactable = true;

    bool focused() const { return focused_; }
    /// @brief Appends typed text, cut to `max_length`; nothing unless interactable.
    void insert(std::string_view utf8);
    /// @brief Removes the last character (a whole UTF-8 sequence).
    void erase_last();

    // Focus is exclusive; engine::ui::pointer moves it.
    void set_focused(bool on) { focused_ = on; }
    void on_active_changed(bool active) override {
        if (!active) focused_ = false;
    }

    std::uint64_t label_id() const { return label_id_; }
    InputField();
    ~InputField() override;

private:
    bool focused_ = false;
    std::uint64_t label_id_;
};

/// @brief Code points in a UTF-8 text (continuation bytes are not counted).
std::size_t utf8_length(std::string_view s);

}  // namespace engine::ui
