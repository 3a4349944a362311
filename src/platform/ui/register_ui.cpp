/*
 * Binds the interface components to names in the type registry: each add() gives a component its
 * type name, and each field() pairs a field name with the member it stands for. The names are
 * plain strings, so renaming a member in its class leaves the registered name as it was until the
 * string is edited too. A public member added to one of these classes stays unknown to the
 * registry until it gets a line here.
 */
#include "platform/ui/register_ui.hpp"

#include "platform/registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace engine {

void register_ui_types(TypeRegistry& reg) {
    using namespace ui;
    reg.add<RectTransform>("RectTransform")
        .field("anchor", &RectTransform::anchor)
        .field("offset", &RectTransform::offset)
        .field("size", &RectTransform::size);
    // Only the plain settings are bound. Handlers, held pointers and the label id are run-time
    // state that the button builds up itself or gets from code.
    reg.add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("color", &Button::color)
        .field("sprite", &Button::sprite)
        .field("pressed_color", &Button::pressed_color)
        .field("pressed_sprite", &Button::pressed_sprite)
        .field("disabled_color", &Button::disabled_color)
        .field("disabled_sprite", &Button::disabled_sprite)
        .field("label", &Button::label)
        .field("label_size", &Button::label_size)
        .field("label_color", &Button::label_color)
        .field("hit_margin", &Button::hit_margin);
    reg.add<Text>("Text")
        .field("text", &Text::text)
        .field("font_size", &Text::font_size)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("bold", &Text::bold)
        .field("shadow", &Text::shadow)
        .field("visible", &Text::visible);
    reg.add<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fill_amount", &Image::fill_amount)
        .field("visible", &Image::visible)
        .field("block_pointer", &Image::block_pointer);
    reg.add<InputField>("InputField")
        .field("text", &InputField::text)
        .field("placeholder", &InputField::placeholder)
        .field("font_size", &InputField::font_size)
        .field("text_color", &InputField::text_color)
        .field("color", &InputField::color)
        .field("max_length", &InputField::max_length)
        .field("interactable", &InputField::interactable)
        .used_by_no_scene();
}

}  // namespace engine
