#include "camera/fullscreen.hpp"

#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/screen_shape.hpp"

namespace game {

// The sprite's size is measured at scale 1 and the scale set to the view's size
// over it. The view is measured in world units (17.78 x 10 at the default
// camera on a 16:9 screen), the units the sprite's bounds are in: a ratio of screen pixels to
// world units would blow the sprite up 72 times past the screen.
void fullscreen::FullscreenSprite::on_create() { fit(); }

void fullscreen::FullscreenSprite::on_update() {
    if (fitted_width_ != 0 && fitted_width_ != engine::screen::width()) fit();
}

void fullscreen::FullscreenSprite::fit() {
    auto* r = self().get<engine::SpriteRenderer>();
    if (!r) return;
    self().set_local_scale({1, 1, 1});
    const engine::Vec2 size = r->bounds().size();
    if (!(size.x > 0) || !(size.y > 0)) return;  // nothing drawn: nothing to fit
    const engine::View view = engine::main_view(world());
    self().set_local_scale({view.width() / size.x, view.height / size.y, 0});
    fitted_width_ = view.screen_width;
}

}  // namespace game
