#pragma once
// Stretching a sprite over the whole view: `fullscreen::FullscreenSprite`, on
// creation, scales its object so that its sprite covers exactly what the
// camera shows (a sky gradient behind the scenery, a splash).
#include "platform/behaviour.hpp"

namespace game {

class fullscreen {
public:
    class FullscreenSprite : public engine::Behaviour {
    public:
        void on_create() override;
    };
};

}  // namespace game
