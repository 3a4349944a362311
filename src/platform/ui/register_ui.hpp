#pragma once
namespace engine {
class TypeRegistry;
/// @brief Registers the interface components: RectTransform, Button, Text, Image, InputField.
void register_ui_types(TypeRegistry& reg);
}  // namespace engine
