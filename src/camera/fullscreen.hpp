#pragma once
// Stretching a sprite over the whole view: `fullscreen::FullscreenSprite`, on
// creation, scales its object so that its sprite covers exactly what the
// camera shows (a sky gradient behind the scenery, a splash), and again
// whenever the screen's width changes (a resized window, a turned phone).
#include "platform/behaviour.hpp"

namespace game {

class fullscreen {
public:
    class FullscreenSprite : public engine::Behaviour {
    public:
        void on_create() override;
        void on_update() override;

    private:
        void fit();
        int fitted_width_ = 0;  // the screen width the scale was set for
    };
};

}  // namespace game
