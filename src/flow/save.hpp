#pragma once
// A small test form: stores one typed-in number under "pontos".
#include "platform/behaviour.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace game {

class save : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> txt;               // shows the stored number
    engine::Ref<engine::ui::InputField> caixa_txt;   // where the number is typed
    float testef = 0;                                // the last number saved

    void on_start() override;
    /// @brief Parses the typed text as a float and stores it; other text is ignored.
    void save_float();
};

/// @brief The shortest decimal text that reads back as `v` ("2.5", "100", "0.1").
std::string shortest_float_text(float v);

}  // namespace game
