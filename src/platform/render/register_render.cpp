/*
 * Registers three component types and ties each field name to a class member. The names are
 * separate strings: renaming a member in C++ leaves them alone, while changing a string here
 * breaks scene data that uses the old one. A member that is not listed, such as a newly added one,
 * gets no field name from this function.
 */
#include "platform/render/register_render.hpp"

#include "platform/registry.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace engine {

void register_render_types(TypeRegistry& reg) {
    reg.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("strip", &SpriteRenderer::strip)
        .field("frame", &SpriteRenderer::frame)
        .field("color", &SpriteRenderer::color)
        .field("visible", &SpriteRenderer::visible)
        .field("sorting_order", &SpriteRenderer::sorting_order)
        .field("size", &SpriteRenderer::size)
        .field("texture_offset", &SpriteRenderer::texture_offset)
        .field("tiled", &SpriteRenderer::tiled);
    reg.add<Animator>("Animator")
        .field("rules", &Animator::rules)
        .field("default_strip", &Animator::default_strip)
        .field("flags", &Animator::flags)
        .field("speed", &Animator::speed);
    reg.add<Camera>("Camera").field("background", &Camera::background).field("height", &Camera::height);
}

}  // namespace engine
