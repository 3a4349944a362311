#pragma once
// A padlock over a zone or level button: its Image shows while the button is
// not interactable. Without an authored button it marks its parent's.
#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"

namespace game {

class lock_mark : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;  // the button it marks

    void on_update() override;
};

}  // namespace game
