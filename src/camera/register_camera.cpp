/*
 * Enters the camera behaviours in the type registry, each under a string name with pointers to the
 * fields that can be authored. What a behaviour computes while running stays out of the lists.
 */
#include "camera/register_camera.hpp"

#include "camera/cam_follow.hpp"
#include "camera/cam_follow2.hpp"
#include "camera/cam_parallax.hpp"
#include "camera/camparallax.hpp"
#include "camera/fullscreen.hpp"
#include "camera/nuvem_auto.hpp"
#include "camera/parallax.hpp"
#include "camera/parallax_bkg.hpp"
#include "platform/registry.hpp"

namespace game {

// Fields that the behaviours set themselves on start are not authored, so
// they are not listed.
void register_camera_types(engine::TypeRegistry& reg) {
    reg.add<cam_follow2>("cam_follow2")
        .field("speed", &cam_follow2::speed)
        .field("target", &cam_follow2::target)
        .field("maxMin", &cam_follow2::maxMin)
        .field("xMin", &cam_follow2::xMin)
        .field("yMin", &cam_follow2::yMin)
        .field("xMax", &cam_follow2::xMax)
        .field("yMax", &cam_follow2::yMax);
    // follow is left out because on_start turns it on, and speed_atual because the smoothing
    // rewrites it in every step.
    reg.add<cam_follow>("cam_follow")
        .field("player", &cam_follow::player)
        .field("cam_speed", &cam_follow::cam_speed)
        .used_by_no_scene();
    // It has nothing to author: the x of 5 is fixed in its code.
    reg.add<camparallax>("camparallax");
    // An authored divisor below 1 is raised to 1 when the layer starts.
    reg.add<parallax>("parallax").field("relative_speed", &parallax::relative_speed);
    reg.add<cam_parallax>("cam_parallax").field("relative_speed", &cam_parallax::relative_speed);
    // The two backdrop layers' shared fields sit in backdrop_layer: their type is spelt out.
    reg.add<parallax_bkg>("parallax_bkg")
        .field<engine::Obj>("player", &parallax_bkg::player)
        .field<engine::Ref<engine::SpriteRenderer>>("quad", &parallax_bkg::quad)
        .field("moviment_speed", &parallax_bkg::moviment_speed)
        .field<float>("relative_speedY", &parallax_bkg::relative_speedY);
    // relative_speed is not listed: the constructor sets it to 0.005 and on_update writes it again
    // every frame.
    reg.add<nuvem_auto>("nuvem_auto")
        .field<engine::Obj>("player", &nuvem_auto::player)
        .field<engine::Ref<engine::SpriteRenderer>>("quad", &nuvem_auto::quad)
        .field<float>("relative_speedY", &nuvem_auto::relative_speedY);
    // The nested class goes by its own name, without that of the class around it.
    reg.add<fullscreen::FullscreenSprite>("FullscreenSprite");
}

}  // namespace game
