/*
 * Converts points between world units and logical pixels, and takes the view from the tagged
 * camera object, or else from View's defaults.
 */
#include "platform/render/camera.hpp"

#include "platform/game_object.hpp"
#include "platform/world.hpp"

namespace engine {

// World y runs up, screen y down: at height 10, one unit above the centre is y 288.
Vec2 View::to_screen(Vec2 world) const {
    const float ppu = pixels_per_unit();
    return {float(screen_width) * 0.5f + (world.x - center.x) * ppu, float(kHeight) * 0.5f - (world.y - center.y) * ppu};
}

Vec2 View::to_world(Vec2 screen) const {
    const float ppu = pixels_per_unit();
    return {center.x + (screen.x - float(screen_width) * 0.5f) / ppu, center.y - (screen.y - float(kHeight) * 0.5f) / ppu};
}

Bounds View::world_rect() const {
    Vec2 half{width() * 0.5f, height * 0.5f};
    return {center - half, center + half};
}

View main_view(const World& world) {
    View v;
    GameObject* cam = world.get(world.find_tag("MainCamera"));
    if (!cam) return v;
    v.center = cam->position().xy();
    if (const Camera* c = cam->get<Camera>()) {
        v.background = c->background;
        // pixels_per_unit() divides by height, so zero or less keeps the default 10.
        if (c->height > 0) v.height = c->height;
    }
    return v;
}

}  // namespace engine
