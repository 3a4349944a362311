#pragma once
// Auto-fire, off unless the settings turn it on: while the shot key (or the
// on-screen shot button) stays held, the hero shoots again every 0.25 s through
// its own shot operations, as a fresh press would. Each repeat restarts the
// charge timer, so with auto-fire on holding the key fires shots, not a charge.
#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"

namespace game {

class auto_fire : public engine::Behaviour {
public:
    static constexpr float kInterval = 0.25f;  ///< seconds between repeated shots

    void on_create() override;
    void on_update() override;

private:
    float held_for_ = 0;
    engine::Ref<engine::ui::Button> shot_btn_;
};

}  // namespace game
