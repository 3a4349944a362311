/*
 * Ties a text label's cached texture to the component's lifetime through its id.
 */
#include "platform/ui/text.hpp"

#include "platform/ui/ui_assets.hpp"

namespace engine::ui {

Text::Text() : label_id_(new_label_id()) {}
Text::~Text() { forget_label(label_id_); }

}  // namespace engine::ui
