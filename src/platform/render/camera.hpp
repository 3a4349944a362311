#pragma once
// The camera: the active object tagged "MainCamera" is the view. It shows
// `height` world units vertically (10 by default, so 17.78 across a 16:9
// screen and more on a wider one), centred on the object's x and y, and clears
// to `background`.
#include "platform/component.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/color.hpp"
#include "platform/screen_shape.hpp"
#include "platform/vec.hpp"

namespace engine {

class World;

class Camera : public Component {
public:
    Color background{0.19f, 0.30f, 0.47f, 1};
    float height = 10;  ///< world units shown from the bottom of the screen to the top
};

/// @brief What the screen shows: a world rectangle mapped onto the logical
/// screen (720 tall, as wide as screen::width() was when the view was taken).
struct View {
    static constexpr int kHeight = screen::kHeight;
    int screen_width = screen::width();  ///< logical pixels
    Vec2 center;
    float height = 10;
    Color background = Color::black();

    float pixels_per_unit() const { return float(kHeight) / height; }
    float width() const { return height * float(screen_width) / float(kHeight); }
    /// @brief World point to logical screen pixels (origin top-left, y down).
    Vec2 to_screen(Vec2 world) const;
    Vec2 to_world(Vec2 screen) const;
    Bounds world_rect() const;
};

/// @brief The view of the active "MainCamera" object (its Camera's settings if it
/// has one); without such an object, 10 units around the origin on black.
View main_view(const World& world);

}  // namespace engine
