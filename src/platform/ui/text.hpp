#pragma once
// A text label. Its texture is rendered once and kept until the text, size or
// weight changes; colour and transparency changes cost no re-render.
#include <cstdint>
#include <string>

#include "platform/component.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine::ui {

class Text : public Component {
public:
    std::string text;  ///< UTF-8; "\n" starts a new line
    int font_size = 24;
    Color color{255, 255, 255, 255};
    Anchor alignment = Anchor::Center;  ///< where the text sits in the element's rectangle
    bool bold = false;
    /// A drop shadow behind the glyphs, for a label over a busy backdrop (alpha 0: none).
    Color shadow{0, 0, 0, 0};
    bool visible = true;  ///< a label can be switched off without hiding its object

    void set_text(std::string t) { text = std::move(t); }

    std::uint64_t label_id() const { return label_id_; }
    Text();
    ~Text() override;

private:
    std::uint64_t label_id_;
};

}  // namespace engine::ui
