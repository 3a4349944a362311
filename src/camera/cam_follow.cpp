#include "camera/cam_follow.hpp"

namespace game {

void cam_follow::on_start() { follow = true; }

// While the hero is left of the camera, its height is not followed either.
void cam_follow::on_physics_step() {
    if (!follow) return;
    engine::GameObject* hero = player.get();
    if (!hero) return;
    const engine::Vec3 cam = self().position();
    if (hero->position().x < cam.x) return;
    const engine::Vec3 n = engine::smooth_damp(cam, hero->position(), speed_atual, cam_speed, dt());
    self().set_position({n.x, n.y, cam.z});
}

}  // namespace game
